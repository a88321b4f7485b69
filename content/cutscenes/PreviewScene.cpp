// The cut-scene preview "QN_CutScenes": the browser steps through five City openings with
// its two buttons; the cycler plays the Jungle scenes one after the other.
#include "content/cutscenes/CutSceneKit.h"
#include "content/cutscenes/CutScenes.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "game/scenes/CutScenesHandler.h"
#include "game/scenes/ForCutScenes.h"

#include <string>

namespace content {

namespace {

// Builds a 260 by 110 button centred at `at` with its caption in a child object. The caption
// copies the button's rectangle and then resets the centre to zero, since it hangs under the
// button. The button is returned so the caller can attach the click handler.
engine::Button* button(const std::string& name, engine::Object* canvas, engine::Vec2 at,
                       const std::string& caption) {
    engine::Object* o = engine::create_object(name, canvas);
    auto* b = o->add_component<engine::Button>();
    b->rect = {at, {260, 110}};
    b->color = {0.15, 0.3, 0.6, 0.9};
    auto* t = engine::create_object("Text", o)->add_component<engine::Text>();
    t->rect = b->rect;
    t->rect.center = {0, 0};
    t->text = caption;
    return b;
}

} // namespace

void build_QN_CutScenes() {
    engine::Object* browserRoot = engine::create_object("ForCutScenes");
    auto* browser = browserRoot->add_component<ForCutScenes>();
    // The order of this list is the order of the browser's `cutScenes`. Each scene is built at
    // once under the browser's root and hidden.
    for (const char* name : {"CutScene4", "CutScene5", "CutScene1", "CutScene3", "Shooting"}) {
        engine::Object* scene = engine::instantiate(name, &browserRoot->transform());
        scene->set_active(false);
        browser->cutScenes.push_back(scene);
    }
    engine::Object* cyclerRoot = engine::create_object("CutScenesHandler");
    auto* cycler = cyclerRoot->add_component<CutScenesHandler>();
    // Unlike the browser, the cycler is handed only the template names; no scene is instantiated
    // here.
    for (const char* name : {"ChaseScenePreview", "TigerLionFightPreview", "ManThingsPreview",
                             "SheepStuckPreview", "AnimalShootScenePreview"})
        cycler->cutScenes.push_back({name});
    cyclerRoot->set_active(false);

    engine::Object* canvas = engine::create_object("Canvas");
    // The handlers capture plain pointers, so the browser and both roots must outlive the buttons.
    button("Previous", canvas, {-780, -440}, "Previous")->on_click = [browser] {
        browser->Previous();
    };
    button("Next", canvas, {780, -440}, "Next")->on_click = [browser] { browser->Next(); };
    // The Jungle reel takes the screen from the browsed scene.
    button("JungleReel", canvas, {0, 440}, "Jungle reel")->on_click = [browserRoot, cyclerRoot] {
        // The browsed scenes are children of this root and vanish with it; the buttons hang under
        // the canvas and stay.
        browserRoot->set_active(false);
        cyclerRoot->set_active(true);
    };
}

} // namespace content
