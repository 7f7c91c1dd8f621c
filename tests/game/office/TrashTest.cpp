/*
 * Checks how litter is strewn, counted, thrown away and rewarded in the office. The first tests
 * take the random helpers alone, the fixture then runs the trash manager and a bin on a bare
 * scene, and the last test plays a morning in the whole town. Pieces are children of one parent
 * node, and a recount compares their number with zero to switch the indicator, pay the bonus and
 * report a clean office. Recounts are raised by event or called directly, and destroyed pieces
 * leave the count only after a frame, so the order of frames and recounts matters throughout.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Random.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"
#include "game/monetization/AdsManager.h"
#include "game/office/BigTrash.h"
#include "game/office/Office.h"
#include "game/office/TrashBox.h"
#include "game/office/TrashManager.h"
#include "game/office/TrashObj.h"
#include "game/player/PlayerInventory.h"
#include "game/ui/TutorialManager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

TEST(TrashSpawn, TheDailyCountReachesItsLowerBoundButNeverItsUpper) {
    const struct {
        // Fractions are dropped from both bounds and the upper one is left out: 2.9 to 5.9 becomes
        // 2 to 5 and gives 2, 3 or 4. Equal bounds give that very number.
        Vec2 minMax;
        int least, most;
    } cases[] = {{{2, 5}, 2, 4}, {{2.9f, 5.9f}, 2, 4}, {{3, 3}, 3, 3}};
    // A fixed seed makes each run draw the same numbers, so the result cannot vary between runs.
    RandomStream random(7);
    for (const auto& [minMax, least, most] : cases) {
        std::set<int> seen;
        // With at most three possible values, 400 draws are plenty to meet both ends. The set is
        // sorted, so its first and last elements are the extremes.
        for (int day = 0; day < 400; ++day) seen.insert(DailyTrashCount(minMax, random));
        EXPECT_EQ(*seen.begin(), least) << minMax.x << " to " << minMax.y;
        EXPECT_EQ(*seen.rbegin(), most) << minMax.x << " to " << minMax.y;
    }
}

TEST(TrashSpawn, ASpotLiesOnTheFloorOfItsBoxAndFillsIt) {
    RandomStream random(3);
    const Vec2 size{3, 1};
    // The extremes start far outside the box, so the first spot replaces them.
    Vec3 lowest(1e9f), highest(-1e9f);
    for (int piece = 0; piece < 500; ++piece) {
        const Vec3 spot = SpotInBox(size, random);
        // The box is centred on the origin, and the second size is its depth along z. A size of 3
        // by 1 therefore allows 1.5 either way in x and 0.5 in z.
        ASSERT_LE(std::abs(spot.x), size.x / 2);
        ASSERT_LE(std::abs(spot.z), size.y / 2);
        ASSERT_EQ(spot.y, 0);
        lowest = glm::min(lowest, spot);
        highest = glm::max(highest, spot);
    }
    // Staying inside is not enough, since spots crowded at the centre would pass too. The spread
    // has to come near all four edges.
    EXPECT_LT(lowest.x, -1.3f);
    EXPECT_GT(highest.x, 1.3f);
    EXPECT_LT(lowest.z, -.4f);
    EXPECT_GT(highest.z, .4f);
}

/// An office of trash without a town round it: spawn boxes, a bin, and pieces that are bare nodes.
class OfficeTrash : public testing::Test, public Rig {
protected:
    using Rig::Run;

    // The managers and the bin are built by the member initialisers below before this body runs.
    // The closing frame lets the new components start before a test uses them.
    OfficeTrash() {
        Root().AddChild("ads").Add<AdsManager>();
        trash.trashTemplates = {[](Node& parent) -> TrashObj& { return parent.AddChild("piece").Add<TrashObj>(); }};
        trash.trashParents = Root().AddChild("pieces");
        trash.trashPanel = Root().AddChild("indicator");
        Frame();
    }
    // The box's scale carries its size: x is the width and `size.y` goes to z as the depth. The
    // rotation turns those sides with it.
    Node& Box(Vec3 centre, float yaw, Vec2 size) {
        Node& box = Root().AddChild("box", centre, yaw);
        box.SetLocalScale({size.x, 1, size.y});
        trash.points.emplace_back(box);
        return box;
    }
    // A new piece is added as the last child, so that is the one to return.
    TrashObj& Piece() {
        trash.CreateTrash({});
        return *trash.trashParents->Children().back()->Get<TrashObj>();
    }

    TutorialManager& tutorial = Root().AddChild("tutorial").Add<TutorialManager>();
    TrashManager& trash = Root().AddChild("trash").Add<TrashManager>();
    TrashBox& bin = Root().AddChild("bin").Add<TrashBox>();
    // `earned` is declared before its subscription, as `reported` is below, so that each list
    // outlives the callback writing to it.
    std::vector<ExpType> earned;
    Subscription earning = EventManager::SkillEvents().AddExp.Subscribe([this](ExpType exp) { earned.push_back(exp); });
    std::vector<std::string> reported;
    Subscription reporting =
        AdsManager::EventSent().Subscribe([this](std::string_view event) { reported.emplace_back(event); });
};

TEST_F(OfficeTrash, EachPieceOfTheDayLiesInsideOneOfTheBoxesAtItsHeight) {
    // The boxes differ in height and the second is turned by 40 degrees, so a spot placed without
    // the box's height or rotation would be caught.
    const Node* boxes[] = {&Box({4, .3f, -2}, 0, {2, 1}), &Box({-6, .5f, 3}, 40, {1, 3})};
    trash.minMax = {20, 30};
    trash.DailyUpdate();
    const auto pieces = trash.trashParents->Children();
    ASSERT_GE(pieces.size(), 20u);
    ASSERT_LT(pieces.size(), 30u);
    for (const Node* piece : pieces) {
        const auto inside = [&](const Node* box) {
            // Undoing the box's rotation brings the piece into the box's own axes, where half the
            // scale is the limit on each side.
            const Vec3 local = glm::inverse(box->Rotation()) * (piece->Position() - box->Position());
            const Vec3 half = box->Scale() / 2.f;
            return std::abs(local.x) <= half.x + 1e-4f && std::abs(local.z) <= half.z + 1e-4f &&
                   std::abs(local.y) < 1e-4f;
        };
        EXPECT_TRUE(inside(boxes[0]) || inside(boxes[1])) << piece->Position().x << ", " << piece->Position().z;
    }
    EXPECT_TRUE(trash.trashPanel->IsActiveSelf());
}

TEST_F(OfficeTrash, AFallenPieceIsStillCountedByTheRecountItRaises) {
    TrashObj& piece = Piece();
    std::vector<int> counted;
    // The count is taken while the recount event is still being raised, which shows what the
    // listeners see at that moment.
    Subscription counting =
        EventManager::Get().ControlTrash.Subscribe([&] { counted.push_back(TrashManager::CountTrash()); });
    // The piece is put just below the height at which it counts as lost, so the next frame removes
    // it and raises a recount.
    piece.GetNode().SetPosition({0, TrashObj::lostHeight - .1f, 0});
    Frame();
    EXPECT_EQ(counted, std::vector{1});
    EXPECT_TRUE(earned.empty()) << "the office is not clear while the piece still counts";
    // The bonus comes with the next recount, when the piece is really gone and the count is 0.
    EventManager::Get().ControlTrash();
    EXPECT_EQ(counted, (std::vector{1, 0}));
    EXPECT_EQ(earned, std::vector{ExpType::clearAllOffice});
    EXPECT_FALSE(trash.trashPanel->IsActiveSelf());
}

TEST_F(OfficeTrash, OnlyThePlayersThrowsEarnButClearingTheLastEarnsTheBonusEitherWay) {
    // With two pieces the first throw leaves one behind, which keeps the reward for a throw apart
    // from the bonus for clearing.
    TrashObj &own = Piece(), &employees = Piece();
    bin.ThrowTrash(&own, /*isEmployee=*/false);
    // The throw takes time, so its reward is checked only after this run.
    Run(1.2f);
    EXPECT_EQ(earned, std::vector{ExpType::throwOneTrash});
    bin.ThrowTrash(&employees, /*isEmployee=*/true);
    Run(1.2f);
    EXPECT_EQ(earned, (std::vector{ExpType::throwOneTrash, ExpType::clearAllOffice}));
    EXPECT_EQ(TrashManager::CountTrash(), 0);
}

