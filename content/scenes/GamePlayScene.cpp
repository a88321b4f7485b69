// The gameplay scene: the mission controller, the in-level panels and the level timer with
// every object they reference, named after the fields that hold them; the robot, the flying
// body and the ambulance templates; and the content of all 20 rescue levels from the level
// table, of which only the stored level's is shown.
#include "content/scenes/AdHookPlacement.h"
#include "content/scenes/GamePlayScene.h"
#include "content/scenes/PromotionUi.h"

#include <string>
#include <string_view>
#include <vector>

#include "content/prefabs/CityCivilians.h"
#include "content/prefabs/CityTraffic.h"
#include "content/prefabs/PatientFigures.h"
#include "content/prefabs/PrefabParts.h"
#include "content/cutscenes/CutSceneKit.h"
#include "content/prefabs/RescuePrefabs.h"
#include "content/prefabs/StarPickups.h"
#include "content/scenes/StuntWorld.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/character/character_controller.h"
#include "engine/character/orbit_camera.h"
#include "engine/core/prefab.h"
#include "engine/core/watch.h"
#include "engine/core/world.h"
#include "engine/fx/camera.h"
#include "engine/fx/material.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/fx/minimap.h"
#include "engine/fx/particle_system.h"
#include "engine/input/joystick.h"
#include "engine/input/touch_button.h"
#include "engine/input/touch_pad.h"
#include "engine/storage/prefs.h"
#include "engine/ui/icons.h"
#include "engine/ui/ui.h"
#include "engine/vehicle/vehicle_camera.h"
#include "game/flight/FlyInputDisable.h"
#include "game/flight/JoystickBindingOnOff.h"
#include "game/flight/VT_FlyingCarController.h"
#include "game/missions/AmbulanceLevels.h"
#include "game/missions/TaskButtons.h"
#include "game/missions/CheckForMode.h"
#include "game/missions/FadeOverlay.h"
#include "game/missions/KR_GameManager.h"
#include "game/missions/KR_Ui_Handler.h"
#include "game/missions/LevelPanels.h"
#include "game/missions/LookAtPatient.h"
#include "game/missions/OffWorkingPanel.h"
#include "game/missions/RobotController.h"
#include "game/missions/TimerScript.h"
#include "game/shared/LevelClock.h"
#include "game/shared/PrefKeys.h"

