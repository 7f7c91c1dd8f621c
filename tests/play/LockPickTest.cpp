#include <gtest/gtest.h>

#include "content/models/props/HandItems.h"
#include "content/places/TownPlan.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/devtools/DeveloperSettings.h"
#include "game/player/LockpickController.h"
#include "game/player/PlayerInventory.h"
#include "game/town/Police.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr const char* carName = "Honrda Viciv";

PlayerInventory& Inventory() { return *EventManager::PlayerEvents().Inventory(); }
LockpickController& Pick() { return *Inventory().lockPick; }

/// Points out from the keyhole at that angle on the screen, counterclockwise from the right.
void PointAround(Robot& player, float degrees) {
    const Node& eye = Camera::Main()->GetNode();
    const float turn = glm::radians(degrees);
    constexpr float reach = .06f;
    player.PointAt(Pick().lockPickRotater->Position() +
                   (eye.Right() * std::cos(turn) + eye.Up() * std::sin(turn)) * reach);
}

enum class Felt { Nothing, Give, Opened, Broke };

/// Presses the pick in and holds it while the lock gives, or for so long.
Felt TryAt(Robot& player, float degrees, float patience) {
    PointAround(player, degrees);
    player.Wait(.3f);
    player.Hold("<Mouse>/leftButton");
    bool felt = false;
    for (float held = 0; held < patience + .5f && !Pick().lockPickRagdoll[0]->IsActiveSelf();
         held += Robot::frameSeconds) {
        player.Frame();
        felt = felt || Pick().isFoundRight;
        if (!Pick().isController) break;
        if (held > patience && !felt) break;
    }
    player.Release("<Mouse>/leftButton");
    const bool opened = !Pick().isController && Pick().lockPickBody->IsActiveSelf();
    const bool broke = !Pick().lockPickBody->IsActiveSelf();
    player.WaitUntil(
        "a pick ready",
        [&] { return opened || Pick().isController || Inventory().currentItemID != PlayerInventory::LockPick; }, 3);
    return opened ? Felt::Opened : broke ? Felt::Broke : felt ? Felt::Give : Felt::Nothing;
}

/// Round the keyhole in steps until the lock gives, then holds it there; a snapped pick starts it over.
bool PickTheLock(Robot& player) {
    for (int picks = 0; picks < 6; ++picks) {
        Felt felt = Felt::Nothing;
        float degrees = 0;
        for (; degrees < 360 && felt == Felt::Nothing; degrees += 20) felt = TryAt(player, degrees, .25f);
        if (felt == Felt::Give) felt = TryAt(player, degrees - 20, 5);
        if (felt == Felt::Opened) return true;
    }
    return false;
}

}  // namespace

TEST(Play, LockPick) {
    Robot player(
        SavedGame().At(plan::InOffice({-12, 0, 12})).OwnedCar(carName, plan::InOffice({-15, 0, 16}), plan::south),
        Robot::AtStartScreen);
    Install(std::make_unique<DeveloperSettings>(DeveloperSettings{.developerTools = true}));
    player.ContinueGame();

    player.LookAt(plan::InOffice({-15, .9f, 16}));
    player.TapKey("f1");
    player.Press("give lock picks");
    EXPECT_EQ(Inventory().lockPickCount, 5);
    player.Press("pick lock");
    player.WaitUntil("the pick in the lock",
                     [] { return Inventory().currentItemID == PlayerInventory::LockPick && Pick().isController; });
    EXPECT_EQ(Pick().car->carData.GetName(), carName);
    // The door round the lock is the car's own, and with the lock in the hands nothing else can be aimed at.
    const MeshRenderer& door = *Pick().GetNode().Find("door")->Get<MeshRenderer>();
    EXPECT_EQ(door.Materials()[props::lockDoorPaintSlot].color,
              KellHelper::GetColorByHex(Pick().car->carData.currentColorHex));
    EXPECT_FALSE(player.Shows("cross-hair") || player.Shows("prompt"));

    // A first long press, as one does before knowing better, wears the pick through unless it found the spot.
    const bool openedAtOnce = TryAt(player, 90, 5) == Felt::Opened;
    ASSERT_TRUE(openedAtOnce || PickTheLock(player));
    EXPECT_LT(Inventory().lockPickCount, 5) << "no pick was broken on the way";
    EXPECT_EQ(Pick().lockAnim->StateName(), "open");
    player.WaitUntil("empty hands", [] { return Inventory().currentItemID == PlayerInventory::Empty; });
    EXPECT_TRUE(player.Shows("cross-hair"));

    // The officer comes about the car and brings the paper.
    player.TapKey("f1");
    player.Press("call police");
    player.TapKey("f1");
    Police& officer = *Scenes::Find<Police>();
    ASSERT_TRUE(officer.GetNode().IsActive());
    player.Use("police officer");
    player.WaitUntil("the paper", [] { return Inventory().currentPaper->IsActiveSelf(); });
    EXPECT_NE(Inventory().paperText->GetText().find(carName), std::string::npos);
    player.WaitUntil("the officer gone", [&] { return !officer.GetNode().IsActiveSelf(); }, 4);
}

}  // namespace forecourt