TEST_F(OfficeTrash, AnEmptyBinThrowOnlyMovesTheLid) {
    // One piece stays on the floor, so that a wrongly earned bonus or a lowered count would show.
    Piece();
    bin.ThrowTrash(nullptr, false);
    Run(1.2f);
    EXPECT_TRUE(earned.empty());
    EXPECT_EQ(TrashManager::CountTrash(), 1);
}

TEST_F(OfficeTrash, TheBinOffersItselfOnlyToAPlayerCarryingAPiece) {
    EXPECT_FALSE(bin.IsInteractable()) << "no player";
    PlayerInventory& inventory = Root().AddChild("player").Add<PlayerInventory>();
    // The new player needs a frame to start before the bin can find the inventory.
    Frame();
    EXPECT_FALSE(bin.IsInteractable()) << "empty hands";
    TrashObj& piece = Piece();
    piece.OnInteract();
    ASSERT_TRUE(inventory.currentTrash);
    EXPECT_TRUE(bin.IsInteractable());
    // The hands are empty at once, while the rewards arrive only when the throw has run its
    // course.
    bin.OnInteract();
    EXPECT_FALSE(bin.IsInteractable()) << "thrown in";
    Run(1.2f);
    EXPECT_EQ(earned, (std::vector{ExpType::throwOneTrash, ExpType::clearAllOffice}));
}

