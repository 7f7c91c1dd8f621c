/*
 * Sets up two separate ways of washing a car: the bay with its gantry, and the sponge and pressure
 * washer carried by the player. For the bay, a WashArea is added and then filled with its trigger,
 * attendant, camera, brushes, foam and sound, and its panel is tied to an event. For the hand
 * tools, cleaning components are added to items the inventory already holds, and their controls go
 * on the game panel. Both need the interface; either can be absent without stopping the other.
 */
#include "content/scenes/WashShop.h"

#include "content/screens/WashScreen.h"
#include "content/sounds/Washing.h"
#include "engine/animation/Animator.h"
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
#include "game/office/WashArea.h"
#include "game/office/WashPanel.h"
#include "game/player/HandCleaner.h"
#include "game/player/PlayerInventory.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

constexpr int washCameraPriority = 25;
/// The room a car takes in the bay, between the gantry's posts.
constexpr Vec3 bayRoom{3.4f, 2.4f, 6.2f};
/// A turn of the side brushes, and of the roller, in seconds.
constexpr float brushTurn = .7f, rollerTurn = 1.1f;

using Key = Clip::Key;

/// Its joints turn about their own up axes while "Work" is on, each by so many whole turns a loop.
AnimatorController Spinning(std::vector<std::pair<std::string, float>> joints, float seconds) {
    AnimatorController spinning;
    std::vector<Clip::Track> tracks;
    for (const auto& [joint, turns] : joints) {
        spinning.joints.push_back(joint);
        // Linear easing at both keys keeps the speed even across the seam of the loop. Whole turns
        // matter for the same reason: 1 ends at 360, the pose it began with, while .5 would end at
        // 180 and jump back. A negative count turns the other way.
        tracks.push_back(
            {joint,
             {Key{.ease = Ease::Linear}, Key{.seconds = seconds, .turn = {0, 360 * turns, 0}, .ease = Ease::Linear}}});
    }
    spinning.states = {{"still"}, {"spin", Clip::Loop(std::move(tracks))}};
    // The "Work" flag alone drives both changes, so the joints rest until it is set and return to
    // rest once it is cleared.
    spinning.transitions = {{"still", "spin", {when::On("Work")}, .4f}, {"spin", "still", {when::Off("Work")}, .8f}};
    spinning.posing = AnimatorController::Posing::WhenSeen;
    return spinning;
}

// Built on the first call and kept until the program ends, so the reference given to an Animator
// stays good and further bays would share it.
const AnimatorController& SideBrushes() {
    // They turn against each other, as a car goes in between.
    static const AnimatorController brushes = Spinning({{"brush 0", 1}, {"brush 1", -1}}, brushTurn);
    return brushes;
}

// Separate from the side brushes because it turns at its own pace, 1.1 seconds against .7, and its
// animator sits on the gantry's "roller" node.
const AnimatorController& Roller() {
    static const AnimatorController roller = Spinning({{"brush 2", 1}}, rollerTurn);
    return roller;
}

/// Lather pours from the roller over the whole width of the car and runs down its sides.
ParticleStyle PouringFoam() {
    // Starts from the common foam and overrides what differs. The source is 2.6 wide, within the
    // 3.4 the bay leaves for a car.
    ParticleStyle foam = ParticleStyle::Foam();
    foam.rate = 220;
    foam.lifetime = 1.8f;
    foam.speed = .4f;
    foam.spread = 30;
    foam.area = {2.6f, .1f, .5f};
    foam.gravity = 1.6f;
    foam.startSize = .07f;
    foam.endSize = .2f;
    return foam;
}

// A small patch for the sponge: a cube of .18 and 60 particles a second, against the roller's 220.
ParticleStyle Lather() {
    ParticleStyle lather = ParticleStyle::Foam();
    lather.rate = 60;
    lather.area = Vec3(.18f);
    lather.startSize = .05f;
    lather.endSize = .14f;
    return lather;
}

