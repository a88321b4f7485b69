// The apply rules by source: what the local, account and global files may set, the boolean
// rule, the order lists and the cross-promotion switch.
#include "game/ads/config/AdConfigApply.h"

#include <gtest/gtest.h>

#include "game/ads/config/ConfigTestSupport.h"
#include "engine/crypto/string_cipher.h"

namespace {

// Runs small XML texts through AdConfigApply and checks what lands in the AdIDs store, in the XML
// fields and in the order lists. The base fixture resets AdIDs around each test, while fields,
// orders and settings are members and so start fresh with it. Calls to apply within one test build
// on each other, as files read one after another would, so the order of the calls is part of what
// is tested. A stub replaces the list building and records when it was asked for, which lets a
// test tell a stored link from a rebuilt list.
class AdConfigApplyTest : public config_test::CleanAdIDs {
protected:
    // Each setting has its own text, so an id that fell back shows which setting it came from.
    AdConfigApplyTest() {
        settings.admob_banner = "builtin-banner";
        settings.admob_rectangle = "builtin-rec";
        settings.admob_interstitial = "builtin-inter";
        settings.admob_rewarded_interstitial = "builtin-rewardinter";
        settings.admob_rewarded_video = "builtin-video";
        settings.unityad_game_id = "7654321";
    }

    // Takes only the child elements and adds the root itself, so one call may pass several ADDIDs
    // or none. The rules object lives for one call; what carries over to the next call sits in the
    // fixture's members and in AdIDs.
    void apply(const std::string& elements, XMLType source) {
        AdConfigApply rules(fields, orders, settings);
        // Stands in for the loader's list building: records which links it saw.
        rules.rebuild_promotion_lists = [&] {
            // Reads the link at the moment of the call, so a recorded value also proves that the
            // links were stored before the rebuild was asked for.
            rebuilt_from.push_back(fields.ICON_AdA);
            AdIDs::Iconlist = {fields.ICON_AdA};
            AdIDs::FullInst_list = {fields.Fullscreen_AdA};
        };
        rules.apply(AdConfigDocument::parse("<Root>" + elements + "</Root>"), source);
    }

    BuildSettings settings;
    ReaderXMLFields fields;
    AdOrderHandler orders;
    std::vector<std::string> rebuilt_from;
};

}  // namespace

