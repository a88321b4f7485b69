// Scene 3: the vehicle selection. Four ambulances (with the robot whose skin follows them) or
// twelve stunt cars on a turntable, the circling camera, the selection panel of each set with
// buy, select, browse and back, the low-cash notice and the two loading panels. Prices come
// from content/data/vehicles.json.
#include <string>

#include "content/scenes/AdHookPlacement.h"
#include "content/scenes/FrontendUi.h"
#include "content/scenes/VehicleModels.h"
#include "content/scenes/frontend_scenes.h"
#include "engine/core/world.h"
#include "engine/fx/camera.h"
#include "engine/fx/light.h"
#include "engine/fx/mesh_renderer.h"
#include "game/frontend/CheckForSelection.h"
#include "game/frontend/PlayerPrefManager.h"
#include "game/frontend/ShowTip.h"
#include "game/frontend/VT_Cars_Selection.h"
#include "game/frontend/VT_SelectionCam.h"
#include "game/frontend/VT_Stunts_CarSelection.h"
#include "game/frontend/VT_VehicleCamPos.h"
#include "game/frontend/VehicleTable.h"
#include "game/frontend/tweensadss.h"

namespace content {
namespace {

using namespace frontend_ui;

// The selection panel of one vehicle set; the two sets share the layout and the names.
void build_panel(VehicleSelection* s, engine::Object* root, const std::string& title) {
    // The handlers below capture s, which has to live as long as the buttons do. In both uses s is
    // a component of root and the buttons are root's children.
    text("Title", root, title, at(0, 440, 1000, 100), 56);
    s->cash = text("cash", root, "$ 0", at(760, 470, 320, 70), 44);
    text("PriceLabel", root, "Price", at(-120, -300, 200, 70), 44);
    s->CashRequired = text("CashRequired", root, "0", at(80, -300, 200, 70), 44);
    s->LockImage = &image("LockImage", root, "vehicle_lock", at(0, 0, 220, 220))->object();
    // Buy and Select take up the same rectangle, so only one of them should be on show at a time;
    // s keeps both objects to switch between them.
    s->CarsBuy = &button("CarsBuy", root, "Buy", at(0, -420, 340, 120), [s] { s->buy_Cars(); })->object();
    s->Selectbtn = &button("Selectbtn", root, "Select", at(0, -420, 340, 120), [s] { s->Cars_Selected(); })->object();
    button("NextModleBtn", root, ">", at(800, 0, 160, 160), [s] { s->NextModleBtn(); });
    button("PreviousModleBtn", root, "<", at(-800, 0, 160, 160), [s] { s->PreviousModleBtn(); });
    button("BackBt", root, "Back", at(-760, -440, 280, 110), [s] { s->BackBt(); });
    s->PurchasedText = &text("PurchasedText", root, "Purchased", at(0, 300, 600, 70))->object();
    s->PurchasedText->set_active(false);
    engine::Object* lowCash = &text("LowCashText", root, "Not enough coins! Complete levels to earn more.",
                                    at(0, 200, 1200, 80), 44)->object();
    lowCash->add_component<tweensadss>()->buttonTween = 3;
    lowCash->set_active(false);
    s->LowCashText = lowCash;

    engine::Object* adsPanel = panel("loadingPanalads", root, at(0, 0, 1920, 1080), false);
    text("LoadingText", adsPanel, "Loading...", at(0, 0, 600, 80), 48);
    s->loadingPanalads = adsPanel;
    // The ad hooks go on this panel alone; the other loading panel, built next, carries the
    // progress bar and the tip.
    place_vehicle_selection_ad_hooks(adsPanel);
    engine::Object* loadPanel = panel("loadingPanel", root, at(0, 0, 1920, 1080), false);
    text("LoadingText", loadPanel, "Loading...", at(0, -300, 600, 80), 48);
    s->loadingPanel = loadPanel;
    auto* bar = engine::create_object("load", loadPanel)->add_component<engine::Slider>();
    bar->rect = at(0, -400, 1200, 40);
    // The range leaves room above 10: a value of 10 fills 10/11 of the bar, about 91 per cent, and
    // a last step past it still fits.
    bar->min_value = 0;
    bar->max_value = 11;  // the fill stops once it passes 10
    s->load = bar;
    auto* tip = loadPanel->add_component<ShowTip>();
    tip->text = text("text", loadPanel, "", at(0, -480, 1500, 60));
}

// Makes an empty object that serves as a camera pose. It is turned towards (0, 1, 0), the same
// point as CamTarget in the scene builder, so a change to one needs the same change to the other.
engine::Object* camera_pose(const char* name, engine::Vec3 position) {
    engine::Object* pose = engine::create_object(name);
    pose->transform().set_position(position);
    pose->transform().look_at(engine::Vec3{0, 1, 0});
    return pose;
}

}  // namespace

// Builds both vehicle sets at once, with the models of each under a hidden group, and at the end
// gives CheckForSelection the objects that belong to each set. Both price lists come from the one
// table loaded at the start.
void build_QN_VehicleSelection() {
    register_frontend_watches();
    const VehicleTable table = VehicleTable::LoadShipped();
    click_sound();
    engine::create_object("PlayerPrefManager")->add_component<PlayerPrefManager>();

    engine::Object* light = engine::create_object("Directional Light");
    light->add_component<engine::Light>()->type = engine::LightType::directional;
    light->transform().set_euler_angles({50, -30, 0});
    engine::Object* turntable = engine::create_object("Turntable");
    turntable->add_component<engine::MeshRenderer>(engine::Primitive::cylinder)->material().set_color({0.3, 0.3, 0.35, 1});
    turntable->transform().set_local_scale({9, 0.05, 9});
    // The circling camera turns its attention to this point, one unit above the middle of the
    // turntable, where the models stand.
    engine::Object* target = engine::create_object("CamTarget");
    target->transform().set_position({0, 1, 0});

    engine::Object* cam = engine::create_object("Main Camera");
    cam->add_component<engine::Camera>();
    cam->add_component<VT_SelectionCam>()->target = target;

    engine::Object* canvas = engine::create_object("Canvas");
    auto* checks = engine::create_object("CheckForSelection")->add_component<CheckForSelection>();

    // Ambulances, the robot and their panel.
    engine::Object* ambulances = engine::create_object("Ambulances");
    // The group is hidden before its component is added, so the component is never on an active
    // object while cam and camPos are still unset. The stunt cars below follow the same order.
    ambulances->set_active(false);
    auto* ambulancePose = ambulances->add_component<VT_VehicleCamPos>();
    ambulancePose->cam = cam;
    ambulancePose->camPos = camera_pose("AmbulanceCamPos", {-6, 3.5, 7});
    // The robot's parts and the selection component are given these same two materials, so a
    // texture that the selection sets on them appears on the robot.
    auto bodyMat = engine::make_material("RobotBody");
    auto headMat = engine::make_material("RobotHead");
    engine::Object* robot = vehicle_models::robot(engine::create_object("RobotStand"), bodyMat, headMat);
    // The robot's builder does not hide it, so its stand is hidden instead. The stand is also what
    // CheckForSelection receives, which leaves the robot itself untouched.
    robot->transform().parent()->object().set_active(false);

    engine::Object* ambulanceUi = panel("AmbulanceSelection", canvas, at(0, 0, 1920, 1080), false);
    auto* cars = ambulanceUi->add_component<VT_Cars_Selection>();
    // One index ties everything together: ambulance 2 goes with robot_body_2, robot_head_2 and the
    // price at index 2. The models are hidden one by one as well as through their group, so a
    // vehicle is seen only when both it and the group are on.
    for (int i = 0; i < VehicleTable::AmbulanceCount; ++i) {
        cars->Cars_Model.push_back(vehicle_models::ambulance(i, ambulances));
        cars->bodyTextures.push_back("robot_body_" + std::to_string(i));
        cars->headTextures.push_back("robot_head_" + std::to_string(i));
    }
    cars->prices = VehicleTable::Prices(table.ambulances);
    cars->bodyMat = bodyMat;
    cars->headMat = headMat;
    build_panel(cars, ambulanceUi, "Choose your ambulance");

    // Stunt cars and their panel.
    engine::Object* stuntCars = engine::create_object("StuntCars");
    stuntCars->set_active(false);
    auto* stuntPose = stuntCars->add_component<VT_VehicleCamPos>();
    stuntPose->cam = cam;
    stuntPose->camPos = camera_pose("StuntCamPos", {-5, 2.5, 6});
    engine::Object* stuntUi = panel("StuntCarSelection", canvas, at(0, 0, 1920, 1080), false);
    auto* stunts = stuntUi->add_component<VT_Stunts_CarSelection>();
    for (int i = 0; i < VehicleTable::StuntCarCount; ++i)
        stunts->Cars_Model.push_back(vehicle_models::stunt_car(i, stuntCars));
    // Prices are matched to models by position, so the stunt cars in the table must be in the
    // order of the numbers given to stunt_car.
    stunts->prices = VehicleTable::Prices(table.stunt_cars);
    build_panel(stunts, stuntUi, "Choose your stunt car");

    // The robot's stand is listed with the ambulances only, since its skin follows them; the stunt
    // set consists of just its panel and its cars.
    checks->ambulanceThings = {ambulanceUi, ambulances, robot->transform().parent()->object().ref()};
    checks->carsThings = {stuntUi, stuntCars};
}

}  // namespace content
