/*
 * Exercises placing, moving and destroying building parts through the placer's modes. A test aims
 * at a point, lets a frame or Confirm take up the aim, and reads the preview, its tint and the
 * registry. In PLACE the preview snaps to the grid or to a socket and Confirm sets it down; in
 * EDIT Confirm picks up a placed part as the preview; in DESTROY it removes the aimed part.
 * Listeners follow along through the placing and destroying events of the registry, and canPick,
 * canDestroy and buildArea can refuse.
 */
#include "Plot.h"

namespace forecourt {
namespace {

using Placing = Plot;

TEST_F(Placing, AModeChangeKeepsTheOldModeAsThePreviousOneAndClearsThePreviewOnlyWhenAsked) {
    std::vector<BuildMode> heard;
    placer->modeChanged.Add([&](BuildMode mode) { heard.push_back(mode); });
    int previewsGone = 0;
    registry->destroying.Add([&](BuildingPart& part) { previewsGone += part.state == PartState::Preview; });

    PreviewAt("floor", {0, 0, 0});
    // The preview survives this change because clearPreview is false; the change to EDIT leaves
    // the argument out and clears it. The PLACE that is heard first comes from PreviewAt.
    placer->ChangeMode(BuildMode::DESTROY, /*clearPreview=*/false);
    EXPECT_TRUE(placer->HasPreview());
    placer->ChangeMode(BuildMode::EDIT);
    EXPECT_FALSE(placer->HasPreview());
    EXPECT_EQ(previewsGone, 1);
    EXPECT_EQ(placer->CurrentMode(), BuildMode::EDIT);
    EXPECT_EQ(placer->PreviousMode(), BuildMode::DESTROY);
    EXPECT_EQ(heard, (std::vector{BuildMode::PLACE, BuildMode::DESTROY, BuildMode::EDIT}));
}

TEST_F(Placing, APreviewIsMadeThroughTheRegistryOutOfTheWayOfRaysAndIsNotCountedAsPlaced) {
    std::vector<PartState> placings;
    registry->placing.Add([&](BuildingPart& part) { placings.push_back(part.state); });
    const PartKind* chosen = nullptr;
    placer->selectedPartChanged.Add([&](const PartKind& kind) { chosen = &kind; });

    const Ref<BuildingPart> preview(&PreviewAt("floor", {0, 0, 0}));
    EXPECT_EQ(chosen, &Kind("floor"));
    EXPECT_EQ(placings, std::vector{PartState::Preview});
    // The placing event has been raised for the preview although nothing is placed, so a listener
    // has to look at the part's state to tell the two apart.
    EXPECT_TRUE(registry->Parts().empty());
    EXPECT_EQ(preview->GetNode().Layer(), previewLayer);
    for (Collider* collider : preview->GetNode().GetAllInChildren<Collider>()) EXPECT_TRUE(collider->IsTrigger());
    // The ray falls from 10 above through the preview and must reach the ground, or aiming would
    // hit the preview itself.
    EXPECT_EQ(Physics::Raycast({0, 10, 0}, axis::down, 20)->collider->GetNode().name, "ground");

    placer->Select(Kind("wall"));
    Frame();
    EXPECT_FALSE(preview) << "another kind takes another preview";
    EXPECT_EQ(&placer->Preview()->Kind(), &Kind("wall"));
}

TEST_F(Placing, FreePartsSnapToTheirGridCentredByTheirCellsAndToStoreys) {
    Root().AddChild("shelf", {20, 0, 20}).Add<Collider>(BoxShape{{10, 6.8f, 10}});    // its top at 3.4
    Root().AddChild("table", {-20, 0, -20}).Add<Collider>(BoxShape{{10, 1.6f, 10}});  // its top at 0.8
    // Floors round to cells of 3: 1.4 goes to 0, -1.6 to -3 and 7.6 to 9, and a surface at 3.4
    // takes them to the storey at 3.7. The hall is centred between two cells along one axis, so
    // its x goes to 1.5, and after a quarter turn its z goes to -1.5 instead. The crate rounds to
    // .25, so .2 becomes .25, and it keeps the table's height of .8.
    const struct {
        const char* kind;
        Vec3 aim;
        float yaw;
        Vec3 expected;
    } cases[] = {
        {"floor", {1.4f, 0, -1.6f}, 0, {0, 0, -3}},
        {"floor", {7.6f, 0, 4.4f}, 0, {9, 0, 3}},
        {"floor", {19, 3.4f, 21}, 0, {18, 3.7f, 21}},
        {"hall", {1.4f, 0, -1.6f}, 0, {1.5f, 0, -3}},
        {"hall", {1.4f, 0, -1.6f}, 90, {0, 0, -1.5f}},
        {"crate", {.1f, 0, .2f}, 0, {0, 0, .25f}},
        {"crate", {-19.1f, .8f, -20.6f}, 0, {-19, .8f, -20.5f}},
    };
    // The yaw has to be one that Rotate can reach to within a degree, or the inner loop does not
    // end. No frame follows the turn, so Rotate itself has to snap the hall anew.
    for (const auto& [kind, aim, yaw, expected] : cases) {
        BuildingPart& preview = PreviewAt(kind, aim);
        while (std::abs(DeltaAngle(LocalYaw(preview), yaw)) > 1) placer->Rotate();
        EXPECT_TRUE(IsNear(preview.GetNode().Position(), expected)) << kind << " turned " << yaw;
        placer->CancelPreview();
    }
}

TEST_F(Placing, ASocketPartSnapsToTheNearestFreeSocketOfItsFittingAndIsRedOffOne) {
    Place("floor", {0, 0, 0});
    Place("floor", {0, 0, 3});
    // Fills the first floor's socket on the -x side, which a later aim comes close to.
    Place("wall", {-1.5f, 0, 0}, 270);

    BuildingPart& wall = PreviewAt("wall", {1.1f, 0, .3f});
    EXPECT_TRUE(IsNear(wall.GetNode().Position(), {1.5f, 0, 0}));
    EXPECT_NEAR(LocalYaw(wall), 90, .01f);
    EXPECT_TRUE(placer->CanPlace());

    // At z 1.8 the aim is on the second floor, whose edge at 1.5 is shared with the first. The
    // second floor's socket there faces the other way, hence 180 and not 0.
    AimAt({-.2f, 0, 1.8f});
    Frame();
    EXPECT_TRUE(IsNear(wall.GetNode().Position(), {0, 0, 1.5f}));
    EXPECT_NEAR(LocalYaw(wall), 180, .01f) << "the floor aimed at owns the socket, and the wall faces out of it";

    AimAt({-1.2f, 0, .2f});
    Frame();
    EXPECT_FALSE(IsNear(wall.GetNode().Position(), {-1.5f, 0, 0})) << "that socket is taken";

    AimAt({9, 0, 9});
    Frame();
    EXPECT_FALSE(placer->CanPlace());
    EXPECT_EQ(TintOf(wall), placer->blockedTint);
    placer->Confirm();
    EXPECT_EQ(registry->Parts().size(), 3u) << "nothing is set down off a socket";
}

TEST_F(Placing, OnASocketAPartTurnsOnlyWhenItMayAndThenInTheSocketsSteps) {
    Place("floor", {0, 0, 0});
    // This socket gives a yaw of 0. Rotate leaves it alone until rotateOnSocket is set, and then a
    // single step is a half turn.
    BuildingPart& wall = PreviewAt("wall", {0, 0, 1.2f});
    placer->Rotate();
    EXPECT_NEAR(LocalYaw(wall), 0, .01f);
    wall.rotateOnSocket = true;
    placer->Rotate();
    EXPECT_NEAR(LocalYaw(wall), 180, .01f);
}

TEST_F(Placing, APreviewIsRedWhereItOverlapsAPlacedPartOrLeavesTheArea) {
    Place("floor", {0, 0, 0});
    // A floor at x 3 stays within this limit and one at 6 passes it. The floor at 0 would stand on
    // the placed one, while those at x 3 and z -3 just adjoin it, which does not count as
    // overlapping.
    placer->buildArea = [](const Bounds& room) { return room.max.x < 4.5f; };
    const struct {
        Vec3 aim;
        bool canPlace;
    } cases[] = {{{0, 0, 0}, false}, {{3, 0, 0}, true}, {{6, 0, 0}, false}, {{0, 0, -3}, true}};
    BuildingPart& preview = PreviewAt("floor", {0, 0, 0});
    for (auto [aim, canPlace] : cases) {
        AimAt(aim);
        Frame();
        EXPECT_EQ(placer->CanPlace(), canPlace) << aim.x << ", " << aim.z;
        EXPECT_EQ(TintOf(preview), canPlace ? placer->placeableTint : placer->blockedTint) << aim.x << ", " << aim.z;
    }
}

TEST_F(Placing, ConfirmSetsThePreviewDownOnceTheIntervalHasPassedAndANewOneFollows) {
    std::vector<std::string> placed;
    registry->placing.Add([&](BuildingPart& part) {
        if (part.state == PartState::Placed) placed.push_back(part.Identifier());
    });
    BuildingPart& first = PreviewAt("floor", {0, 0, 0});
    placer->Confirm();
    ASSERT_EQ(registry->Parts().size(), 1u);
    // The preview itself becomes the placed part and no copy is made, so its layer, trigger and
    // tint have to be put back.
    EXPECT_EQ(registry->Parts()[0].Get(), &first);
    EXPECT_EQ(first.state, PartState::Placed);
    EXPECT_EQ(first.GetNode().Layer(), 0);
    EXPECT_FALSE(first.GetNode().GetInChildren<Collider>()->IsTrigger());
    EXPECT_EQ(TintOf(first), Color{}) << "its own colours come back";

    ASSERT_TRUE(placer->HasPreview());
    EXPECT_NE(placer->Preview(), &first);
    EXPECT_FALSE(placer->CanPlace()) << "the new one stands on the first";
    AimAt({3, 0, 0});
    placer->Confirm();
    EXPECT_EQ(registry->Parts().size(), 1u) << "too soon after the last";
    AwaitPlacing();
    placer->Confirm();
    EXPECT_EQ(placed, (std::vector<std::string>{"floor", "floor"}));
}

TEST_F(Placing, APartPickedUpInEditIsMovedAsItselfAndSetDownAgain) {
    BuildingPart& floor = Place("floor", {0, 0, 0});
    Place("floor", {3, 0, 0});
    int placings = 0, destroyings = 0;
    registry->placing.Add([&](BuildingPart&) { ++placings; });
    registry->destroying.Add([&](BuildingPart&) { ++destroyings; });
    std::vector<BuildMode> previousModes;
    registry->placing.Add([&](BuildingPart&) { previousModes.push_back(placer->PreviousMode()); });
    BuildingPart* pickedUp = nullptr;
    placer->pickingUp.Add([&](BuildingPart& part) {
        pickedUp = &part;
        // The event comes before the part turns into a preview, so a listener still sees it as
        // placed.
        EXPECT_EQ(part.state, PartState::Placed);
    });

    placer->ChangeMode(BuildMode::EDIT);
    placer->canPick = [](BuildingPart&) { return false; };
    AimAt({.5f, 0, .5f});
    placer->Confirm();
    EXPECT_FALSE(pickedUp) << "the game refused";

    placer->canPick = [](BuildingPart&) { return true; };
    placer->Confirm();
    EXPECT_EQ(pickedUp, &floor);
    EXPECT_EQ(placer->Preview(), &floor);
    EXPECT_EQ(placer->CurrentMode(), BuildMode::PLACE);
    EXPECT_EQ(placer->PreviousMode(), BuildMode::EDIT);
    // A part in hand is off the registry's list, so two become one until it is set down again.
    EXPECT_EQ(registry->Parts().size(), 1u);
    EXPECT_TRUE(floor.GetNode().GetInChildren<Collider>()->IsTrigger()) << "its solids are off while in hand";

    AimAt({3, 0, 0});
    Frame();
    EXPECT_FALSE(placer->CanPlace());
    AimAt({0, 0, 6});
    placer->Confirm();
    EXPECT_TRUE(IsNear(floor.GetNode().Position(), {0, 0, 6}));
    EXPECT_EQ(floor.state, PartState::Placed);
    EXPECT_FALSE(floor.GetNode().GetInChildren<Collider>()->IsTrigger());
    EXPECT_EQ(registry->Parts().size(), 2u);
    EXPECT_EQ(placings, 1);
    EXPECT_EQ(previousModes, std::vector{BuildMode::EDIT}) << "a move is told apart from a purchase";
    // Picking up raises no destroying and setting down raises placing once, so a move is heard as
    // one placing and never as a loss.
    EXPECT_EQ(destroyings, 0);
    EXPECT_EQ(placer->CurrentMode(), BuildMode::EDIT);
    EXPECT_FALSE(placer->HasPreview());
}

TEST_F(Placing, CancellingAMoveTakesThePartAwayForTheGameToPutBack) {
    BuildingPart& floor = Place("floor", {0, 0, 0});
    std::vector<PartState> destroyed;
    registry->destroying.Add([&](BuildingPart& part) { destroyed.push_back(part.state); });
    placer->ChangeMode(BuildMode::EDIT);
    AimAt({0, 0, 0});
    placer->Confirm();
    placer->CancelPreview();
    EXPECT_TRUE(floor.IsDestroyed());
    // The floor does not go back to where it stood. The event reports it in the Preview state,
    // which tells a cancelled move from the removal of a placed part.
    EXPECT_EQ(destroyed, std::vector{PartState::Preview});
    EXPECT_TRUE(registry->Parts().empty());
}

TEST_F(Placing, DestroyMarksTheAimedPartRedAndTakesItAwayWhenTheGameAllows) {
    BuildingPart& floor = Place("floor", {0, 0, 0});
    std::vector<BuildingPart*> destroyed;
    registry->destroying.Add([&](BuildingPart& part) { destroyed.push_back(&part); });
    placer->ChangeMode(BuildMode::DESTROY);
    AimAt({0, 0, 0});
    Frame();
    EXPECT_EQ(TintOf(floor), placer->blockedTint);
    // The tint follows the aim: a frame after aiming elsewhere, the floor has its own colour back.
    AimAt({9, 0, 9});
    Frame();
    EXPECT_EQ(TintOf(floor), Color{});

    AimAt({0, 0, 0});
    placer->canDestroy = [](BuildingPart&) { return false; };
    placer->Confirm();
    EXPECT_TRUE(destroyed.empty());
    EXPECT_EQ(registry->Parts().size(), 1u);

    placer->canDestroy = [](BuildingPart&) { return true; };
    placer->Confirm();
    EXPECT_EQ(destroyed, std::vector{&floor});
    EXPECT_TRUE(registry->Parts().empty());
    EXPECT_TRUE(floor.IsDestroyed());
}

TEST_F(Placing, TheGridAndTurnsAreThoseOfTheRegistrysParent) {
    site->SetPosition({1, 0, 1}).SetEulerAngles({0, 90, 0});
    // The aim is given in the parent's space, where 3.4 and -2.6 round to 3 and -3. With the
    // parent shifted by 1 and turned by 90, a grid laid out in world space would give other local
    // values.
    BuildingPart& floor = PreviewAt("floor", site->ToWorld({3.4f, 0, -2.6f}));
    EXPECT_TRUE(IsNear(floor.GetNode().LocalPosition(), {3, 0, -3}));
    EXPECT_NEAR(LocalYaw(floor), 0, .01f);
}

}  // namespace
}  // namespace forecourt
