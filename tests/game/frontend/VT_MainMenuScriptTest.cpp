// The rate-us stars: which stars fill and which follow-up shows, for every touch.
#include "game/frontend/VT_MainMenuScript.h"

#include <gtest/gtest.h>

#include "game/frontend/FrontendTestSupport.h"

namespace {

// The stars and both follow-up objects are made active, and one frame runs so that the component
// has started before a test touches it.
class VT_MainMenuScriptTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        stars = make("Stars")->add_component<VT_MainMenuScript>();
        for (int i = 0; i < 5; ++i) {
            stars->EmptyStars.push_back(make("Empty" + std::to_string(i)));
            stars->FilledStars.push_back(make("Filled" + std::to_string(i)));
        }
        stars->submitButton = make("submitButton");
        stars->ThanksText = make("ThanksText");
        frames(1);
    }
    // Each active star adds 1, as active_self converts to 0 or 1.
    int FilledCount() const {
        int n = 0;
        for (auto& s : stars->FilledStars) n += s->active_self();
        return n;
    }
    VT_MainMenuScript* stars = nullptr;
};

// Stars are numbered from 0 and -1 means no star, so filled is touched + 1. The submit flag also
// settles the thanks text, which must be its opposite.
struct StarCase {
    int touched;
    int filled;
    bool submit;
};

// Touches 0 to 2 lead to the thanks text, and 3 and 4 to the submit button. All cases run on one
// widget, so each call has to set both follow-ups itself.
TEST_F(VT_MainMenuScriptTest, TouchedStarFillsItAndTheOnesToItsLeft) {
    const StarCase cases[] = {
        {-1, 0, false}, {0, 1, false}, {1, 2, false}, {2, 3, false}, {3, 4, true}, {4, 5, true},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE("touched star " + std::to_string(c.touched));
        stars->ActivateStars(c.touched);
        EXPECT_EQ(FilledCount(), c.filled);
        // The count alone would accept the wrong stars, so this pins the filled ones to the left
        // end.
        for (int i = 0; i < c.filled; ++i) EXPECT_TRUE(stars->FilledStars[i]->active_self());
        EXPECT_EQ(stars->submitButton->active_self(), c.submit);
        EXPECT_EQ(stars->ThanksText->active_self(), !c.submit);
    }
}

// Index 9 lies past the five stars, so the fill must stop at the list's end and report no error.
TEST_F(VT_MainMenuScriptTest, ATouchPastTheLastStarFillsThemAll) {
    stars->ActivateStars(9);
    EXPECT_EQ(FilledCount(), 5);
    EXPECT_TRUE(stars->submitButton->active_self());
    EXPECT_TRUE(errors().empty());
}

TEST_F(VT_MainMenuScriptTest, ResetEmptiesTheWidget) {
    // The empty stars are hidden first, so finding them active afterwards proves that OnReset
    // turned them on.
    for (auto& s : stars->EmptyStars) s->set_active(false);
    stars->ActivateStars(4);
    stars->OnReset();
    EXPECT_EQ(FilledCount(), 0);
    for (auto& s : stars->EmptyStars) EXPECT_TRUE(s->active_self());
    EXPECT_FALSE(stars->submitButton->active_self());
    EXPECT_FALSE(stars->ThanksText->active_self());
}

}  // namespace
