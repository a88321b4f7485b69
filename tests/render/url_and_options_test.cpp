// URLs open only for the player's clicks and only in a safe form; the play options.
#include <gtest/gtest.h>

#include "app/play/PlayOptions.h"
#include "engine/core/log.h"
#include "engine/platform/bridge.h"
#include "render/url_opener.h"

namespace {

// Checks the gates that a URL and the command-line words must pass before the program acts on
// them. The URL tests first ask is_openable_url directly, then send URLs through engine::open_url
// with the desktop opener installed and read the outcome from the log. The option test compares
// parsed fields and expects std::invalid_argument for bad words.
TEST(UrlOpener, OnlyKnownSchemesWithoutControlCharacters) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/privacy", true},
        {"market://details?id=com.example.game", true},
        {"http://example.org", true},
        {"-help", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--option", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(render::is_openable_url(url), ok) << url;
}

TEST(UrlOpener, AUrlTheGameOpensOnItsOwnIsNotHandedToTheDesktop) {
    // Both checks below search the whole log, so lines from earlier tests must be gone first.
    engine::clear_log();
    render::install_desktop_url_opener();
    engine::open_url("https://example.org/promo");
    bool refused = false;
    for (const auto& l : engine::log_lines()) refused |= l.text.find("the player did not click it") != std::string::npos;
    EXPECT_TRUE(refused);
    {
        // While this object lives, the call counts as the player's click, so the URL is now
        // refused for its form and logs a different text.
        const render::PlayerGesture click;
        engine::open_url("-oProxyCommand=evil");
    }
    bool unsafe = false;
    for (const auto& l : engine::log_lines()) unsafe |= l.text.find("unknown kind") != std::string::npos;
    EXPECT_TRUE(unsafe);
    // The opener is set for the whole process; later tests must not inherit it.
    engine::set_url_opener(nullptr);
}

TEST(PlayOptions, ParsesAndRefuses) {
    std::vector<std::string> good = {"--scene", "4", "--data", "/tmp/d", "--screenshot", "a.png",
                                     "--after", "2.5", "--size", "800x450"};
    const play::PlayOptions o = play::parse_play_options(good);
    EXPECT_EQ(o.scene, "4");
    EXPECT_EQ(o.after, 2.5);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 450);

    // Help wins over the unknown word after it, which throws on its own below.
    EXPECT_TRUE(play::parse_play_options({"--help", "--frobnicate"}).help);

    // A delay of 2 is refused here only for want of --screenshot: the good list pairs 2.5 with
    // one.
    const std::vector<std::vector<std::string>> bad = {
        {"--size", "800"}, {"--size", "10x10"}, {"--size", "800x450x2"}, {"--after", "-1", "--screenshot", "a.png"},
        {"--after", "2"},  {"--scene"},         {"--frobnicate"},        {"--script", "a.scn", "--scene", "1"}};
    for (const auto& words : bad) EXPECT_THROW(play::parse_play_options(words), std::invalid_argument) << words[0];
}

}  // namespace