TEST_F(AdConfigApplyTest, SharedSampleAsTheLocalSource) {
    const std::string plain = engine::StringCipher::Decrypt(config_test::fixture("sample-local.enc"),
                                                    config_test::fixture_pass);
    // Built by hand because the decrypted sample is already a whole document, and the helper would
    // wrap it in a second root.
    AdConfigApply rules(fields, orders, settings);
    rules.rebuild_promotion_lists = [&] { rebuilt_from.push_back("called"); };
    rules.apply(AdConfigDocument::parse(plain), XMLType::local);

    EXPECT_EQ(AdIDs::Admobbanner, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(AdIDs::AdmobInter, "ca-app-pub-3940256099942544/1033173712");
    EXPECT_EQ(AdIDs::UnityId, "1234567");
    // The second and third banner ids share one built-in value, as do all three rectangle ids: an
    // absent id takes the setting of its ad format.
    for (const std::string* id : {&AdIDs::Admobbanner2, &AdIDs::Admobbanner3})
        EXPECT_EQ(*id, "builtin-banner");
    for (const std::string* id : {&AdIDs::AdmobRec, &AdIDs::AdmobRec2, &AdIDs::AdmobRec3})
        EXPECT_EQ(*id, "builtin-rec");
    EXPECT_EQ(AdIDs::AdmobInter2, "builtin-inter");
    EXPECT_EQ(AdIDs::AdmobInterReward3, "builtin-rewardinter");
    EXPECT_EQ(AdIDs::AdmobVideo, "builtin-video");
    // The FB ids have no built-in value to fall back on, so absent ones end up empty.
    for (const std::string* id :
         {&AdIDs::FB_VideoId, &AdIDs::FB_BannerId, &AdIDs::FB_2BannerId, &AdIDs::FB_3BannerId,
          &AdIDs::FB_BannerRecId, &AdIDs::FB_2BannerRecId, &AdIDs::FB_3BannerRecId,
          &AdIDs::FB_InterId, &AdIDs::FB_2InterId, &AdIDs::FB_3InterId})
        EXPECT_EQ(*id, "");
    EXPECT_FALSE(AdIDs::checkFull_Pause);
    EXPECT_FALSE(AdIDs::checkFull_Exit || AdIDs::checkFull_LevelMain ||
                 AdIDs::checkFull_SuccessFail);
    EXPECT_FALSE(fields.checkAdmob);
    EXPECT_EQ(fields.Account_UR, "http://127.0.0.1:8765/account.enc");
    EXPECT_EQ(fields.Game_UR, "http://127.0.0.1:8765/global.enc");
    // UTF-8 bytes for "Studio Ünïcode". The literal has to break before "code", because a hex
    // escape takes in every hex digit that follows and would swallow the c.
    EXPECT_EQ(AdIDs::Account_Name, "Studio \xc3\x9c" "n\xc3\xaf" "code");
    EXPECT_EQ(orders.list_text(0), "admob,fb,myinster");
    EXPECT_EQ(orders.list_text(1), "fb,,admob");
    EXPECT_EQ(orders.get_NetworkName(1, 1), "");
    EXPECT_EQ(orders.list_text(2), "unity,fb,applovin,irns,adcolony");
    EXPECT_EQ(orders.list_text(3), "admob,unityad");
    EXPECT_EQ(orders.list_text(4), "all,all,ap");
    EXPECT_EQ(orders.list_text(5), "12,22,27");
    // The local source stores the links but leaves cross-promotion off, so no rebuild is asked for
    // and both lists stay empty.
    EXPECT_EQ(fields.ICON_AdA, "http://127.0.0.1:8765/img/com.example.alpha.png");
    EXPECT_EQ(fields.Fullscreen_AdA, "http://127.0.0.1:8765/img/com.example.beta.png");
    EXPECT_EQ(fields.ICON_AdJ, "");
    EXPECT_EQ(fields.Fullscreen_AdF, "");
    EXPECT_FALSE(AdIDs::checkAdIcon);
    EXPECT_TRUE(rebuilt_from.empty());
    EXPECT_TRUE(AdIDs::Iconlist.empty() && AdIDs::FullInst_list.empty());
}

TEST_F(AdConfigApplyTest, AnIdentifierPresentButEmptyStaysEmptyAbsentFallsBack) {
    for (XMLType source : {XMLType::local, XMLType::Global}) {
        // Old values go in first, so that falling back can be told from leaving alone: the banner
        // must become the built-in one and the FB id must become empty.
        AdIDs::Admobbanner2 = AdIDs::FB_InterId = "from an earlier file";
        apply(R"(<ADDIDs AdmbBan_ID="" Unity_ID="" FbInterN_ID="fb-2"/>)", source);
        EXPECT_EQ(AdIDs::Admobbanner, "");
        EXPECT_EQ(AdIDs::UnityId, "");
        EXPECT_EQ(AdIDs::Admobbanner2, "builtin-banner");
        EXPECT_EQ(AdIDs::FB_InterId, "");
        EXPECT_EQ(AdIDs::FB_2InterId, "fb-2");
    }
}

TEST_F(AdConfigApplyTest, TheAccountFileSetsOnlyOrdersLinksAndCrossPromotionOn) {
    apply(R"(<ADDIDs AdmbBan_ID="local-banner" CheckFull_Pause="false" GO_UR="http://g"
                     AO_UR="http://a" AO_N="Local Name" Inster_ExitAdOrder="admob"/>)",
          XMLType::local);
    apply(R"(<ADDIDs AdmbBan_ID="acc-banner" FbInter_ID="acc-fb" CheckFull_Pause="true"
                     CheckAdmb="true" GO_UR="http://elsewhere" AO_UR="http://elsewhere"
                     AO_N="Account Name" Video_AdOrder="fb,admob" PakgeA="http://x/com.a.png"
                     FULAdB="http://x/com.b.png" CheckAdIcon="True"/>)",
          XMLType::Acount);

    // From here to the account name, the second file offered other values and the local ones
    // stand. FB_InterId is empty because the local file left it out.
    EXPECT_EQ(AdIDs::Admobbanner, "local-banner");
    EXPECT_EQ(AdIDs::FB_InterId, "");
    EXPECT_FALSE(AdIDs::checkFull_Pause);
    EXPECT_FALSE(fields.checkAdmob);
    EXPECT_EQ(fields.Game_UR, "http://g");
    EXPECT_EQ(fields.Account_UR, "http://a");
    EXPECT_EQ(AdIDs::Account_Name, "Local Name");
    EXPECT_EQ(orders.list_text(3), "fb,admob");
    EXPECT_EQ(orders.list_text(2), "unity,fb,applovin,irns,adcolony") << "omitted: local default";
    EXPECT_EQ(fields.ICON_AdA, "http://x/com.a.png");
    EXPECT_EQ(fields.Fullscreen_AdB, "http://x/com.b.png");
    EXPECT_TRUE(AdIDs::checkAdIcon);
    // One entry means a single rebuild, and its link is the one set by the same element that
    // switched cross-promotion on.
    EXPECT_EQ(rebuilt_from, std::vector<std::string>{"http://x/com.a.png"});
}

