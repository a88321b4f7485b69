// The apply rules as tables: one row per attribute, so the attribute name, the field it
// sets and its built-in default stand side by side.
#include "game/ads/config/AdConfigApply.h"

#include "game/shared/AdIDs.h"

namespace {

// The field is a plain pointer because the AdIDs values are static, while the fallback is a member
// pointer that is resolved against the settings_ of the AdConfigApply in use. The name is only
// what the trace reports.
struct IdentifierRule {
    const char* attribute;
    std::string* field;
    const char* name;
    std::string BuildSettings::*fallback;  // null: no built-in value, the empty text
};

// The three ids of an AdMob format share one built-in value. With only AdmbInter_ID="X" present,
// AdmobInter becomes X while AdmobInter2 and AdmobInter3 both take admob_interstitial, so the
// fall-back in Adscaller still has an id to try.
const IdentifierRule identifier_rules[] = {
    {"AdmbBan_ID", &AdIDs::Admobbanner, "AdIDs.Admobbanner", &BuildSettings::admob_banner},
    {"AdmbBan_2ID", &AdIDs::Admobbanner2, "AdIDs.Admobbanner2", &BuildSettings::admob_banner},
    {"AdmbBan_3ID", &AdIDs::Admobbanner3, "AdIDs.Admobbanner3", &BuildSettings::admob_banner},
    {"AdmbRec_ID", &AdIDs::AdmobRec, "AdIDs.AdmobRec", &BuildSettings::admob_rectangle},
    {"AdmbRec_2ID", &AdIDs::AdmobRec2, "AdIDs.AdmobRec2", &BuildSettings::admob_rectangle},
    {"AdmbRec_3ID", &AdIDs::AdmobRec3, "AdIDs.AdmobRec3", &BuildSettings::admob_rectangle},
    {"AdmbInter_ID", &AdIDs::AdmobInter, "AdIDs.AdmobInter", &BuildSettings::admob_interstitial},
    {"AdmbInter_2ID", &AdIDs::AdmobInter2, "AdIDs.AdmobInter2",
     &BuildSettings::admob_interstitial},
    {"AdmbInter_3ID", &AdIDs::AdmobInter3, "AdIDs.AdmobInter3",
     &BuildSettings::admob_interstitial},
    {"AdmbRewardInter_ID", &AdIDs::AdmobInterReward, "AdIDs.AdmobInterReward",
     &BuildSettings::admob_rewarded_interstitial},
    {"AdmbRewardInter_2ID", &AdIDs::AdmobInterReward2, "AdIDs.AdmobInterReward2",
     &BuildSettings::admob_rewarded_interstitial},
    {"AdmbRewardInter_3ID", &AdIDs::AdmobInterReward3, "AdIDs.AdmobInterReward3",
     &BuildSettings::admob_rewarded_interstitial},
    {"AdmbVideo_ID", &AdIDs::AdmobVideo, "AdIDs.AdmobVideo", &BuildSettings::admob_rewarded_video},
    {"Unity_ID", &AdIDs::UnityId, "AdIDs.UnityId", &BuildSettings::unityad_game_id},
    {"FbVideo_ID", &AdIDs::FB_VideoId, "AdIDs.FB_VideoId", nullptr},
    {"FbBaner_ID", &AdIDs::FB_BannerId, "AdIDs.FB_BannerId", nullptr},
    {"FbBanerN_ID", &AdIDs::FB_2BannerId, "AdIDs.FB_2BannerId", nullptr},
    {"FbBanerN2_ID", &AdIDs::FB_3BannerId, "AdIDs.FB_3BannerId", nullptr},
    {"FbBanerRec_ID", &AdIDs::FB_BannerRecId, "AdIDs.FB_BannerRecId", nullptr},
    {"FbBanerRecN_ID", &AdIDs::FB_2BannerRecId, "AdIDs.FB_2BannerRecId", nullptr},
    {"FbBanerRecN2_ID", &AdIDs::FB_3BannerRecId, "AdIDs.FB_3BannerRecId", nullptr},
    {"FbInter_ID", &AdIDs::FB_InterId, "AdIDs.FB_InterId", nullptr},
    {"FbInterN_ID", &AdIDs::FB_2InterId, "AdIDs.FB_2InterId", nullptr},
    {"FbInterN2_ID", &AdIDs::FB_3InterId, "AdIDs.FB_3InterId", nullptr},
};
// "IrnS_ID" and "ApplovinKey_ID" are accepted and set nothing: no rule, no effect.

struct SwitchRule {
    // There is no default column, because an absent switch keeps the value it has.
    const char* attribute;
    bool* field;
    const char* name;
};

// True means that the moment is suppressed: Adscaller skips its walk when the matching field is
// set.
const SwitchRule switch_rules[] = {
    {"CheckFull_Exit", &AdIDs::checkFull_Exit, "AdIDs.checkFull_Exit"},
    {"CheckFull_Pause", &AdIDs::checkFull_Pause, "AdIDs.checkFull_Pause"},
    {"CheckFull_LevelMain", &AdIDs::checkFull_LevelMain, "AdIDs.checkFull_LevelMain"},
    {"CheckFull_SFail", &AdIDs::checkFull_SuccessFail, "AdIDs.checkFull_SuccessFail"},
};

struct OrderRule {
    const char* attribute;
    // The index passed to AdOrderHandler::replace_list; it must match the number by which readers
    // ask for the list.
    int list;
    const char* local_default;  // also the account source's
    const char* global_default;
};

// The global defaults name fewer networks in lists 0 to 3. Without Inster_StartAdOrder, for
// example, list 0 becomes "admob,unity,fb,adcolony" from the global file, but also holds applovin
// and irns from the other two sources.
const OrderRule order_rules[] = {
    {"Inster_StartAdOrder", 0, "admob,unity,applovin,irns,fb,adcolony", "admob,unity,fb,adcolony"},
    {"Inster_GPAdOrder", 1, "fb,unity,admob,applovin,irns,adcolony", "fb,unity,admob,adcolony"},
    {"Inster_ExitAdOrder", 2, "unity,fb,applovin,irns,adcolony", "unity,fb,adcolony"},
    {"Video_AdOrder", 3, "unity,admob,adcolony,applovin,irns", "unity,admob,adcolony,applovin"},
    {"ADPF_AdOrder", 4, "all,all,ap", "all,all,ap"},
    {"FPS_AdOrder", 5, "12,22,27", "12,22,27"},
};

// These fields belong to a ReaderXMLFields object and not to static storage, so the row holds a
// member pointer that is applied to loader_.
struct LinkRule {
    const char* attribute;
    std::string ReaderXMLFields::*field;
    const char* name;
};

const LinkRule link_rules[] = {
    {"FULAdA", &ReaderXMLFields::Fullscreen_AdA, "ReaderXMLController.Fullscreen_AdA"},
    {"FULAdB", &ReaderXMLFields::Fullscreen_AdB, "ReaderXMLController.Fullscreen_AdB"},
    {"FULAdC", &ReaderXMLFields::Fullscreen_AdC, "ReaderXMLController.Fullscreen_AdC"},
    {"FULAdD", &ReaderXMLFields::Fullscreen_AdD, "ReaderXMLController.Fullscreen_AdD"},
    {"FULAdE", &ReaderXMLFields::Fullscreen_AdE, "ReaderXMLController.Fullscreen_AdE"},
    {"FULAdF", &ReaderXMLFields::Fullscreen_AdF, "ReaderXMLController.Fullscreen_AdF"},
    {"PakgeA", &ReaderXMLFields::ICON_AdA, "ReaderXMLController.ICON_AdA"},
    {"PakgeB", &ReaderXMLFields::ICON_AdB, "ReaderXMLController.ICON_AdB"},
    {"PakgeC", &ReaderXMLFields::ICON_AdC, "ReaderXMLController.ICON_AdC"},
    {"PakgeD", &ReaderXMLFields::ICON_AdD, "ReaderXMLController.ICON_AdD"},
    {"PakgeE", &ReaderXMLFields::ICON_AdE, "ReaderXMLController.ICON_AdE"},
    {"PakgeF", &ReaderXMLFields::ICON_AdF, "ReaderXMLController.ICON_AdF"},
    {"PakgeG", &ReaderXMLFields::ICON_AdG, "ReaderXMLController.ICON_AdG"},
    {"PakgeH", &ReaderXMLFields::ICON_AdH, "ReaderXMLController.ICON_AdH"},
    {"PakgeI", &ReaderXMLFields::ICON_AdI, "ReaderXMLController.ICON_AdI"},
    {"PakgeJ", &ReaderXMLFields::ICON_AdJ, "ReaderXMLController.ICON_AdJ"},
};

std::string value_or_empty(const std::string* value) { return value ? *value : std::string(); }

// Used for the trace only: {"a", "b"} gives "a,b" and an empty list gives an empty text.
std::string joined(const std::vector<std::string>& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + list[i];
    return text;
}

}  // namespace

