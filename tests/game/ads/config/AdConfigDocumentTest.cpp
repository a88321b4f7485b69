// Reading the configuration XML: which elements count, and every malformed file refused.
#include "game/ads/config/AdConfigDocument.h"

#include <gtest/gtest.h>

#include "game/ads/config/ConfigTestSupport.h"

using config_test::failure_of;

// Parses literal XML texts and checks which elements survive or which failure is raised. An
// element is kept only if it is a direct child of the root, has the exact name and is in no
// namespace. A text that is not well formed is refused as a whole.
TEST(AdConfigDocument, KeepsOnlyTheRootsDirectAddidsChildrenInOrder) {
    const AdConfigDocument doc = AdConfigDocument::parse(R"(<?xml version="1.0"?>
<!-- any root name -->
<Config AdmbBan_ID="root attributes are ignored">
  <ADDIDs AdmbBan_ID="first" Unity_ID="&amp;1"/>
  <Other AdmbBan_ID="ignored"><ADDIDs AdmbBan_ID="too deep"/></Other>
  <addids AdmbBan_ID="names are case-sensitive"/>
  <x:ADDIDs xmlns:x="urn:x" AdmbBan_ID="in a namespace"/>
  <ADDIDs xmlns="urn:y" AdmbBan_ID="in a default namespace"/>
  <ADDIDs xmlns="" AdmbBan_ID="second"/>
</Config>)");
    // Asserted rather than expected, because the lines below index both elements.
    ASSERT_EQ(doc.elements.size(), 2u);
    EXPECT_EQ(*doc.elements[0].find("AdmbBan_ID"), "first");
    EXPECT_EQ(*doc.elements[0].find("Unity_ID"), "&1");
    // find gives a null pointer for an absent attribute, so only attributes known to be present
    // are dereferenced here.
    EXPECT_EQ(doc.elements[0].find("GO_UR"), nullptr);
    EXPECT_EQ(*doc.elements[1].find("AdmbBan_ID"), "second");
}

TEST(AdConfigDocument, AnAddidsUnderARootInADefaultNamespaceIsInThatNamespace) {
    EXPECT_TRUE(AdConfigDocument::parse(R"(<R xmlns="urn:r"><ADDIDs A="1"/></R>)").elements.empty());
}

TEST(AdConfigDocument, AFileWithoutAddidsIsEmptyNotAnError) {
    EXPECT_TRUE(AdConfigDocument::parse("<Root><Other/></Root>").elements.empty());
}

// The duplicate attribute under Deep shows that elements the reader would skip must still be well
// formed.
TEST(AdConfigDocument, RefusesMalformedXml) {
    const char* cases[] = {
        "",
        "   ",
        "<Root>",
        "<Root><ADDIDs A=\"1\"></Root>",
        "<Root><ADDIDs A=\"1/></Root>",
        "<Root/><Second/>",
        "<Root/>trailing text",
        "leading text<Root/>",
        "<Root><ADDIDs A=\"1\" A=\"2\"/></Root>",
        "<Root><Deep><Deeper B=\"1\" B=\"1\"/></Deep></Root>",
        "<Root><ADDIDs A=1/></Root>",
        "not xml at all",
    };
    for (const char* text : cases)
        EXPECT_EQ(failure_of([&] { AdConfigDocument::parse(text); }), AdConfigFailure::bad_xml)
            << "[" << text << "]";
}

// A parser or cleanup that recursed once per level could exhaust the stack at 200000 levels.
TEST(AdConfigDocument, SurvivesDeepNesting) {
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "<a>";
    for (int i = 0; i < 200000; ++i) text += "</a>";
    EXPECT_TRUE(AdConfigDocument::parse(text).elements.empty());
}