// Each case reads two lists: list 0, which the global text tries to set, and list 1, which it
// leaves out. The local and global defaults differ, so list 1 tells which source wrote last. In
// the "switched off again" case the first element writes the global defaults, and the second turns
// the switch off before its own "fb" could count, so list 0 stays "admob,unity,fb,adcolony".
TEST_F(AdConfigApplyTest, TheGlobalFileSetsOrdersOnlyWhileCheckAdmbIsTrue) {
    const struct {
        const char* name;
        const char* prior_local;  // applied first as the local source
        const char* global;
        const char* list0;
        const char* list1;
    } cases[] = {
        {"no CheckAdmb anywhere", "", R"(<ADDIDs Inster_StartAdOrder="fb"/>)",
         "admob,unity,applovin,irns,fb,adcolony", "fb,unity,admob,applovin,irns,adcolony"},
        {"true in the same element, omitted lists take the global default", "",
         R"(<ADDIDs CheckAdmb="true" Inster_StartAdOrder="fb"/>)", "fb",
         "fb,unity,admob,adcolony"},
        {"true in an earlier element", "",
         R"(<ADDIDs CheckAdmb="T"/><ADDIDs Inster_StartAdOrder="unityad"/>)", "unityad",
         "fb,unity,admob,adcolony"},
        {"switched off again before the orders", "",
         R"(<ADDIDs CheckAdmb="True"/><ADDIDs CheckAdmb="false" Inster_StartAdOrder="fb"/>)",
         "admob,unity,fb,adcolony", "fb,unity,admob,adcolony"},
        {"yes holds no t", "", R"(<ADDIDs CheckAdmb="yes" Inster_StartAdOrder="fb"/>)",
         "admob,unity,applovin,irns,fb,adcolony", "fb,unity,admob,applovin,irns,adcolony"},
        {"the local file cannot switch it on", R"(<ADDIDs CheckAdmb="true"/>)",
         R"(<ADDIDs Inster_StartAdOrder="fb"/>)", "admob,unity,applovin,irns,fb,adcolony",
         "fb,unity,admob,applovin,irns,adcolony"},
    };
    for (const auto& c : cases) {
        // A local element without CheckAdmb leaves the flag as it was, so without this reset a
        // case that ended with true would switch on the next one.
        fields = {};
        orders.clear();
        // The bare element makes the local source write its default lists, which is what a case
        // must still show when the global orders are refused.
        apply(std::string("<ADDIDs/>") + c.prior_local, XMLType::local);
        apply(c.global, XMLType::Global);
        EXPECT_EQ(orders.list_text(0), c.list0) << c.name;
        EXPECT_EQ(orders.list_text(1), c.list1) << c.name;
    }
}

// A present attribute clears the flag whatever it says, even "true"; only an absent one leaves it
// alone. The flag is raised again before the second half because the first half has cleared it.
TEST_F(AdConfigApplyTest, TheLocalFileAlwaysClearsCheckAdmob) {
    fields.checkAdmob = true;
    apply(R"(<ADDIDs CheckAdmb="true"/>)", XMLType::local);
    EXPECT_FALSE(fields.checkAdmob);
    fields.checkAdmob = true;
    apply(R"(<ADDIDs/>)", XMLType::local);
    EXPECT_TRUE(fields.checkAdmob) << "absent: unchanged";
}

TEST_F(AdConfigApplyTest, TwoCommasInARowGiveAnEmptyMiddleElement) {
    apply(R"(<ADDIDs Inster_GPAdOrder="fb,,admob"/>)", XMLType::local);
    EXPECT_EQ(orders.get_NetworkName(1, 0), "fb");
    EXPECT_EQ(orders.get_NetworkName(1, 1), "");
    EXPECT_EQ(orders.get_NetworkName(1, 2), "admob");
    // "null" marks the end of a list, while the empty text at position 1 is a real element. A
    // caller walking the list must not take one for the other.
    EXPECT_EQ(orders.get_NetworkName(1, 3), "null");
}

