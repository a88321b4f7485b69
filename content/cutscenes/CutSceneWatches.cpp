// Watched values of the call-ending City openings: whether the doctor, the policeman and the
// call button are shown ("CutScene4.DoctorMan", "Shooting.callButton"), read from the scene
// that started last (the shooting: the one on show).
#include "content/cutscenes/CutScenes.h"
#include "engine/core/watch.h"
#include "engine/core/world.h"
#include "game/scenes/CutScene1.h"
#include "game/scenes/CutScene2.h"
#include "game/scenes/CutScene3.h"
#include "game/scenes/CutScene4.h"
#include "game/scenes/CutScene5.h"
#include "game/scenes/Shooting.h"

#include <string>

namespace content::cutscenes {

namespace {

// An object field reads as its own shown flag; nothing without an instance.
template <typename Scene>
void watch_shown(const std::string& scene, const std::string& field,
                 engine::Ref<engine::Object> Scene::*member) {
    engine::watch_value(scene + "." + field, [member]() -> std::optional<std::string> {
        const Scene* s = Scene::instance.get();
        if (!s) return std::nullopt;
        const engine::Object* o = (s->*member).get();
        return engine::watch_text(o && o->active_self());
    });
}

template <typename Scene> void watch_call(const std::string& scene) {
    watch_shown<Scene>(scene, "DoctorMan", &Scene::DoctorMan);
    watch_shown<Scene>(scene, "PoliceMan", &Scene::PoliceMan);
    watch_shown<Scene>(scene, "CallButton", &Scene::CallButton);
}

// The shooting has no instance field: the one in the scene, while it is on.
void watch_shooting(const std::string& field, engine::Ref<engine::Object> Shooting::*member) {
    engine::watch_value("Shooting." + field, [member]() -> std::optional<std::string> {
        const Shooting* s = engine::find_object_of_type<Shooting>();
        if (!s) return std::nullopt;
        const engine::Object* o = (s->*member).get();
        return engine::watch_text(o && o->active_self());
    });
}

} // namespace

void register_cutscene_watches() {
    watch_shooting("doctorMan", &Shooting::doctorMan);
    watch_shooting("policeMan", &Shooting::policeMan);
    watch_shooting("callButton", &Shooting::callButton);
    watch_call<CutScene1>("CutScene1");
    watch_call<CutScene2>("CutScene2");
    watch_call<CutScene3>("CutScene3");
    watch_call<CutScene4>("CutScene4");
    watch_call<CutScene5>("CutScene5");
}

} // namespace content::cutscenes
