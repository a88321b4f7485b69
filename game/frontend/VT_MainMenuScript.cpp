#include "game/frontend/VT_MainMenuScript.h"

#include <algorithm>

void VT_MainMenuScript::ActivateStars(int i) {
    submitButton->set_active(false);
    ThanksText->set_active(false);
    for (auto& star : FilledStars) star->set_active(false);
    // A touch past the last star fills them all rather than reading outside the list.
    const int last = std::min(i, static_cast<int>(FilledStars.size()) - 1);
    for (int k = 0; k <= last; ++k) FilledStars[k]->set_active(true);
    (i >= 3 ? submitButton : ThanksText)->set_active(true);
}

void VT_MainMenuScript::OnReset() {
    for (auto& star : EmptyStars) star->set_active(true);
    for (auto& star : FilledStars) star->set_active(false);
    submitButton->set_active(false);
    ThanksText->set_active(false);
}
