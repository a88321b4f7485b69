// The store pages the menu opens: the address forms and a publisher name kept as one value.
#include "game/frontend/StoreLinks.h"

#include <gtest/gtest.h>

#include "game/shared/BuildSettings.h"

namespace {

// The build settings are shared by the whole process, so each test saves them first and puts them
// back afterwards.
class StoreLinksTest : public ::testing::Test {
protected:
    void SetUp() override { before = BuildSettings::get(); }
    void TearDown() override { BuildSettings::set(before); }
    BuildSettings before;
};

// The ampersand must become %26, or the store would read the publisher as "Big Fun " and take the
// rest for another parameter. Spaces become %20, not a plus sign.
TEST_F(StoreLinksTest, PagesEndInTheStoreForms) {
    BuildSettings s;
    s.store_web_address = "https://store.example";
    s.rate_us_package = "com.example.game";
    s.publisher_name = "Big Fun & Co";
    BuildSettings::set(s);
    EXPECT_EQ(StoreLinks::RateUsPage(), "https://store.example/store/apps/details?id=com.example.game");
    EXPECT_EQ(StoreLinks::DeveloperPage(), "https://store.example/store/apps/developer?id=Big%20Fun%20%26%20Co");
}

// Hyphen, dot, underscore and tilde pass through, while characters with a meaning in an address
// are written as percent and two upper-case hex digits.
TEST_F(StoreLinksTest, EncodingKeepsUnreservedCharacters) {
    EXPECT_EQ(StoreLinks::EncodeQueryValue("a-b.c_d~9"), "a-b.c_d~9");
    EXPECT_EQ(StoreLinks::EncodeQueryValue("x/y?z=1#"), "x%2Fy%3Fz%3D1%23");
    EXPECT_EQ(StoreLinks::EncodeQueryValue(""), "");
}

}  // namespace
