// The rate-us stars: touching a star fills it and those to its left; four stars or more lead on
// to the store, fewer show a thank-you line.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class VT_MainMenuScript : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> EmptyStars;
    std::vector<engine::Ref<engine::Object>> FilledStars;
    engine::Ref<engine::Object> submitButton;
    engine::Ref<engine::Object> ThanksText;

    // `i` is the touched star, 0 the leftmost.
    void ActivateStars(int i);
    void OnReset();
};
