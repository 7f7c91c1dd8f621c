#include "content/scenes/RepairShop.h"

#include <fmt/core.h>

#include "content/screens/RepairScreen.h"
#include "content/sounds/Workshop.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Widget.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "game/cars/CarTrigger.h"
#include "game/core/EventManager.h"
#include "game/core/Layers.h"
#include "game/core/SkillData.h"
#include "game/office/AreaInteracter.h"
#include "game/office/AreaManager.h"
#include "game/office/RepairArea.h"
#include "game/office/RepairDoor.h"
#include "game/office/RepairMainArea.h"
#include "game/office/RepairPanel.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

constexpr int liftCount = 2, decorativeSpots = 3;
/// Over the panels and the walker's view.
constexpr int showCarPriority = 20;

/// From beside the gate, high enough to see the car on the floor and up on the lift, and a little to its right so
/// that the panel at the right of the screen leaves it in sight.
void AimShowCarCam(Node& cam) {
    constexpr Vec3 from{1.9f, 1.7f, 6.6f}, towards{-1.5f, 1.5f, 0};
    constexpr float fieldOfView = 58;
    cam.SetLocalPose({from, LookRotation(towards - from)});
    auto& camera = cam.Add<VirtualCamera>();
    camera.priority = showCarPriority;
    camera.fieldOfView = fieldOfView;
    cam.SetActive(false);
}

/// What notices the car standing between the lift's posts.
void AddCarTrigger(Node& bay, CarAreaBase& area) {
    Node& volume = bay.AddChild("car trigger", Vec3(0, 1, 0)).SetLayer(layer::ignoreRays);
    volume.Add<Collider>(BoxShape{{3.2f, 2, 6}}).SetTrigger(true);
    area.carTrigger = volume.Add<CarTrigger>();
}

void AddMaster(Node& master, CarAreaBase& area) {
    constexpr float radius = .35f, height = 1.8f;
    master.SetLayer(layer::interaction);
    master.Add<Collider>(CapsuleShape{radius, height}, axis::up * (height / 2)).SetTrigger(true);
    master.Add<AreaInteracter>().area = area;
    area.employee = master;
}

/// Sparks fall from under the car where the mechanic works, and the motor and the tools are heard from the lift.
void AddLiftEffects(Node& platform, RepairArea& lift) {
    Node& spark = platform.AddChild("sparks", {.25f, .18f, 1.1f});
    spark.SetLocalEuler({70, 20, 0});
    lift.sparkEffect = spark.Add<ParticleEmitter>(ParticleStyle::Sparks());
    lift.startSound = platform.Add<AudioSource>(Sound{.clip = sounds::LiftMotor(), .spatialBlend = 1});
    lift.workSound = platform.Add<AudioSource>(
        Sound{.clip = sounds::MechanicAtWork(), .volume = .8f, .loop = true, .spatialBlend = 1});
}

RepairArea& AddLift(Node& bay) {
    auto& lift = bay.Add<RepairArea>();
    lift.carParent = bay.At("snap point");
    lift.showCarCam = bay.At("show car cam");
    AimShowCarCam(*lift.showCarCam);
    lift.liftParent = bay.At("lift platform");
    lift.workPos = bay.At("work spot");
    lift.idlePos = bay.At("idle spot");
    lift.speedSkill = &SkillData::Find("repairSpeed");
    lift.priceSkill = &SkillData::Find("repairPrice");
    Node& master = bay.At("master");
    AddMaster(master, lift);
    lift.anim = master.GetInChildren<Animator>();
    AddCarTrigger(bay, lift);
    AddLiftEffects(*lift.liftParent, lift);
    return lift;
}

void AddDecoration(Node& town) {
    auto& decoration = town.AddChild("workshop decoration").Add<AreaManager>();
    for (int spot = 0; spot < decorativeSpots; ++spot)
        if (Node* point = town.Find(fmt::format("decorative car spot {}", spot)))
            decoration.spawnPoints.emplace_back(*point);
}

}  // namespace

void AddRepairShop(Node& town, UI_Manager& ui) {
    Node* hall = town.Find("repair hall");
    if (!hall) return;
    auto& lifts = hall->Add<RepairMainArea>();
    for (int id = 0; id < liftCount; ++id)
        lifts.repairAreas.emplace_back(AddLift(hall->At(fmt::format("repair bay {}", id))));
    if (Node* door = hall->Find("repair store door")) door->Add<RepairDoor>();

    auto& panel = MountRuled(ui.GetNode(), RepairScreen);
    ui.Serve(EventManager::UIEvents().OpenRepairPanel, UI_Manager::State::Repair, panel);
    AddDecoration(town);
}

}  // namespace forecourt
