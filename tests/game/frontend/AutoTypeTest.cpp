// The typewriter: an empty text shows the OK button at once; a text is typed one character per
// pause and the button appears only after the last one.
#include "game/frontend/AutoType.h"

#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "game/frontend/FrontendTestSupport.h"

namespace {

// Checks the typewriter on a text object that is set up first and activated by the test, which
// starts the typing. The first character appears at once and each further one after a pause. One
// more pause follows the last character before the button shows.
class AutoTypeTest : public FrontendTest {
protected:
    AutoType* Typewriter(const std::string& content, engine::Object* ok) {
        engine::Object* o = make("Tip", nullptr, false);
        // Content, pause and button must be in place before activation, because typing begins at
        // that moment.
        o->add_component<engine::Text>()->text = content;
        auto* t = o->add_component<AutoType>();
        t->letterPause = 0.1;
        t->okBt = ok;
        return t;
    }
};

TEST_F(AutoTypeTest, EmptyTextShowsTheButtonAtOnce) {
    engine::Object* ok = make("okBt");
    auto* t = Typewriter("", ok);
    t->object().set_active(true);
    EXPECT_TRUE(ok->active_self());
    EXPECT_EQ(t->get_component<engine::Text>()->text, "");
}

TEST_F(AutoTypeTest, TypesOneCharacterPerPauseThenShowsTheButton) {
    engine::Object* ok = make("okBt");
    auto* t = Typewriter("Hey", ok);
    t->object().set_active(true);
    // A reference to the live text, so the later checks see each new character.
    auto& text = t->get_component<engine::Text>()->text;
    EXPECT_FALSE(ok->active_self());
    EXPECT_EQ(text, "H");
    // With a pause of 0.1 the characters come at 0, 0.1 and 0.2 seconds and the button at 0.3. The
    // checks at 0.15, 0.25 and 0.35 fall between these moments.
    game_seconds(0.15);
    EXPECT_EQ(text, "He");
    game_seconds(0.1);
    EXPECT_EQ(text, "Hey");
    EXPECT_FALSE(ok->active_self());
    game_seconds(0.1);
    EXPECT_TRUE(ok->active_self());
    EXPECT_EQ(t->message, "Hey");
}

TEST_F(AutoTypeTest, WorksWithoutAButton) {
    auto* t = Typewriter("ab", nullptr);
    t->object().set_active(true);
    // Long enough for both characters and the closing pause, so the step that would show the
    // button has been reached without one.
    game_seconds(0.5);
    EXPECT_EQ(t->get_component<engine::Text>()->text, "ab");
    EXPECT_TRUE(errors().empty());
}

}  // namespace
