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

    Node& camera = bay->At("show car cam");
    camera.Add<VirtualCamera>().priority = 1;
    camera.SetActive(false);
    booth.showCarCam = camera;

    AddMaster(bay->At("master"), booth);
    AddTrigger(*bay, booth);
    AddSpray(*bay, booth);

    auto& panel = MountRuled(ui.GetNode(), PaintScreen);
    ui.Serve(EventManager::UIEvents().OpenPaintPanel, UI_Manager::State::Paint, panel);
}

}  // namespace forecourt
