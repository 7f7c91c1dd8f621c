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
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

/// Default, racing and drift wheel kits; ABS, TCS and ESP; turbo and nitrous.
constexpr std::array<float, TuningArea::kitsForSale.size()> kitPrices{150, 900, 750, 400, 450, 550, 1'800, 1'500};
/// By wheel design; the plain first design costs least.
const std::vector<float> wheelPrices{120, 220, 260, 320, 360, 420, 480, 560};

/// Above the walker's eyes, below the cameras of a talk.
constexpr int bayCameraPriority = 10;

/// The car's camera stands off its right front corner and looks past it, so that the car stands clear of the panel.
void FrameTheCar(Node& eye) {
    constexpr Vec3 from{-2.6f, 1.9f, -5.2f}, towards{1.1f, .55f, .2f};
    eye.SetLocalPose({from, LookRotation(towards - from)});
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
    FrameTheCar(*bay.showCarCam);
    AddCamera(*bay.showCarCam);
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