namespace content {
namespace {

using engine::Object;
using engine::Ref;

// Sets only the number of music tracks made in BuildSound. The number of levels built comes from
// the rows of the level table.
constexpr int LevelTotal = 20;

// A null parent makes a root object of the scene. The active state is set before the caller adds
// components, so whatever is added to a hidden object starts out hidden.
Object* Make(std::string_view name, Object* parent, bool active = true) {
    Object* o = engine::create_object(std::string(name), parent);
    o->set_active(active);
    return o;
}

// Returns the component and not the object, so a caller that needs the object goes through
// object(). T must have a rect field.
template <typename T>
T* Ui(const std::string& name, Object* parent, engine::Vec2 center, engine::Vec2 size,
      bool active = true) {
    T* t = Make(name, parent, active)->add_component<T>();
    t->rect = {center, size};
    return t;
}

engine::Text* Label(const std::string& name, Object* parent, engine::Vec2 center,
                    const std::string& text, double fontSize = 36) {
    auto* t = Ui<engine::Text>(name, parent, center, {900, 80});
    t->text = text;
    t->font_size = fontSize;
    return t;
}

// Whenever the vehicle canvas shows again, so do the driving controls a pause hid.
class ShowDrivingControls : public engine::Component {
public:
    // Must be set while the vehicle canvas is still hidden, since on_enable uses it without a
    // test. BuildDrivingControls creates the canvas inactive and fills this in at once.
    Ref<Object> rccconves;
    void on_enable() override { rccconves->set_active(true); }
};

// A dialog's backing: a plain panel behind the object's children.
void Backing(Object* panel, engine::Vec2 size) { panel->add_component<engine::Image>()->rect = {{0, 0}, size}; }

engine::Button* Click(const std::string& name, Object* parent, engine::Vec2 center,
                      std::function<void()> onClick, bool active = true) {
    auto* b = Ui<engine::Button>(name, parent, center, {260, 110}, active);
    b->on_click = std::move(onClick);
    return b;
}

// A held button always starts hidden, unlike Click, which lets the caller choose. A caller that
// wants it visible must activate the object itself.
engine::Button* Hold(const std::string& name, Object* parent, engine::Vec2 center,
                     std::function<void()> onPress, std::function<void()> onRelease) {
    auto* b = Ui<engine::Button>(name, parent, center, {260, 260}, false);
    b->on_press = std::move(onPress);
    b->on_release = std::move(onRelease);
    return b;
}

// An empty marker object: only its position and its turn about the vertical axis carry meaning.
engine::Object* Point(const std::string& name, Object* parent, const LevelPoint& p) {
    Object* o = Make(name, parent);
    o->transform().set_position(p.position);
    o->transform().set_euler_angles({0, p.heading, 0});
    return o;
}

// The template must be registered under this name before the scene is built. The position is set
// after parenting, and the table's active flag comes last, once the prop is in place.
engine::Object* Prop(const LevelProp& prop, Object* parent) {
    Object* o = engine::instantiate(prop.templateName, &parent->transform());
    o->transform().set_position(prop.point.position);
    o->transform().set_euler_angles({0, prop.point.heading, 0});
    o->set_active(prop.active);
    return o;
}

// The casualty at the accident: a person in the City, the level's animal in the Jungle.
engine::Object* PatientProp(const LevelTableEntry& e, Object* holder) {
    Object* o = figures::patient_figure("Patient", holder, e.level, figures::PatientPlace::accident);
    o->transform().set_position(e.Patient.position);
    o->transform().set_euler_angles({0, e.Patient.heading, 0});
    return o;
}

// A route guide: a line of ground arrows, each turned towards the next.
engine::Object* Route(const std::string& name, Object* parent,
                      const std::vector<engine::Vec3>& points) {
    Object* route = Make(name, parent, false);
    for (size_t i = 0; i < points.size(); ++i) {
        Object* arrow = engine::instantiate("RouteArrow", &route->transform());
        arrow->transform().set_position(points[i]);
        // The last arrow has no next point and keeps its template's direction. With three points,
        // arrow 0 looks at point 1, arrow 1 at point 2, and arrow 2 is not turned. An empty list
        // gives an empty route that can still be shown and hidden.
        if (i + 1 < points.size()) arrow->transform().look_at(points[i + 1]);
    }
    return route;
}

// The level's opening cut scene: its own scene object when one is registered under its
// name, otherwise a bare holder so the level still opens and is entered with the skip button.
engine::Object* CutScene(const std::string& name, Object* parent) {
    Object* cut = engine::has_template(name) ? engine::instantiate(name, &parent->transform())
                                             : Make(name, parent);
    // Both kinds of cut scene start hidden, so building a level never starts its opening by
    // itself.
    cut->set_active(false);
    return cut;
}

// A passer-by who stopped at a City accident and watches the patient.
void Bystander(Object* holder, const LevelPoint& patient) {
    // The offset is turned by the patient's heading, so the passer-by keeps the same side of the
    // patient whichever way the patient lies. With heading 0 and a patient at (10, 0, 5), the spot
    // is (12.5, 0, 5.4).
    const engine::Vec3 beside = patient.position + engine::quat_euler(0, patient.heading, 0) * engine::Vec3(2.5, 0, 0.4);
    Object* o = cutscenes::person("Bystander", holder, {0, 0, 0}, 0, {0.75, 0.45, 0.2, 1});
    o->transform().set_position(beside);
    o->add_component<LookAtPatient>();
}

// Turns one table row into live objects and returns the record that refers to them. Everything is
// parented under the holder, directly or through a group, so switching the holder off hides the
// whole level while the record stays usable.
AmbulanceLevels BuildLevel(const LevelTableEntry& e, Object* holder) {
    AmbulanceLevels r;
    r.VehiclePoint = Point("VehiclePoint", holder, e.VehiclePoint);
    r.PatientPoint = Point("PatientPoint", holder, e.PatientPoint);
    r.HospitalPoint = Point("HospitalPoint", holder, e.HospitalPoint);
    r.vehiclePickPoint = Point("vehiclePickPoint", holder, e.vehiclePickPoint);
    Object* spots = Make("WorkingPoints", holder);
    for (size_t i = 0; i < e.WorkingPoints.size(); ++i)
        r.WorkingPoints.push_back(Point("WorkingPoint" + std::to_string(i), spots,
                                        e.WorkingPoints[i]));
    r.Patient = PatientProp(e, holder);
    // Levels 0 to 9 are the City levels. The Jungle levels, from 10 on, get no passer-by.
    if (e.level < 10) Bystander(holder, e.Patient);
    r.WorkingText = e.WorkingText;
    r.levelInstruction = e.levelInstruction;
    Object* props = Make("Objects", holder);
    // These props are listed one by one in the record, in table order, so that order matters to
    // code that picks one by index. The props under GamePlayObject further down are not listed and
    // are only switched together through their parent.
    for (const LevelProp& prop : e.Objects) r.Objects.push_back(Prop(prop, props));
    Object* vlc = Make("PatientVlc", holder);
    for (size_t i = 0; i < e.PatientVlc.size(); ++i)
        r.PatientVlc.push_back(Point("VlcPoint" + std::to_string(i), vlc, e.PatientVlc[i]));
    r.CutScene = CutScene(e.CutScene, holder);
    // The call button belongs to the cut scene that ends with the call.
    engine::Transform* call = r.CutScene->transform().find("CallCanvas/CallPannel/CallButton");
    // A cut scene without this path, such as a bare holder, gets a hidden empty object instead, so
    // CallButton always refers to something.
    r.CallButton = call ? &call->object() : Make("CallButton", r.CutScene.get(), false);
    // Created hidden: its props, the running civilians and the star pickups all appear together
    // when this one object is activated.
    r.GamePlayObject = Make("GamePlayObject", holder, false);
    for (const LevelProp& prop : e.GamePlayObject) Prop(prop, r.GamePlayObject.get());
    running_civilians(r.GamePlayObject.get(), e);
    star_pickups(r.GamePlayObject.get(), e);
    r.WayToPick = Route("WayToPick", holder, e.WayToPick);
    r.WaytoDrop = Route("WaytoDrop", holder, e.WaytoDrop);
    r.Timer = static_cast<float>(e.Timer);
    r.Steps = e.Steps;
    return r;
}

// What the build steps pass among themselves. It is a local of build_QN_GamePlay and is gone once
// the scene is built, so button handlers must not capture it. They capture the manager, the panel
// handler or the flying controller instead, which are components that live on in the scene.
struct Scene {
    KR_GameManager* game;
    KR_Ui_Handler* panels;
    Object* canvas;
};

// Builds the loading, complete, fail and pause panels, all hidden, and stores them in the panel
// handler that their buttons call. The stunt flag changes only the titles here. The object names
// come from LevelPanels, so a rename has to be made there.
void BuildPanels(Scene& s, bool stunt) {
    KR_GameManager& g = *s.game;
    KR_Ui_Handler& h = *s.panels;
    Object* canvas = s.canvas;

    h.Loadingpanal = Make(LevelPanels::Loadingpanal, canvas, false);
    Backing(h.Loadingpanal.get(), {700, 200});
    Label("LoadingText", h.Loadingpanal.get(), {0, 0}, "Loading...");

    h.Complete_Pannel = Make(LevelPanels::Complete_Pannel, canvas, false);
    Backing(h.Complete_Pannel.get(), {1100, 760});
    Label("Title", h.Complete_Pannel.get(), {0, 250}, stunt ? "Track complete!" : "Patient saved!", 64);
    // Three buttons, each 260 wide, stand 300 apart. The one at 0 covers -130 to 130 and this one
    // 170 to 430, which leaves a gap of 40.
    Click("Next", h.Complete_Pannel.get(), {300, -250}, [&h] { h.Next(); });
    Click("GameRestart", h.Complete_Pannel.get(), {0, -250}, [&h] { h.GameRestart(); });
    Click("MainMenu", h.Complete_Pannel.get(), {-300, -250}, [&h] { h.MainMenu(); });
    promotion_icon(h.Complete_Pannel.get(), {{-700, 0}, {240, 240}}, false);

    h.Fail_Pannel = Make(LevelPanels::Fail_Pannel, canvas, false);
    Backing(h.Fail_Pannel.get(), {1100, 760});
    Label("Title", h.Fail_Pannel.get(), {0, 250}, stunt ? "Level failed!" : "Time is up!", 64);
    // With only two buttons the centres are at 150 and -150, which keeps the same gap of 40 around
    // the middle.
    Click("GameRestart", h.Fail_Pannel.get(), {150, -250}, [&h] { h.GameRestart(); });
    Click("MainMenu", h.Fail_Pannel.get(), {-150, -250}, [&h] { h.MainMenu(); });
    promotion_icon(h.Fail_Pannel.get(), {{-700, 0}, {240, 240}}, false);

    h.Pause_Pannel = Make(LevelPanels::Pause_Pannel, canvas, false);
    Backing(h.Pause_Pannel.get(), {1100, 760});
    Label("Title", h.Pause_Pannel.get(), {0, 250}, "Paused", 64);
    // The handler leaves the panel up in Stunt mode; the button takes it down itself.
    Click("Resume", h.Pause_Pannel.get(), {300, -250}, [&h] {
        // Hidden before Resume is called, so the handler already finds the panel down.
        h.Pause_Pannel->set_active(false);
        h.Resume();
    });
    Click("GameRestart", h.Pause_Pannel.get(), {0, -250}, [&h] { h.GameRestart(); });
    Click("MainMenu", h.Pause_Pannel.get(), {-300, -250}, [&h] { h.MainMenu(); });

    // Only the slot of the banner: a shown banner ad draws itself there.
    auto* banner = Ui<engine::Image>("Banner", canvas, {0, -490}, {728, 90});
    // Fully transparent but still active, so the object keeps its place on the canvas without
    // drawing anything.
    banner->color.a = 0;
    h.Banner = banner->object().ref();
    // Comes after all the panels and the banner are stored, because their plain pointers are read
    // from the handler's fields at this moment.
    place_gameplay_ad_hooks(h.Pause_Pannel.get(), h.Fail_Pannel.get(), h.Complete_Pannel.get(),
                            h.Loadingpanal.get(), h.Banner.get());
    h.game = &g;
}

// Creates the rescue screen's texts, panels and task buttons and stores each in the manager's
// field of the same name. The manager is still disabled at this point, so it cannot run with only
// some of its fields set.
void BuildHud(Scene& s) {
    KR_GameManager& g = *s.game;
    Object* canvas = s.canvas;

    // A child of the canvas and not of InstructionPannel, so hiding the panel leaves the text on
    // screen. It starts empty.
    g.InstructionText = Label("InstructionText", canvas, {0, 470}, "");
    g.InstructionPannel = Make(LevelPanels::InstructionPannel, canvas, false);
    Backing(g.InstructionPannel.get(), {1100, 700});
    Label("Heading", g.InstructionPannel.get(), {0, 150}, "Emergency call", 64);
    Click("GamePlay", g.InstructionPannel.get(), {0, -200}, [&g] { g.GamePlay(); });

    g.Workingpannel = Make(LevelPanels::Workingpannel, canvas, false);
    g.Workingpannel->add_component<OffWorkingPanel>();
    g.WorkingText = Label("WorkingText", g.Workingpannel.get(), {0, 0}, "");

    // Visible from the start, so the opening can be skipped at once.
    g.skipbutton = Click("skipbutton", canvas, {800, -450}, [&g] { g.skip(); })->object().ref();

    // Covers the whole 1920 by 1080 reference canvas in opaque black, so it has to start hidden or
    // nothing else would be seen.
    auto* fade = Ui<engine::Image>("fadingPanel", canvas, {0, 0}, {1920, 1080}, false);
    fade->color = {0, 0, 0, 1};
    fade->object().add_component<FadeOverlay>()->image = fade;
    g.fadingPanel = fade->object().ref();

    g.ParkingImage = Ui<engine::Image>("ParkingImage", canvas, {0, -300}, {600, 40});
    // The bar is active but empty at first. Its fill is also what the FillAmount reading reports.
    g.ParkingImage->set_fill_amount(0);

    // Task buttons, each wired to its action. The door buttons hide themselves, as the
    // next step does not.
    using Field = Ref<Object> KR_GameManager::*;
    // Makes a hidden task button for one manager field. The object's name comes from the field
    // through TaskButtonName, and the same name selects its caption in kCaptions, so the two must
    // agree.
    auto task = [&](Field field, void (KR_GameManager::*action)(), bool hidesItself) {
        // The click action is left null here because it needs a reference to the button's own
        // object, which exists only after this call. It is set a few lines below.
        engine::Button* b =
            Click(std::string(TaskButtonName(field)), canvas, {650, -150}, nullptr, false);
        b->rect.size = {380, 120};
        Ref<Object> self = b->object().ref();
        // The action, the flag and the reference are copied into the handler, since the locals of
        // this helper are gone by the time of a tap. The button hides before the action runs, so
        // an action that shows it again has the last word.
        b->on_click = [&g, action, hidesItself, self] {
            if (hidesItself) self->set_active(false);
            (g.*action)();
        };
        g.*field = self;
    };
    // Held buttons take the same spot as the task buttons. Showing two of them at once would stack
    // one on the other, so a step has to hide its button before the next one appears.
    auto held = [&](Field field, void (KR_GameManager::*press)(), void (KR_GameManager::*release)()) {
        g.*field = Hold(std::string(TaskButtonName(field)), canvas, {650, -150},
                        [&g, press] { (g.*press)(); }, [&g, release] { (g.*release)(); })
                       ->object()
                       .ref();
    };
    using G = KR_GameManager;
    task(&G::Pullbutton, &G::PullButtonFun, false);
    task(&G::OpenVanDoor, &G::GrabButtonFun, true);
    task(&G::PickInstrument, &G::PickButtonFun, false);
    task(&G::CuttingButton, &G::Cutting, false);
    task(&G::pickpatient, &G::PickPatientFun, false);
    task(&G::StraitcherButton, &G::Straitcher, false);
    task(&G::DoorButton, &G::DoorButtonFun, true);
    task(&G::StandtoSitButton, &G::StandtositFun, false);
    task(&G::StandUpButton, &G::StandUpFun, false);
    task(&G::DoorOpenButton, &G::DoorOpenFun, false);
    task(&G::ActiveSprayButton, &G::ActiveSprayingFun, false);
    task(&G::VlcButton, &G::VlcPlayerFun, false);
    // The press action starts the work and the release action ends it, so both must be given as a
    // matching pair.
    held(&G::PumpHeartButton, &G::PumpHeartFun, &G::PumheartFalse);
    held(&G::SprayingButton, &G::SprayingFun, &G::SprayingFalse);
}

// The robot's on-foot controls: child 0 the movement stick, child 3 the touch button the
// hand-over switches off.
void BuildRobotControls(Scene& s) {
    KR_GameManager& g = *s.game;
    g.PlayerCanvas = Make("PlayerCanvas", s.canvas, false);
    Object* controls = g.PlayerCanvas.get();
    // Creation order sets the child index: the stick is 0, FlyUp 1, FlyDown 2 and Fly 3. A new
    // control belongs after Fly, or the index used at the hand-over would point to the wrong one.
    Ui<engine::Joystick>("Joystick", controls, {-700, -300}, {300, 300});
    auto* up = Ui<engine::TouchButton>("FlyUp", controls, {750, -100}, {150, 150});
    up->axis = "UpDown";
    auto* down = Ui<engine::TouchButton>("FlyDown", controls, {750, -300}, {150, 150});
    down->axis = "UpDown";
    // FlyUp and FlyDown drive the same axis. Only this one sets a value, -1, and FlyUp keeps the
    // default.
    down->axis_value = -1;
    auto* run = Ui<engine::TouchButton>("Fly", controls, {550, -300}, {150, 150});
    run->key = "f";
    // Placed on the canvas and not among the robot controls, so it is switched on its own and does
    // not shift their child indices.
    g.TouchPad = Ui<engine::TouchPad>("TouchPad", s.canvas, {300, 0}, {1200, 700}, false)
                     ->object()
                     .ref();
}

// Builds two sets of controls, for driving on the ground and for flight, and hands both to the
// flying controller. That controller must already exist, because the buttons call it by reference.
void BuildDrivingControls(Scene& s, VT_FlyingCarController& fly) {
    KR_GameManager& g = *s.game;
    g.VehicleCanvas = Make("VehicleCanvas", s.canvas, false);
    // The driving controls themselves, which a pause hides.
    Object* driving = Make("rccconves", g.VehicleCanvas.get());
    // The panel handler and the canvas's own component both refer to this one child. A pause can
    // hide it while the canvas stays active, and the next time the canvas is enabled it is shown
    // again.
    s.panels->rccconves = driving->ref();
    g.VehicleCanvas->add_component<ShowDrivingControls>()->rccconves = driving->ref();
    // Each pair of pedals shares an axis with opposite signs: Accelerator gives Vertical 1 and
    // BrakePedal -1, SteerRight gives Horizontal 1 and SteerLeft -1.
    auto pedal = [&](const char* name, engine::Vec2 at, const char* axis, double value) {
        auto* b = Ui<engine::TouchButton>(name, driving, at, {180, 180});
        b->axis = axis;
        b->axis_value = value;
    };
    pedal("Accelerator", {800, -350}, "Vertical", 1);
    pedal("BrakePedal", {600, -350}, "Vertical", -1);
    pedal("SteerLeft", {-800, -350}, "Horizontal", -1);
    pedal("SteerRight", {-600, -350}, "Horizontal", 1);
    g.ambulanceBt = Ui<engine::Image>("ambulanceBt", driving, {800, 300}, {120, 120});
    g.soundOn = "siren_on";
    g.soundOff = "siren_off";
    // Starts with the off picture, in line with the siren source, which does not play on awake.
    g.ambulanceBt->sprite = g.soundOff;
    // The button is added to the object that already has the picture. CaptionButtons skips buttons
    // with an image of their own, so no text is laid over the siren icon.
    g.ambulanceBt->object().add_component<engine::Button>()->on_click = [&g] {
        g.AmbulanceSound();
    };
    Click("ShuffleSound", driving, {650, 300}, [&g] { g.ShuffleSound(); })->rect.size = {120, 120};
    g.instrumentBt = Ui<engine::Image>("instrumentBt", driving, {500, 300}, {120, 120});
    g.instrumentImg = "instrument_cutter";
    // The cutter from the start, not an empty face; level 0's play start sets it again.
    g.instrumentBt->sprite = g.instrumentImg;
    fly.FlyButton = Click("FlyButton", driving, {800, 100}, [&fly] { fly.FlyControlsHandler(); })
                        ->object()
                        .ref();
    // The whole vehicle canvas counts as the ground controls, not just the pedals, and it is
    // paired with FlyControls below.
    fly.GroundControls = {g.VehicleCanvas};

    Object* flight = Make("FlyControls", s.canvas, false);
    auto* stick = Ui<engine::Joystick>("FlyStick", flight, {-700, -300}, {300, 300});
    // The flight stick feeds the mouse axes instead of the stick's default ones, which keeps it
    // apart from the robot's movement stick.
    stick->horizontal_axis = "Mouse X";
    stick->vertical_axis = "Mouse Y";
    stick->object().add_component<JoystickBindingOnOff>();
    engine::Button* move = Hold("MoveButton", flight, {750, -300},
                                [&fly] { fly.move_forward(true); },
                                [&fly] { fly.move_forward(false); });
    // Hold creates its button hidden. Activating it here leaves its visibility to the FlyControls
    // parent, which itself starts hidden.
    move->object().set_active(true);
    move->object().add_component<FlyInputDisable>()->flyController = &fly;
    fly.GroundButton = Click("GroundButton", flight, {800, 100},
                             [&fly] { fly.GroundControlsHandler(); })
                           ->object()
                           .ref();
    fly.FlyControls = {flight->ref()};
}

// Creates the music tracks, the siren and the unlocking sound as root objects outside the canvas,
// so hiding the UI does not silence them.
void BuildSound(Scene& s) {
    KR_GameManager& g = *s.game;
    Object* music = Make("Audios", nullptr);
    for (int i = 0; i < LevelTotal; ++i) {
        // Each track sits on its own hidden object, so a track is chosen by activating that
        // object. The index in Audios equals the number in the name: entry 7 is Music7 with the
        // clip music_7.
        Object* track = Make("Music" + std::to_string(i), music, false);
        auto* source = track->add_component<engine::AudioSource>();
        source->clip = {"music_" + std::to_string(i), 0};
        source->loop = true;
        g.Audios.push_back(track->ref());
    }
    auto* siren = Make("ambulanceSoundClip", nullptr)->add_component<engine::AudioSource>();
    siren->clip = {"siren", 0};
    siren->loop = true;
    // The siren's object is active, unlike the music tracks, so this flag is what keeps it quiet
    // when the scene starts.
    siren->play_on_awake = false;
    g.ambulanceSoundClip = siren;
    auto* lock = Make("OpenLockSound", nullptr)->add_component<engine::AudioSource>();
    lock->clip = {"open_lock", 1.2};
    lock->play_on_awake = false;
}

// Makes the vehicle, player and scene cameras and the minimap. It has to run before the robot is
// set up, because the robot's character controller takes its orbit camera from PlayerCamera.
void BuildViews(Scene& s) {
    KR_GameManager& g = *s.game;
    // The vehicle and player cameras both start hidden and share depth 1, so depth cannot decide
    // between them. Which of the two objects is active decides the view.
    Object* vehicleCamera = Make("VehicleCamera", nullptr, false);
    parts::game_camera(vehicleCamera)->depth = 1;
    vehicleCamera->add_component<engine::VehicleCamera>();
    g.VehicleCamera = vehicleCamera;
    Object* playerCamera = Make("PlayerCamera", nullptr, false);
    parts::game_camera(playerCamera)->depth = 1;
    playerCamera->add_component<engine::OrbitCamera>();
    g.PlayerCamera = playerCamera;
    // The cut scene's view until the level's own cut scene brings its cameras.
    Object* sceneCamera = Make("SceneCamera", nullptr);
    parts::game_camera(sceneCamera);
    // An overview from 100 units away: 60 up and 80 back from the origin, which makes it look down
    // at about 37 degrees.
    sceneCamera->transform().set_position({0, 60, -80});
    sceneCamera->transform().look_at(engine::Vec3(0, 0, 0));
    auto* map = Ui<engine::Image>("VehicleMinimap", s.canvas, {-780, 360}, {300, 300}, false);
    map->color.a = 0;  // the round map is its own frame
    map->object().add_component<engine::Minimap>();
    g.VehicleMinimap = map->object().ref();
}

// In Stunt mode the scene setup shows the timer after the stunt manager has set its level.
engine::Object* BuildTimer(Scene& s, bool stunt) {
    Object* timer = Make("timer", s.canvas, !stunt);
    // The label is a child of the timer object, so hiding the timer hides the digits as well.
    auto* script = timer->add_component<TimerScript>();
    script->timerText = Label("timerText", timer, {600, 470}, "");
    return timer;
}

// What each of the level screen's buttons says to the player: an icon, and words where the
// icon alone would not tell.
struct ButtonCaption {
    // Must equal the object name of the button, letter for letter. A button whose name is not in
    // the table simply gets no caption.
    const char* name;
    const char* icon;
    // May be empty but not null, since its first character is read to choose between an icon alone
    // and an icon with words.
    const char* words;
};
constexpr ButtonCaption kCaptions[] = {
    {"GamePlay", engine::icon::play, "Start"},
    {"skipbutton", engine::icon::skip, "Skip"},
    {"pauseBt", engine::icon::pause, ""},
    {"Next", engine::icon::next, "Next"},
    {"GameRestart", engine::icon::restart, "Restart"},
    {"MainMenu", engine::icon::home, "Menu"},
    {"Resume", engine::icon::play, "Resume"},
    {"Pullbutton", engine::icon::hand, "Pull out"},
    {"OpenVanDoor", engine::icon::door, "Open the van"},
    {"PickInstrument", engine::icon::grab, "Take the cutter"},
    {"CuttingButton", engine::icon::cut, "Cut"},
    {"pickpatient", engine::icon::grab, "Lift the patient"},
    {"StraitcherButton", engine::icon::stretcher, "Stretcher"},
    {"DoorButton", engine::icon::door, "Open the door"},
    {"StandtoSitButton", engine::icon::seat, "Sit up"},
    {"StandUpButton", engine::icon::person, "Stand up"},
    {"DoorOpenButton", engine::icon::door, "Open the door"},
    {"ActiveSprayButton", engine::icon::spray, "Extinguisher"},
    {"VlcButton", engine::icon::video, "Watch"},
    {"PumpHeartButton", engine::icon::heart, "Hold to pump"},
    {"SprayingButton", engine::icon::spray, "Hold to spray"},
    {"ShuffleSound", engine::icon::music, ""},
    {"FlyButton", engine::icon::fly, "Fly"},
    {"GroundButton", engine::icon::land, "Land"},
    {"MoveButton", engine::icon::forward, "Hold to fly"},
};

// Adds a text child to the buttons under the canvas that have no picture of their own. The search
// includes hidden objects, because most panels and task buttons are inactive while the scene is
// being built. Buttons created after this call stay without a caption.
void CaptionButtons(Object* canvas) {
    for (engine::Button* b : canvas->get_components_in_children<engine::Button>(true)) {
        if (b->get_component<engine::Image>()) continue;
        // Buttons are matched by name, so the GameRestart buttons on the complete, fail and pause
        // panels each get their own caption from the single table row.
        for (const ButtonCaption& c : kCaptions) {
            if (b->name() != c.name) continue;
            std::string words = c.icon;
            // Resume becomes the play icon, a space and the word Resume at size 34. The row for
            // pauseBt has no words, so its icon stands alone at size 56.
            if (*c.words) words += std::string(" ") + c.words;
            // Takes the button's size as it is now, for example 380 by 120 for a task button, so
            // later changes to the button do not reach its caption.
            auto* caption = Ui<engine::Text>("Caption", &b->object(), {0, 0}, b->rect.size);
            caption->text = words;
            caption->font_size = *c.words ? 34 : 56;
        }
    }
}

// Builds all the table's levels but leaves at most one holder active. Each record is appended in
// table order, so a record's index in _ambulanceLevels is its row in the table.
void BuildLevels(KR_GameManager& g) {
    const std::vector<LevelTableEntry> table = LoadLevelTable(LevelTablePath());
    // Only the stored level's content is shown; the others stay built for the record table.
    const bool stunt = engine::prefs::get_int(PrefKeys::Mode) == 3;
    // In Stunt mode -1 matches no level number, so every holder is switched off and no traffic is
    // made.
    const int shown = stunt ? -1 : KR_GameManager::StoredLevelIndex();
    Object* levels = Make("Levels", nullptr);
    for (const LevelTableEntry& entry : table) {
        Object* holder = Make("Level" + std::to_string(entry.level), levels);
        g._ambulanceLevels.push_back(BuildLevel(entry, holder));
        // Only the shown City level runs, so only it gets traffic.
        if (entry.level == shown && entry.level < 10) city_traffic(holder, entry.level, entry.PatientPoint.position);
        // Done last, after the level's content and traffic are in place under the holder.
        holder->set_active(entry.level == shown);
    }
}

}  // namespace

// Assembles the level screen in dependency order. The manager is created first and kept disabled
// while its fields are filled. Cameras and canvases come before the robot and the stunt world,
// which take them as arguments or fields. The mode setup comes near the end because it refers to
// objects from the earlier steps, and captions come last, when the buttons have their final sizes.
void build_QN_GamePlay() {
    Object* manager = Make("GameManager", nullptr);
    Scene s{manager->add_component<KR_GameManager>(), manager->add_component<KR_Ui_Handler>(),
            Make("Canvas", nullptr)};
    KR_GameManager& g = *s.game;
    // Enabled by the scene setup in City and Jungle mode only.
    g.set_enabled(false);

    BuildLevels(g);
    BuildViews(s);
    BuildHud(s);
    BuildRobotControls(s);
    BuildSound(s);
    // Mode 3 is Stunt mode. BuildLevels reads the same stored value for itself, so both must keep
    // the same test.
    const bool stunt = engine::prefs::get_int(PrefKeys::Mode) == 3;
    BuildPanels(s, stunt);

    Object* flyObject = Make("flyController", nullptr);
    // Created before the driving controls, whose buttons and helper components keep a reference to
    // this controller.
    auto* fly = flyObject->add_component<VT_FlyingCarController>();
    g.flyController = fly;
    BuildDrivingControls(s, *fly);

    // The robot and the flying body wait hidden until play start, or the arrival at the
    // accident, shows them.
    g.Player = engine::instantiate("Player");
    // The Player template must carry both RobotController and CharacterController, since both are
    // required here. They are wired before the robot is hidden.
    g.Player->require_component<RobotController>().game = &g;
    g.Player->require_component<engine::CharacterController>().camera =
        g.PlayerCamera->get_component<engine::OrbitCamera>();
    g.Player->set_active(false);
    Object* flyingBody = engine::instantiate("FlyingAmbulance");
    fly->MianFlyingAmbulance = flyingBody;
    // Each child of Looks becomes one entry, in child order, so the order in the template sets the
    // index of each look. Without a Looks child the list stays empty.
    if (engine::Transform* looks = flyingBody->transform().find("Looks"))
        for (engine::Transform* look : looks->children()) fly->FlyingAmbulance.push_back(&look->object());
    flyingBody->set_active(false);
    // Only the template names are stored here and no vehicle is created. The order of
    // kAmbulanceTemplates sets the index of each vehicle.
    for (const std::string& ambulance : kAmbulanceTemplates) g.Vehicles.push_back({ambulance});
    g.AccidentCollider = {"AccidentCollider"};
    g.HospitalCollide = {"HospitalCollide"};
    g.WorkingCollider = {"WorkingCollider"};
    g.VlcCollider = {"VlcCollider"};

    Object* timer = BuildTimer(s, stunt);
    KR_Ui_Handler* panels = s.panels;
    // The handler copies the pointer to the panel component, because s itself does not outlive
    // this function.
    engine::Button* pause = Click("pauseBt", s.canvas, {850, 470}, [panels] { panels->GamePause(); });
    pause->rect.size = {120, 120};
    // Built in every mode, not only in Stunt mode, and then handed to the mode setup through
    // megaRampThings. The robot, its controls, both cameras and the pause button must exist before
    // this call.
    Object* stuntWorld = build_stunt_world({s.canvas, g.Player.get(), g.PlayerCanvas.get(), g.PlayerCamera.get(),
                                            g.VehicleCamera.get(), &pause->object()});
    // Receives references to both the stunt and the rescue parts. Levels is found by name, which
    // works because BuildLevels has already created it.
    auto* setup = manager->add_component<CheckForMode>();
    setup->megaRampThings = {stuntWorld};
    setup->managerScript = &g;
    setup->pauseBt = &pause->object();
    setup->timer = timer;
    // The rescue screen's own parts stay off the stunt screen.
    setup->cityJungle = {engine::find_object("Levels"), g.skipbutton, g.ParkingImage->object().ref(),
                         g.InstructionText->object().ref()};
    setup->rescueSky = engine::make_material("RescueSky", "Skybox/Procedural");
    setup->stuntSky = engine::make_material("StuntSky", "Skybox/Procedural");
    setup->stuntSky->set_color({0.55, 0.75, 1, 1});
    // Has to follow the pause button, whose size is changed to 120 by 120 above, so that its
    // caption gets the new size.
    CaptionButtons(s.canvas);
}

namespace {

// The scale is set on the object itself and would also stretch its children, which is why
// ShapeProp puts the shape on a separate Model child.
engine::MeshRenderer* Shape(Object* o, engine::Primitive primitive, engine::Color color,
                            engine::Vec3 scale) {
    auto* r = o->add_component<engine::MeshRenderer>(primitive);
    r->material().set_color(color);
    o->transform().set_local_scale(scale);
    return r;
}

// A prop stands on the ground at its point: its model is lifted by half its height (unit
// boxes are 1 high, unit cylinders and capsules 2).
Object* ShapeProp(const char* name, engine::Primitive primitive, engine::Color color,
                  engine::Vec3 scale) {
    // The root keeps its own scale and has its origin on the ground, so a level point can be used
    // as the prop's position without any correction.
    Object* o = engine::create_object(name);
    Object* model = engine::create_object("Model", o);
    Shape(model, primitive, color, scale);
    // A box with y scale 1.4 is 1.4 high and is lifted by 0.7. A capsule with y scale 0.9 is 1.8
    // high and is lifted by 0.9.
    const double height = primitive == engine::Primitive::box ? scale.y : 2 * scale.y;
    model->transform().set_local_position({0, height / 2, 0});
    return o;
}

// A fire: its particle effect, with the flames as child 0 that dies down first.
Object* Fire() {
    // Smoke is on the root and flames are on the child, so the two can be stopped separately. With
    // 40 puffs a second living 3 seconds, about 120 are in the air at once, against about 60
    // flames.
    Object* fire = engine::create_object("Fire");
    auto* smoke = fire->add_component<engine::ParticleSystem>();
    smoke->start_lifetime = 3;
    smoke->rate_over_time = 40;
    smoke->start_color = {0.3, 0.3, 0.3, 0.8};
    // Big, slow puffs above fast flames read as a fire from down the street.
    smoke->start_size = 2.2;
    smoke->start_speed = 2;
    // Must stay the first child created, since the flames are addressed as child 0.
    Object* flames = engine::create_object("Flames", fire);
    auto* flame = flames->add_component<engine::ParticleSystem>();
    flame->start_lifetime = 1;
    flame->rate_over_time = 60;
    flame->start_color = {1, 0.5, 0.1, 1};
    flame->start_size = 1.1;
    flame->start_speed = 2.5;
    return fire;
}

// The crashed car whose driver's door is pulled and cut open ("OpenDoor").
Object* CrashedCar() {
    Object* car = ShapeProp("CrashedCar", engine::Primitive::box, {0.6, 0.1, 0.1, 1}, {2, 1.4, 4.2});
    auto* animator = car->add_component<engine::Animator>();
    animator->add_parameter("OpenDoor", engine::ParameterKind::boolean);
    animator->add_state(0, {"Closed", 1, 1, true});
    animator->add_state(0, {"DoorOpen", 1.5, 1, false});
    // The only transition goes from Closed to DoorOpen, when OpenDoor is set. There is none back,
    // so clearing the parameter does not shut the door again.
    animator->add_transition(0, {"Closed", "DoorOpen", {{"OpenDoor"}}, false, 1});
    return car;
}

// Registers a factory for each prop under the name used to instantiate it, so the names must match
// the ones in the level table and in Route. A factory builds a new object on each call.
void RegisterProps() {
    const engine::Color white{1, 1, 1, 1};
    engine::register_template("Fire", Fire);
    engine::register_template("CrashedCar", CrashedCar);
    engine::register_template("CarWreck", [] {
        return ShapeProp("CarWreck", engine::Primitive::box, {0.3, 0.3, 0.35, 1}, {2, 1.2, 4});
    });
    engine::register_template("JammedDoor", [] {
        return ShapeProp("JammedDoor", engine::Primitive::box, {0.6, 0.1, 0.1, 1}, {0.1, 1, 1.2});
    });
    engine::register_template("CutDoor", [] {
        return ShapeProp("CutDoor", engine::Primitive::box, {0.5, 0.1, 0.1, 1}, {1.2, 0.1, 1});
    });
    // The colour is captured by value because the factory is called long after this function has
    // returned.
    engine::register_template("Bandage", [white] {
        return ShapeProp("Bandage", engine::Primitive::box, white, {0.25, 0.05, 0.25});
    });
    engine::register_template("Ranger", [] {
        return ShapeProp("Ranger", engine::Primitive::capsule, {0.3, 0.45, 0.2, 1}, {0.6, 0.9, 0.6});
    });
    engine::register_template("Barrier", [] {
        return ShapeProp("Barrier", engine::Primitive::box, {1, 0.8, 0, 1}, {3, 1, 0.2});
    });
    engine::register_template("Cone", [] {
        return ShapeProp("Cone", engine::Primitive::cylinder, {1, 0.4, 0, 1}, {0.4, 0.35, 0.4});
    });
    // Flat and twice as long as it is wide, with its length along z, the axis that look_at turns
    // towards the next point in Route.
    engine::register_template("RouteArrow", [] {
        return ShapeProp("RouteArrow", engine::Primitive::box, {0.1, 0.9, 0.3, 0.8}, {1, 0.05, 2});
    });
}

// A reading of the single instance `T::instance`, or nothing without one.
template <typename T, typename F>
void Watch(const std::string& name, F read) {
    // The instance is tested at each reading, so a watch can be registered before the gameplay
    // scene exists and gives an empty reading while it is not loaded.
    engine::watch_value(name, [read]() -> std::optional<std::string> {
        if (!T::instance) return std::nullopt;
        return engine::watch_text(read(*T::instance));
    });
}

void RegisterWatches() {
    Watch<KR_GameManager>("KR_GameManager.LevelCount", [](auto& g) { return g.LevelCount; });
    Watch<KR_GameManager>("KR_GameManager.WorkingCount",
                          [](auto& g) { return static_cast<int>(g.WorkingCount); });
    Watch<KR_GameManager>("KR_GameManager.VlcCount", [](auto& g) { return g.VlcCount; });
    Watch<KR_GameManager>("KR_GameManager.FireCount", [](auto& g) { return g.FireCount; });
    Watch<KR_GameManager>("KR_GameManager.InstrumentCount",
                          [](auto& g) { return g.InstrumentCount; });
    Watch<KR_GameManager>("KR_GameManager.PumpHeart", [](auto& g) { return g.PumpHeart; });
    Watch<KR_GameManager>("KR_GameManager.SprayingFire",
                          [](auto& g) { return g.SprayingFire; });
    Watch<KR_GameManager>("KR_GameManager.soundCounter",
                          [](auto& g) { return g.soundCounter; });
    Watch<KR_GameManager>("KR_GameManager.VehicleCount",
                          [](auto& g) { return g.VehicleCount; });
    // Reads the picture and not a counter, so it needs ParkingImage to be set whenever the manager
    // instance exists.
    Watch<KR_GameManager>("KR_GameManager.FillAmount",
                          [](auto& g) { return g.ParkingImage->fill_amount(); });
    Watch<TimerScript>("TimerScript.timeCount",
                       [](auto& t) { return static_cast<double>(t.timeCount); });
    // The clock value is static, so unlike the readings above it is available even without a
    // gameplay scene.
    engine::watch_value("LevelClock.TimeCount", [] {
        return std::optional<std::string>(engine::watch_text(LevelClock::TimeCount));
    });
}

}  // namespace

// Must run before the gameplay scene is built, because its levels instantiate these templates by
// name. The watches can be registered this early since they look up their instance only when read.
void register_gameplay_content() {
    RegisterProps();
    RegisterWatches();
    register_stunt_watches();
}

}  // namespace content
