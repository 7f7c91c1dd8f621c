#include "content/scenes/TuningShop.h"

#include "content/models/cars/CarPlate.h"
#include "content/screens/TuningScreen.h"
#include "content/sounds/ImpactWrench.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Widget.h"
#include "engine/physics/Collider.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "game/cars/CarNumberPlate.h"
#include "game/cars/CarTrigger.h"
#include "game/core/EventManager.h"
#include "game/core/Layers.h"
#include "game/core/SkillData.h"
#include "game/office/AreaInteracter.h"
#include "game/office/TuningArea.h"
#include "game/office/TuningPanel.h"
#include "game/player/CameraController.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

/// Default, racing and drift wheel kits; ABS, TCS and ESP; turbo and nitrous.
constexpr std::array<float, TuningArea::kitsForSale.size()> kitPrices{150, 900, 750, 400, 450, 550, 1'800, 1'500};
/// By wheel design; the plain first design costs least.
const std::vector<float> wheelPrices{120, 220, 260, 320, 360, 420, 480, 560};

/// Above the walker's eyes, below the cameras of a talk.
constexpr int bayCameraPriority = 10;

/// The bay camera's lens looks this far to the right of the way its node faces, so that what the orbit turns round
/// stands clear of the panel at the screen's right; the fixed views turn as far back.
constexpr float lensTurn = 15;

/// The car's camera stands off its right front corner and looks past it, so that the car stands clear of the panel.
Pose FrameTheCar() {
    constexpr Vec3 from{-2.6f, 1.9f, -5.2f}, towards{1.1f, .55f, .2f};
    return {from, LookRotation(towards - from)};
}

/// A view from `from` of `subject`, looking that far to its right so that it stands clear of the panel.
Pose LookPast(Vec3 from, Vec3 subject, float shift) {
    const Vec3 towards = subject - from;
    return {from, LookRotation(towards + glm::normalize(glm::cross(axis::up, towards)) * shift)};
}

/// The views that the panel's camera button steps through: the panel's framing, the car from behind, each right-hand
/// wheel close up, then the car turned round with the right mouse button and drawn in with the wheel. The car stands
/// nose inwards, so its front is towards the back wall and its right is at negative x.
void AddViews(Node& bay, Node& eye) {
    constexpr Vec3 carMiddle{0, .7f, 0}, frontWheel{-.8f, .35f, -1.35f}, rearWheel{-.8f, .35f, 1.4f};
    auto& views = eye.Add<CameraController>();
    views.CamType = CameraController::FrontFixed;
    const auto point = [&bay](std::string name, const Pose& pose) {
        Node& view = bay.AddChild(std::move(name));
        view.SetLocalPose({pose.position, pose.rotation * Yaw(-lensTurn)});
        return Ref<Node>(view);
    };
    views.FixCamPointFront = point("front view", FrameTheCar());
    views.FixCamPointRear = point("rear view", LookPast({2.5f, 1.8f, 4.6f}, carMiddle, 1.2f));
    views.FixCamPointWheelFront = point("front wheel view", LookPast({-2.5f, .75f, -3}, frontWheel, .45f));
    views.FixCamPointWheelRear = point("rear wheel view", LookPast({-2.6f, .75f, 3.1f}, rearWheel, .45f));
    views.target = bay.AddChild("car middle", carMiddle);
    eye.SetPose(views.FixCamPointFront->GetPose());
    // The orbit starts as the framing faces, and stays clear of the hall's walls and the car's ends.
    views.rotX = bay.EulerAngles().y + 34;
    views.rotY = 18;
    views.MinDistance = 3.4f;
    views.MaxDistance = views.DistanceCam = views.DistanceCam1 = 4.3f;

    auto& switcher = eye.Add<CameraModeSwitch>();
    switcher.controller = views;
    using Mode = CameraController::Mode;
    switcher.modes = {Mode::FrontFixed, Mode::RearFixed, Mode::FrontWheel, Mode::RearWheel, Mode::Free};
}

void AddCamera(Node& eye) {
    auto& camera = eye.Add<VirtualCamera>();
    camera.priority = bayCameraPriority;
    camera.fieldOfView = 50;
    eye.SetActive(false);
}

/// The volume over the bay's floor that notices the car standing there.
void AddCarTrigger(TuningArea& bay, Node& bayNode) {
    constexpr Vec3 size{3.2f, 2, 5.4f};
    Node& volume = bayNode.AddChild("car trigger", axis::up * (size.y / 2));
    volume.SetLayer(layer::ignoreRays);
    volume.Add<Collider>(BoxShape{size}).SetTrigger(true);
    auto& trigger = volume.Add<CarTrigger>();
    trigger.areaID = static_cast<int>(CarAreaBase::AreaID::Tuning);
    bay.carTrigger = trigger;
}

void AddMaster(TuningArea& bay, Node& master) {
    constexpr float radius = .35f, height = 1.8f;
    master.SetLayer(layer::people);
    master.Add<Collider>(CapsuleShape{radius, height}, axis::up * (height / 2));
    master.Add<AreaInteracter>().area = bay;
    bay.employee = master;
}

void AddDisplayPlate(TuningArea& bay, Node& bayNode) {
    Node& shown = bayNode.At("display plate");
    auto& plate = shown.Add<CarNumberPlate>();
    plate.draw = [node = Ref<Node>(shown)](std::string_view text, int style) {
        if (node) SetPlate(*node, text, style);
    };
    bay.plate = plate;
    shown.SetActive(false);
    bay.plateCam = bayNode.At("plate cam");
    AddCamera(*bay.plateCam);
}

}  // namespace

void AddTuningShop(Node& root) {
    Node* bayNode = root.Find("tuning bay");
    UI_Manager* ui = root.GetInChildren<UI_Manager>();
    if (!bayNode || !ui) return;
    auto& bay = bayNode->Add<TuningArea>();
    bay.carParent = bayNode->At("snap point");
    bay.showCarCam = bayNode->At("show car cam");
    Node& lens = bay.showCarCam->AddChild("lens");
    lens.SetLocalRotation(Yaw(lensTurn));
    AddCamera(lens);
    lens.SetActive(true);
    bay.showCarCam->SetActive(false);
    AddViews(*bayNode, *bay.showCarCam);
    AddCarTrigger(bay, *bayNode);
    AddMaster(bay, bayNode->At("master"));
    AddDisplayPlate(bay, *bayNode);
    bay.kitSound = bayNode->Add<AudioSource>(Sound{.clip = sounds::KitFitted(), .spatialBlend = 1});
    bay.priceSkill = &SkillData::Find("tuningPrice");
    bay.kitPrices = kitPrices;
    bay.wheelPrices = wheelPrices;

    auto& panel = MountRuled(ui->GetNode(), TuningScreen);
    ui->Serve(EventManager::UIEvents().OpenTuningPanel, UI_Manager::State::Tuning, panel);
}

}  // namespace forecourt