// One t or T anywhere is enough: "true" and "T" count as true, while "1", "yes" and the empty text
// count as false.
bool AdConfigApply::is_true(std::string_view value) {
    return value.find_first_of("tT") != std::string_view::npos;
}

// Elements are applied in document order, so a later one wins. It also resets what it leaves out:
// a second element without AdmbBan_ID puts the built-in banner id back over the first one's value.
void AdConfigApply::apply(const AdConfigDocument& document, XMLType source) const {
    for (const ADDIDsElement& element : document.elements) apply(element, source);
}

void AdConfigApply::apply(const ADDIDsElement& element, XMLType source) const {
    if (source != XMLType::Acount) apply_switches_and_identifiers(element, source);
    // For the global source the orders are applied inside apply_switches_and_identifiers instead,
    // and only while checkAdmob is true.
    if (source != XMLType::Global) apply_orders(element, false);
    apply_links(element);
    // Must follow apply_links, because the rebuild callback may read the link fields that were
    // just set.
    apply_check_ad_icon(element, source);
}

void AdConfigApply::apply_switches_and_identifiers(const ADDIDsElement& element,
                                                   XMLType source) const {
    // The shipped file may only switch the global file's say over the orders off.
    if (const std::string* v = element.find("CheckAdmb"))
        set(loader_.checkAdmob, source == XMLType::Global && is_true(*v),
            "ReaderXMLController.checkAdmob");
    for (const SwitchRule& rule : switch_rules)
        if (const std::string* v = element.find(rule.attribute))
            set(*rule.field, is_true(*v), rule.name);
    // Present, even empty, wins; absent puts the built-in value back.
    for (const IdentifierRule& rule : identifier_rules) {
        // The conditions nest to the right: the attribute if present, else the built-in setting,
        // else the empty text. Without Unity_ID the result is unityad_game_id; without FbInter_ID
        // it is empty.
        const std::string* v = element.find(rule.attribute);
        set(*rule.field, v ? *v : rule.fallback ? settings_.*rule.fallback : std::string(),
            rule.name);
    }
    // Has to come after CheckAdmb was handled above, so that a global file can grant itself the
    // orders in the same element. If it lacks the attribute, the value left by an earlier source
    // decides.
    if (source == XMLType::Global && loader_.checkAdmob) apply_orders(element, true);
    set(loader_.Game_UR, value_or_empty(element.find("GO_UR")), "ReaderXMLController.Game_UR");
    set(loader_.Account_UR, value_or_empty(element.find("AO_UR")),
        "ReaderXMLController.Account_UR");
    set(AdIDs::Account_Name, value_or_empty(element.find("AO_N")), "AdIDs.Account_Name");
}