TEST_F(AdConfigApplyTest, CheckAdIconBySourceAndValue) {
    const struct {
        XMLType source;
        const char* value;
        bool on_after;
        bool rebuilt;
        // Read only for rows without a rebuild, since a rebuild replaces the icons anyway.
        bool icons_kept;
    } cases[] = {
        // Each starts with cross-promotion on and both lists holding a link.
        {XMLType::local, "true", false, false, true},
        {XMLType::Acount, "true", true, true, true},
        {XMLType::Acount, "no", true, false, true},
        {XMLType::Global, "True", true, true, true},
        {XMLType::Global, "not", true, true, true},  // holds a t: true by the rule
        {XMLType::Global, "no", false, false, false},
        {XMLType::Global, "NO", false, false, false},
        {XMLType::Global, "maybe", true, false, true},
        {XMLType::Global, "", true, false, true},
    };
    // The store is reset once per test, not per row, so each round sets the switch, both lists and
    // the record again.
    for (const auto& c : cases) {
        AdIDs::checkAdIcon = true;
        AdIDs::Iconlist = {"old-icon"};
        AdIDs::FullInst_list = {"old-full"};
        rebuilt_from.clear();
        apply(std::string(R"(<ADDIDs PakgeA="new-icon" FULAdA="new-full" CheckAdIcon=")") +
                  c.value + "\"/>",
              c.source);
        const std::string label = std::to_string(static_cast<int>(c.source)) + " " + c.value;
        EXPECT_EQ(AdIDs::checkAdIcon, c.on_after) << label;
        EXPECT_EQ(!rebuilt_from.empty(), c.rebuilt) << label;
        if (c.rebuilt) {
            EXPECT_EQ(AdIDs::Iconlist, std::vector<std::string>{"new-icon"}) << label;
        } else {
            EXPECT_EQ(!AdIDs::Iconlist.empty(), c.icons_kept) << label;
            // The fullscreen list survives even in the rows where "no" empties the icon list.
            EXPECT_EQ(AdIDs::FullInst_list, std::vector<std::string>{"old-full"}) << label;
        }
    }
}

// Absent differs from present here: in the table above, a local "true" turns the switch off.
TEST_F(AdConfigApplyTest, AbsentCheckAdIconChangesNothing) {
    AdIDs::checkAdIcon = true;
    apply(R"(<ADDIDs PakgeA="x"/>)", XMLType::local);
    EXPECT_TRUE(AdIDs::checkAdIcon);
    EXPECT_TRUE(rebuilt_from.empty());
}

TEST_F(AdConfigApplyTest, SwitchesChangeOnlyWhenPresent) {
    apply(R"(<ADDIDs CheckFull_Pause="True" CheckFull_SFail="t"/>)", XMLType::local);
    EXPECT_TRUE(AdIDs::checkFull_Pause);
    EXPECT_TRUE(AdIDs::checkFull_SuccessFail);
    apply(R"(<ADDIDs CheckFull_Exit="true"/>)", XMLType::Global);
    EXPECT_TRUE(AdIDs::checkFull_Pause) << "absent: unchanged";
    EXPECT_TRUE(AdIDs::checkFull_Exit);
    apply(R"(<ADDIDs CheckFull_Pause="false" CheckFull_LevelMain="yes"/>)", XMLType::Global);
    EXPECT_FALSE(AdIDs::checkFull_Pause);
    EXPECT_FALSE(AdIDs::checkFull_LevelMain);
}

// The second, bare element wipes what the first one set. GO_UR goes from "g" to empty, so for
// these fields the last ADDIDs of a local file decides.
TEST_F(AdConfigApplyTest, AddressesLinksAndNameBecomeEmptyWhenAbsent) {
    apply(R"(<ADDIDs GO_UR="g" AO_UR="a" AO_N="n" PakgeJ="j" FULAdF="f"/><ADDIDs/>)",
          XMLType::local);
    EXPECT_EQ(fields.Game_UR, "");
    EXPECT_EQ(fields.Account_UR, "");
    EXPECT_EQ(AdIDs::Account_Name, "");
    EXPECT_EQ(fields.ICON_AdJ, "");
    EXPECT_EQ(fields.Fullscreen_AdF, "");
}

TEST_F(AdConfigApplyTest, IgnoredAttributesSetNothing) {
    std::vector<std::string> written;
    AdConfigApply rules(fields, orders, settings);
    // Notes the name of each field as it is written, so a write caused by one of the two ignored
    // attributes would raise the count above 22.
    rules.on_set = [&](const std::string& field, const std::string&) { written.push_back(field); };
    rules.apply(AdConfigDocument::parse(R"(<R><ADDIDs IrnS_ID="i" ApplovinKey_ID="k"/></R>)"),
                XMLType::Acount);
    // The account source writes its six lists and sixteen links, whatever the element holds.
    EXPECT_EQ(written.size(), 6u + 16u);
}

// A value is true when it holds a t in either case, anywhere in it. So "not" is true, while "yes",
// "1" and "on" are false.
TEST(AdConfigApplyRule, BooleanValues) {
    for (const char* v : {"true", "True", "T", "t", "not", "TRUE"})
        EXPECT_TRUE(AdConfigApply::is_true(v)) << v;
    for (const char* v : {"false", "no", "yes", "", "1", "on", "FALSE"})
        EXPECT_FALSE(AdConfigApply::is_true(v)) << v;
}
