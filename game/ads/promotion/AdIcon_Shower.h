// A promotion icon on a menu or panel: shows one promoted app's cached icon, and when it is a
// rotating icon (it has a child object) prepares the next app beside it and switches to it
// every 3.5 s of real time. A tap opens the app's store page; a "cross" child hides the icon
// for 10 s.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/texture.h"
#include "game/ads/promotion/PromotionCache.h"

class AdIcon_Shower : public engine::Component, public PromotionLinkRules {
public:
    std::string temp_addpackage;
    std::string temp_iconurl;
    std::string tempChild_addpackage;
    std::string tempChild_iconurl;
    bool AdiconSwitch = true;
    engine::Ref<engine::Object> adiconchild;
    bool is_childimage = false;
    int loopturn = 0;
    // Made on the first enabling and reused by every later one.
    std::unique_ptr<engine::Texture> tex;

    void on_enable() override;

    void on_Icon_Click();
    void OnCrossbtn();
    void On_nowObject();

    void icon_Controller();
    void switch_IconController();
    void loadicons();
    void loadnextimage();

    engine::Routine LoadSave_Icon_Routine();
    engine::Routine ChildObj_LoadSave_Icon_Routine();
    engine::Routine CallManageRoutine();

private:
    void choose(const std::string& link, std::string& url, std::string& package);
    void start_rotation();
    engine::RoutineHandle rotation_;
};
