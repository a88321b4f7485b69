// The mode screen: City, Jungle or Stunt, then Next opens that mode's level list. After the
// first mode press the other mode buttons are ignored until the screen is enabled again.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/ui.h"

class VT_LevelSelection;

class VT_ModeSelection : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> locks;
    std::vector<engine::Ref<engine::Object>> levels;
    engine::Ref<engine::Object> ambulanceLevels;
    engine::Ref<engine::Object> modeSelection;
    engine::Ref<engine::Object> Next_Btn;
    std::vector<engine::Ref<engine::Button>> modesBt;
    engine::Ref<VT_LevelSelection> levelSelection;
    bool pressed = false;

    void on_enable() override;

    void OnClick(int n);
    void wait();
    void NextBtn();
    void SetMode(const std::string& modeName);
    void GotoMenu();
    void MissionsUnlocked();
};
