// The simpler start-up flow: the notice shows on the first run only, then the main menu
// follows after 4 s, without the image sequence.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class LoadSplash : public engine::Component {
public:
    engine::Ref<engine::Object> consent;

    void start() override;
    void MainMenu();
    void NextScene();
    void PrivacyPolicy();
};
