// The main menu: the coin balance, play, the quit prompt behind a short loading panel, and the
// store, publisher and privacy pages.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/ui.h"

class VT_MainMenuHandler : public engine::Component {
public:
    engine::Ref<engine::Text> coinsText;
    std::vector<engine::Ref<engine::Image>> buttonHighlights;
    engine::Ref<engine::Object> MainMenuPanal;
    engine::Ref<engine::Object> ExitPanal;
    engine::Ref<engine::Object> LoadingPanal;

    void start() override;

    void MenuPlayBt();
    void ExitBt();
    void waitforexit();
    void ExitNo();
    void Quit();
    void RateUs();
    void MoreGames();
    void Privacy();
    void privacylink();
};
