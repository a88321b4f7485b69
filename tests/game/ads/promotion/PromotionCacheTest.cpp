// The link rules every promotion component shares, and which package ids may name a file.
#include "game/ads/promotion/PromotionCache.h"

#include <gtest/gtest.h>

namespace {

// Checks with two tables how a promotion link splits into download address and package, and which
// packages may name a file. Neither test needs a server, a scene or a data folder.
TEST(PromotionLinkRules, DownloadAddressAndPackageOfALink) {
    struct Case {
        const char* link;
        std::optional<std::string> address;
        std::optional<std::string> package;
    };
    // Only dl=1 keeps the link whole; dl=0 is cut at the last slash like a plain link. Without a
    // slash both parts are empty, while a missing or nameless extension loses only the package.
    const Case cases[] = {
        {"http://h/img/com.example.game.png", "http://h/img", "com.example.game"},
        {"https://h/s/abc/com.a.b.png?dl=1", "https://h/s/abc/com.a.b.png?dl=1", "com.a.b"},
        {"https://h/s/com.a.b.png?dl=0", "https://h/s", "com.a.b"},
        {"no-slash.png", std::nullopt, std::nullopt},
        {"http://h/img/noextension", "http://h/img", std::nullopt},
        {"http://h/img/.png", "http://h/img", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(PromotionLinkRules::Get_link(c.link), c.address);
        EXPECT_EQ(PromotionLinkRules::Get_package(c.link, "."), c.package);
    }
}

TEST(PromotionLinkRules, OnlyPlainPackageNamesAreSafe) {
    // The length limit lies between 255 and 256. The explicit length 5 keeps the zero byte inside
    // the last string, which would otherwise end at "com" and pass.
    const std::pair<std::string, bool> cases[] = {
        {"com.example.game", true},
        {"com.Example_2.game", true},
        {std::string(255, 'a'), true},
        {std::string(256, 'a'), false},
        {"", false},
        {"com..example", false},
        {"..", false},
        {"com/example", false},
        {"com\\example", false},
        {"com example", false},
        {"com%2fexample", false},
        {"com-example", false},
        {std::string("com\0x", 5), false},
    };
    for (const auto& [package, safe] : cases)
        EXPECT_EQ(promotion::is_safe_package(package), safe) << package;
}

}  // namespace
