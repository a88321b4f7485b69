/*
 * Chooses a promoted app for this icon from AdIDs::Iconlist and draws its cached image. For a
 * rotating icon, the tempChild_ fields hold the app being prepared and the temp_ fields the app on
 * display; CallManageRoutine copies the first into the second once the image is cached, then asks
 * for the next one. Each enabling starts the sequence again from on_enable.
 */
#include "game/ads/promotion/AdIcon_Shower.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/bridge.h"
#include "engine/ui/ui.h"
#include "game/shared/AdIDs.h"

namespace {

bool has_child_named(const engine::Object& icon, std::string_view name) {
    for (const engine::Transform* child : icon.transform().children())
        if (child->object().name() == name) return true;
    return false;
}

// The list must not be empty, since the result indexes it directly; on_enable checks this before
// any pick.
const std::string& random_link() {
    return AdIDs::Iconlist[static_cast<std::size_t>(
        engine::random_range(0, static_cast<int>(AdIDs::Iconlist.size())))];
}

}  // namespace

void AdIcon_Shower::on_enable() {
    try {
        if (!tex) tex = std::make_unique<engine::Texture>(250, 250);
        // The picture stays hidden until show_image has loaded a texture and enables it again, so
        // no blank square appears meanwhile.
        if (auto* raw = get_component<engine::RawImage>()) raw->set_enabled(false);
        if (AdIDs::is_AdsOff) {
            object().set_active(false);
            return;
        }
        // With Check_AB off, an icon that has a "cross" child is hidden altogether, and any other
        // icon stays but does not rotate.
        if (!AdIDs::Check_AB) {
            AdiconSwitch = false;
            if (has_child_named(object(), "cross")) {
                object().set_active(false);
                return;
            }
        }
        if (AdIDs::is_ParsingDone && AdIDs::checkAdIcon && !AdIDs::Iconlist.empty()) {
            icon_Controller();
            switch_IconController();
            return;
        }
        object().set_active(false);
    } catch (const std::exception& e) {
        engine::debug_log(std::string("ex-") + e.what());
        object().set_active(false);
    }
}

void AdIcon_Shower::on_Icon_Click() {
    if (promotion::is_safe_package(temp_addpackage)) engine::open_url(promotion::store_link(temp_addpackage));
}

void AdIcon_Shower::OnCrossbtn() {
    if (!object().active_in_hierarchy()) return;
    object().set_active(false);
    // The guard above keeps a tap on an already hidden icon from scheduling another return.
    invoke(&AdIcon_Shower::On_nowObject, 10);
}

void AdIcon_Shower::On_nowObject() {
    object().set_active(true);
    cancel_invoke(&AdIcon_Shower::On_nowObject);
}

void AdIcon_Shower::choose(const std::string& link, std::string& url, std::string& package) {
    // A link without a package leaves the field empty, which on_Icon_Click refuses, so the tap
    // opens nothing.
    url = link;
    package = Get_package(link, ".").value_or("");
}

void AdIcon_Shower::icon_Controller() {
    if (AdiconSwitch) {
        const auto& children = object().transform().children();
        if (children.empty())
            AdiconSwitch = false;
        else
            adiconchild = &children.front()->object();
    }
    // A random pick waits until the whole list has been walked. Before that only entry 0 is known
    // to be cached, so it is the one used.
    if (AdIDs::icon_firstload && AdIDs::icon_iterate)
        choose(random_link(), temp_iconurl, temp_addpackage);
    else if (AdIDs::icon_firstload)
        choose(AdIDs::Iconlist[0], temp_iconurl, temp_addpackage);
    else
        return;  // no icon cached yet: nothing to show
    loadicons();
}

void AdIcon_Shower::loadicons() {
    if (AdiconSwitch) {
        tempChild_addpackage = temp_addpackage;
        tempChild_iconurl = temp_iconurl;
        start_routine(LoadSave_Icon_Routine());
        start_routine(ChildObj_LoadSave_Icon_Routine());
        start_rotation();
    } else {
        start_routine(LoadSave_Icon_Routine());
    }
}

void AdIcon_Shower::switch_IconController() {
    if (!is_childimage) {
        // Without a prepared image, two calls are let through as waiting turns (loopturn 0 to 1,
        // then 1 to 2). The third stops the running routines and picks afresh.
        if (loopturn < 2) {
            ++loopturn;
            return;
        }
        stop_all_routines();
    }
    loopturn = 0;
    loadnextimage();
}

void AdIcon_Shower::loadnextimage() {
    // Reset before the new fetch, so the rotation cannot switch to an app whose image has not been
    // confirmed.
    is_childimage = false;
    const std::string shown = tempChild_iconurl;
    const std::string* pick = &random_link();
    // Makes at most five picks in all to avoid repeating the last prepared app. The limit is what
    // ends the loop when the list holds a single link.
    for (int picks = 1; picks < 5 && *pick == shown; ++picks) pick = &random_link();
    choose(*pick, tempChild_iconurl, tempChild_addpackage);
    start_routine(ChildObj_LoadSave_Icon_Routine());
    start_rotation();
}

void AdIcon_Shower::start_rotation() {
    // One rotation at a time: a new one replaces the one running, so the icon switches every
    // 3.5 s however often it is enabled.
    stop_routine(rotation_);
    rotation_ = start_routine(CallManageRoutine());
}

engine::Routine AdIcon_Shower::LoadSave_Icon_Routine() {
    engine::Routine show = promotion::show_image(temp_iconurl, AdIDs::icon_linkKey, *tex,
                                                 get_component<engine::RawImage>(), object());
    co_await show;
}

engine::Routine AdIcon_Shower::ChildObj_LoadSave_Icon_Routine() {
    bool cached = false;
    engine::Routine fetch = promotion::cache_image(tempChild_iconurl, AdIDs::icon_linkKey, cached);
    co_await fetch;
    is_childimage = cached;
    if (!cached) {
        engine::debug_log("icon not find");
        if (adiconchild) adiconchild->set_active(false);
    }
}

engine::Routine AdIcon_Shower::CallManageRoutine() {
    // 2.5 s for the next image to arrive, then 1 s after the switch, makes the 3.5 s cycle.
    co_await engine::real_seconds(2.5);
    if (is_childimage) {
        // Package and link move together, so a tap opens the store page of the app being
        // displayed.
        temp_addpackage = tempChild_addpackage;
        temp_iconurl = tempChild_iconurl;
        start_routine(LoadSave_Icon_Routine());
    }
    co_await engine::real_seconds(1);
    switch_IconController();
}
