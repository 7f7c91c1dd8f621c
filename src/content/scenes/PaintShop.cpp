#include "content/scenes/PaintShop.h"

#include "content/models/Palette.h"
#include "content/screens/PaintScreen.h"
#include "content/sounds/Things.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "game/cars/CarTrigger.h"
#include "game/core/EventManager.h"
#include "game/core/Layers.h"
#include "game/core/SkillData.h"
#include "game/office/AreaInteracter.h"
#include "game/office/PaintArea.h"
#include "game/office/PaintPanel.h"
#include "game/player/OrbitDrag.h"
#include "game/player/TPS_Cam.h"
#include "game/ui/UIEvents.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

/// The car stands inside it with room to spare, and a car queued behind it at the gate stays out.
constexpr Vec3 triggerSize{3.4f, 2, 5.6f};
constexpr float sprayHeight = 2.7f;

/// A mist that falls over the whole car from the booth's ceiling, in the colour of the job.
ParticleStyle PaintMist() {
    return {.rate = 260,
            .duration = 2.4f,
            .lifetime = 1.2f,
            .speed = 3.2f,
            .spread = 12,
            .area = {2.2f, 4.4f, .05f},
            .gravity = 2,
            .drag = 1.2f,
            .startSize = .05f,
            .endSize = .34f,
            .softness = 1};
}

void AddMaster(Node& master, PaintArea& booth) {
    master.SetLayer(layer::people);
    master.Add<Collider>(CylinderShape{.45f, 1.8f}, Vec3(0, .9f, 0));
    master.Add<AreaInteracter>().area = booth;
}

void AddTrigger(Node& bay, PaintArea& booth) {
    Node& volume = bay.AddChild("paint trigger", Vec3(0, triggerSize.y / 2, 0));
    volume.SetLayer(layer::ignoreRays);
    volume.Add<Collider>(BoxShape{triggerSize}).SetTrigger(true);
    auto& trigger = volume.Add<CarTrigger>();
    trigger.areaID = static_cast<int>(CarAreaBase::AreaID::Paint);
    booth.carTrigger = trigger;
}

void AddSpray(Node& bay, PaintArea& booth) {
    Node& nozzles = bay.AddChild("paint spray", Vec3(0, sprayHeight, 0));
    nozzles.SetLocalRotation(Euler({90, 0, 0}));
    booth.paintParticle = nozzles.Add<ParticleEmitter>(PaintMist());
    booth.workSound = nozzles.Add<AudioSource>(Sound{.clip = sounds::PaintSpray(), .spatialBlend = 1});
}

/// While the panel is open the player turns round the car to judge the paint, and draws the view in to look closer.
/// Untouched, the view is the booth's own framing: the orbit turns about the point on its line of sight nearest the
/// car's middle, and zooms out no further than the framing.
Node& AddShowCarOrbit(Node& bay) {
    constexpr Vec3 carMiddle{0, .8f, 0};
    constexpr float nearest = 3.2f;
    /// The booth's walls and ceiling, and the gate's line, with room for the lens.
    constexpr Vec3 roomLow{-3.85f, .4f, -5.35f}, roomHigh{3.85f, 4.1f, 5.65f};
    Node& eye = bay.At("show car cam");
    eye.Add<VirtualCamera>().priority = 1;
    const Vec3 from = eye.LocalPosition(), looking = eye.LocalRotation() * axis::forward;
    const float distance = glm::dot(carMiddle - from, looking);
    Node& pivot = bay.AddChild("show car orbit", from + looking * distance);
    pivot.SetLocalRotation(eye.LocalRotation());
    eye.SetParent(pivot, Node::Keep::LocalPose);
    eye.SetLocalPose({{0, 0, -distance}, Quat(1, 0, 0, 0)});

    pivot.SetActive(false);
    auto& orbit = pivot.Add<TPS_Cam>();
    orbit.defRotation = ToEuler(pivot.LocalRotation());
    orbit.defZoom = distance;
    orbit.zoomLimit = {-distance, -nearest};
    orbit.xLimit = {4, 55};
    orbit.zoomCam = eye;
    // It turns only while dragged, which the drag sees to; a pad's shoulders turn it without a press.
    orbit.useInput = false;
    auto& drag = pivot.Add<OrbitDrag>();
    drag.orbit = orbit;
    drag.room = {roomLow, roomHigh};
    return pivot;
}

}  // namespace

void AddPaintShop(Node& root, UI_Manager& ui) {
    Node* bay = root.Find("paint bay");
    if (!bay) return;
    auto& booth = bay->Add<PaintArea>();
    booth.carParent = bay->At("snap point");
    booth.employee = bay->At("master");
    booth.priceSkill = &SkillData::Find("paintPrice");
    booth.colors.colors.assign(palette::paints.begin(), palette::paints.end());
    booth.colors.colors.push_back(Rgb(0x2b2f36));

    booth.showCarCam = AddShowCarOrbit(*bay);

    AddMaster(bay->At("master"), booth);
    AddTrigger(*bay, booth);
    AddSpray(*bay, booth);

    auto& panel = MountRuled(ui.GetNode(), PaintScreen);
    ui.Serve(EventManager::UIEvents().OpenPaintPanel, UI_Manager::State::Paint, panel);
}

}  // namespace forecourt