TEST_F(OfficeTrash, TheOfficeReportsItCleanFromTheSecondEmptyRecountOnAndNeverInTheTutorial) {
    for (const bool isTutorial : {false, true}) {
        SCOPED_TRACE(isTutorial ? "in the tutorial" : "after it");
        tutorial.isTutorial = isTutorial;
        // The first pass may leave this flag set, so it is reset to give both passes the same
        // start.
        trash.tashClear = false;
        reported.clear();
        trash.TrashControl();
        EXPECT_TRUE(reported.empty());
        Piece();
        trash.trashParents->DestroyChildren();
        // The destroyed piece is gone from the count only after this frame. Without it the recount
        // would still find one.
        Frame();
        trash.TrashControl();
        EXPECT_EQ(reported.size(), isTutorial ? 0u : 1u);
        if (!reported.empty()) EXPECT_EQ(reported[0], "Garbage_cleared");
    }
}

TEST_F(OfficeTrash, WithoutAnIndicatorAnEmptyOfficeChangesNothing) {
    // The first recount of an empty office normally prepares the report and the second sends it.
    // With no indicator neither step may happen, so two recounts are made.
    trash.trashPanel = nullptr;
    trash.TrashControl();
    trash.TrashControl();
    EXPECT_FALSE(trash.tashClear);
    EXPECT_TRUE(reported.empty());
}

TEST_F(OfficeTrash, AHeapGoesInAPuffOfDustAndCountsForTheLesson) {
    Node& heap = Root().AddChild("heap");
    auto& pile = heap.Add<BigTrash>();
    Node& dust = heap.AddChild("dust");
    pile.particleSystem = dust.Add<ParticleEmitter>(ParticleStyle{.burst = 10, .duration = .1f});
    // The dust waits switched off inside the heap until the heap is cleared.
    dust.SetActive(false);
    std::vector<TutorialID> lessons;
    Subscription learning =
        EventManager::Get().InteractTutorialItem.Subscribe([&](TutorialID step) { lessons.push_back(step); });

    pile.OnInteract();
    Frame();
    EXPECT_EQ(earned, std::vector{ExpType::clearOneDirty});
    EXPECT_EQ(lessons, std::vector{TutorialID::CollectTrash});
    // The heap is gone but its dust remains, so the dust must have left the heap first; a child
    // would have been destroyed with its parent.
    EXPECT_EQ(Root().Find("heap"), nullptr);
    ASSERT_NE(Root().Find("dust"), nullptr);
    EXPECT_TRUE(dust.IsActive());
    // The dust removes itself after `dustSeconds`; the extra tenth covers the last frames.
    Run(BigTrash::dustSeconds + .1f);
    EXPECT_EQ(Root().Find("dust"), nullptr);
}

}  // namespace

TEST(OfficeTrashInTown, AMorningStrewsTheOfficeAndTheHudSaysHowDirtyItIs) {
    Robot player(SavedGame().Day(4).Clock(8));
    TrashManager& trash = *EventManager::OfficeEvents().Office()->trashManager;
    // The game's own start has strewn these pieces. The bounds follow the daily rule, with the
    // upper one left out.
    const int daily = TrashManager::CountTrash();
    EXPECT_GE(daily, static_cast<int>(trash.minMax.x));
    EXPECT_LT(daily, static_cast<int>(trash.minMax.y));
    EXPECT_TRUE(player.Shows("trash notice"));

    // One or two pieces read as untidy and three as a mess. The order goes up and then down, so
    // the text has to change both ways, and zero hides the notice.
    const struct {
        int count;
        const char* reads;
    } cases[] = {{2, "The office is untidy"}, {3, "The office is a mess"}, {1, "The office is untidy"}, {0, nullptr}};
    for (const auto& [count, reads] : cases) {
        SCOPED_TRACE(count);
        trash.trashParents->DestroyChildren();
        // Pieces of the previous case would still be counted without this frame.
        player.Frame();
        for (int piece = 0; piece < count; ++piece) trash.CreateTrash(player.Position() + Vec3(0, 1, 2));
        EventManager::Get().ControlTrash();
        player.Wait(.5f);
        EXPECT_EQ(player.Shows("trash notice"), count > 0);
        if (reads) EXPECT_TRUE(player.Reads(reads));
    }
}

}  // namespace forecourt