// Each list is replaced whole, never merged with what an earlier source set. An attribute that is
// present but empty is passed on as empty text and does not bring the default back.
void AdConfigApply::apply_orders(const ADDIDsElement& element, bool global_defaults) const {
    for (const OrderRule& rule : order_rules) {
        const std::string* v = element.find(rule.attribute);
        const std::string text =
            v ? *v : global_defaults ? rule.global_default : rule.local_default;
        orders_.replace_list(rule.list, text);
        trace("AdOrder." + std::to_string(rule.list), text);
    }
}

// All three sources come through here, and an absent attribute empties its field, so the links
// always reflect the element applied last.
void AdConfigApply::apply_links(const ADDIDsElement& element) const {
    for (const LinkRule& rule : link_rules)
        set(loader_.*rule.field, value_or_empty(element.find(rule.attribute)), rule.name);
}

// An absent attribute changes nothing, and the shipped file can only turn the icons off, whatever
// its value says. Otherwise the test for t comes first: "not" turns them on despite its n. "No"
// withdraws them from the global source but has no effect from the account source, and "false" has
// neither letter and leaves everything as it was.
void AdConfigApply::apply_check_ad_icon(const ADDIDsElement& element, XMLType source) const {
    const std::string* v = element.find("CheckAdIcon");
    if (!v) return;
    if (source == XMLType::local) {
        set(AdIDs::checkAdIcon, false, "AdIDs.checkAdIcon");
    } else if (is_true(*v)) {
        set(AdIDs::checkAdIcon, true, "AdIDs.checkAdIcon");
        // The callback is optional; without it the lists keep their contents and are traced as
        // they stand.
        if (rebuild_promotion_lists) rebuild_promotion_lists();
        trace("AdIDs.Iconlist", joined(AdIDs::Iconlist));
        trace("AdIDs.FullInst_list", joined(AdIDs::FullInst_list));
    } else if (source == XMLType::Global && v->find_first_of("nN") != std::string::npos) {
        // The full-screen list stays: only the icons are withdrawn.
        AdIDs::Iconlist.clear();
        trace("AdIDs.Iconlist", "");
        set(AdIDs::checkAdIcon, false, "AdIDs.checkAdIcon");
    }
}

// The trace reads field because value has been moved from by then.
void AdConfigApply::set(std::string& field, std::string value, const char* name) const {
    field = std::move(value);
    trace(name, field);
}

void AdConfigApply::set(bool& field, bool value, const char* name) const {
    field = value;
    trace(name, value ? "true" : "false");
}

// Reports each assignment to an optional listener and does nothing when none is set. The listener
// receives the names from the tables, so renaming one changes what it sees.
void AdConfigApply::trace(const std::string& field, const std::string& value) const {
    if (on_set) on_set(field, value);
}
