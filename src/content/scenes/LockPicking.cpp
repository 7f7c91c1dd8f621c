/*
 * Fits the lock-pick game onto the inventory's item and sets a police officer and a patrolling
 * guard in the town. The item carries the controller, which is given the lock's animator, the
 * points of the pick, its whole and broken models and the sounds, and is handed to the inventory
 * once complete. The officer and the guard do not depend on the inventory and are added without it
 * too.
 */
#include "content/scenes/LockPicking.h"

#include "content/models/people/PoliceOfficer.h"
#include "content/models/props/HandItems.h"
#include "content/places/TownPlan.h"
#include "content/sounds/Things.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/core/KellHelper.h"
#include "game/player/LockpickController.h"
#include "game/player/PlayerInventory.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

/// Paints the door round the lock in the colour of the car being opened.
class DoorPaint final : public Behaviour {
public:
    Ref<LockpickController> controller;
    Ref<MeshRenderer> door;

private:
    // Forgets the last car, so the door is painted afresh even if the same car has changed colour
    // since.
    void OnEnable() override { painted = nullptr; }
    void OnUpdate() override {
        Car* car = controller ? controller->car.Get() : nullptr;
        // Null is also the starting value of painted, so two nulls do not count as done; otherwise
        // the door would not get its colour for an unknown car.
        if (!door || (painted == car && car)) return;
        painted = car;
        door->GetMaterial(props::lockDoorPaintSlot)
            .SetColor("_Color", car ? KellHelper::GetColorByHex(car->carData.currentColorHex) : unknownCar);
    }

    static constexpr Color unknownCar = Rgb(0xd0342c);
    // Only compared with the current car and not read through.
    Car* painted = nullptr;
};

/// The cylinder turns a quarter over when the lock gives.
const AnimatorController& LockMoves() {
    // The joint name must match the "cylinder" child of the lock node, which carries the animator.
    // No transition leads back from "open".
    static const AnimatorController controller{
        .joints = {"cylinder"},
        .states = {{"locked", Clip::Loop({{"cylinder", {{}, {.seconds = 1}}}})},
                   {"open",
                    Clip::Once({{"cylinder", {{}, {.seconds = .35f, .turn = {0, 0, -90}, .ease = Ease::OutBack}}}})}},
        .transitions = {{"locked", "open", {when::Fired("OpenLock")}, .02f}}};
    return controller;
}

Ref<Node> Shown(Node& parent, std::string name, SharedMesh mesh) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<MeshRenderer>(std::move(mesh)).castsShadow = false;
    return node;
}

/// The lock and the pick, in place of the item's resting model, close before the eyes and a little low.
void BuildLockPick(PlayerInventory& inventory, Node& item, UI_Manager& ui) {
    item.SetLocalPosition({.02f, -.07f, .36f}).SetLocalEuler({10, 0, 0});
    Node& model = item.At("model");
    // Only the renderer is switched off, as the lock hangs below this node and would vanish with
    // it.
    if (auto* old = model.Get<MeshRenderer>()) old->SetEnabled(false);

    Node& lock = model.AddChild("lock");
    const Ref<Node> door = Shown(lock, "door", props::LockSurround());
    Shown(lock, "cylinder", props::LockCylinder());
    Shown(lock, "wrench", props::TensionWrench());

    auto& controller = item.Add<LockpickController>();
    auto& paint = item.Add<DoorPaint>();
    paint.controller = controller;
    paint.door = *door->Get<MeshRenderer>();
    // Nothing else can be aimed at or used with the lock in the hands.
    auto& cover = item.Add<ViewCover>();
    cover.what = UI_Manager::Cover::Sights;
    cover.ui = ui;
    controller.lockAnim = lock.Add<Animator>(LockMoves());
    controller.inventory = inventory;
    // The points and the pick are children of the pivot, so they turn with it. The pick begins
    // where "pick rests" is.
    Node& pivot = lock.AddChild("pick pivot");
    controller.lockPickRotater = pivot;
    controller.waitLockPickPos = pivot.AddChild("pick waits", {.03f, -.05f, -.09f});
    controller.defaultLockPickPos = pivot.AddChild("pick rests", {0, 0, -.012f});
    controller.pressLockPickPos = pivot.AddChild("pick pressed", {0, 0, 0});
    Node& pick = pivot.AddChild("pick", {0, 0, -.012f});
    controller.lockPick = pick;
    controller.lockPickBody = Shown(pick, "whole", props::PickWhole());
    controller.lockPickRagdoll = {Shown(pick, "tip half", props::PickTipPiece()),
                                  Shown(pick, "grip half", props::PickGripPiece())};
    // The halves start hidden, which leaves the whole pick in sight.
    for (const Ref<Node>& piece : controller.lockPickRagdoll) piece->SetActive(false);
    controller.SetRotateValue(25);

    controller.source = item.Add<AudioSource>(Sound{.clip = sounds::LockScrape(), .volume = .6f, .loop = true});
    controller.openClip = sounds::LockOpens();
    controller.breakClip = sounds::PickSnaps();
    inventory.lockPick = controller;
}

/// A round of the car market's lot, in at its gate, along its rows and back.
void AddMarketGuard(Node& town) {
    // The corners are in the lot's own coordinates, 48 wide and 34 deep, and ToTown carries them
    // over. They share one name, so only their order as children tells them apart.
    Node& path = town.AddChild("guard round");
    const Vec3 corners[] = {{-24, 0, -4}, {24, 0, -4}, {24, 0, -38}, {-24, 0, -38}};
    for (const Vec3& corner : corners) path.AddChild("waypoint", plan::carMarket.ToTown(corner));
    AddGuard(town, path);
}

}  // namespace

void AddLockPicking(Node& root, Node& town, UI_Manager& ui) {
    // The list must reach past the lock pick's index: were that index 2, three entries would be
    // needed.
    if (PlayerInventory* inventory = root.GetInChildren<PlayerInventory>();
        inventory && static_cast<int>(inventory->inventoryList.size()) > PlayerInventory::LockPick)
        BuildLockPick(*inventory, *inventory->inventoryList[PlayerInventory::LockPick], ui);
    AddPoliceOfficer(town, plan::dealership.ToTown({-8, 0, 2}), plan::dealership.yaw);
    AddMarketGuard(town);
}

}  // namespace forecourt