void WireBay(Node& bay, WashArea& wash) {
    wash.carParent = bay.Find("snap point");
    wash.speedSkill = &SkillData::Find("washSpeed");
    wash.priceSkill = &SkillData::Find("washPrice");

    // Raised by half the room's height, 1.2, so that the box stands on the floor and reaches 2.4.
    Node& volume = bay.AddChild("car trigger", Vec3(0, bayRoom.y / 2, 0)).SetLayer(layer::ignoreRays);
    volume.Add<Collider>(BoxShape{bayRoom}).SetTrigger(true);
    auto& trigger = volume.Add<CarTrigger>();
    trigger.areaID = static_cast<int>(CarAreaBase::AreaID::Wash);
    wash.carTrigger = trigger;

    Node& master = bay.At("master");
    master.SetLayer(layer::people);
    master.Add<Collider>(CapsuleShape{.35f, 1.8f}, axis::up * .9f).SetTrigger(true);
    master.Add<AreaInteracter>().area = wash;
    wash.employee = master;

    Node& cam = bay.At("show car cam");
    auto& lens = cam.Add<VirtualCamera>();
    lens.priority = washCameraPriority;
    lens.fieldOfView = 50;
    cam.SetActive(false);
    wash.showCarCam = cam;

    Node& gantry = bay.At("wash gantry");
    wash.rotateObject1 = gantry.Add<Animator>(SideBrushes());
    wash.rotateObject2 = gantry.At("roller").Add<Animator>(Roller());
    // At 2.45 the foam starts just above the room left for the car, and the quarter turn about x
    // points it downwards.
    Node& foam = gantry.AddChild("foam", Vec3(0, 2.45f, 0));
    foam.SetLocalEuler({90, 0, 0});
    wash.foamParticle = foam.Add<ParticleEmitter>(PouringFoam());
    wash.workSound = bay.Add<AudioSource>(
        Sound{.clip = sounds::WashBrushes(), .loop = true, .spatialBlend = 1, .minDistance = 4, .maxDistance = 30});
}

/// Each tool's effect stands in the world: the lather on the panel rubbed, the jet from the lance to what it meets.
void WireTool(Node& root, Node& item, HandCleaner& tool, const char* effect, const ParticleStyle& style,
              AudioClipPtr sound) {
    tool.anim = item.Get<Animator>();
    tool.speedSkill = &SkillData::Find("washer");
    // Placed under root, so the effect is not carried about with the item in the hand; the sound
    // below does belong to the item.
    tool.particle = root.AddChild(effect).Add<ParticleEmitter>(style);
    tool.source = item.Add<AudioSource>(Sound{.clip = std::move(sound), .volume = .6f, .loop = true});
}

}  // namespace

void AddWashShop(Node& root) {
    UI_Manager* interface = root.GetInChildren<UI_Manager>();
    if (!interface) return;
    UI_Manager& ui = *interface;
    if (Node* bay = root.Find("wash bay")) {
        auto& wash = bay->Add<WashArea>();
        WireBay(*bay, wash);
        auto& panel = MountRuled(ui.GetNode(), WashScreen);
        ui.Serve(EventManager::UIEvents().OpenWashPanel, UI_Manager::State::Wash, panel);
    }

    PlayerInventory* inventory = root.GetInChildren<PlayerInventory>();
    // Checked before either tool is touched, so the tools are set up together or not at all. The
    // bay wired above keeps working either way.
    if (!inventory || !ui.gamePanel) return;
    // The inventory must already hold both items at these indices when this runs.
    Node& spongeItem = *inventory->inventoryList[PlayerInventory::Sponge];
    Node& washerItem = *inventory->inventoryList[PlayerInventory::CarWashMachine];
    auto& sponge = spongeItem.Add<SpongeHand>();
    auto& washer = washerItem.Add<WashMachine>();
    WireTool(root, spongeItem, sponge, "sponge lather", Lather(), sounds::Scrubbing());
    WireTool(root, washerItem, washer, "washer jet", ParticleStyle::Spray(), sounds::PressureJet());
    // Comes after both components exist, since the controls are given references to them.
    Mount(ui.gamePanel->GetNode(), HandWashControls(ui, sponge, washer));
}

}  // namespace forecourt
