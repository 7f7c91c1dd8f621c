/*
 * Tests the seasonal events: the gift hunt with its prize car, the flying car, the switch that
 * shows the hunt, and the Christmas dressing of the town. The hunt runs from the rabbit at the
 * case, through a rewarded video, to the spawner that lays out the gifts, and back to the rabbit,
 * who hands over the car. Its progress lives in the preferences, as one mark per gift, a count of
 * those found and a mark for the case, which is how it survives a restart. The hunt as a whole is
 * played with a Robot in the real town, while the single parts run in a bare Rig.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/canvas/Label.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Scenery.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/system/PerRun.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/core/DataContainer.h"
#include "game/core/EventManager.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "game/office/Office.h"
#include "game/seasons/ChristmasManager.h"
#include "game/seasons/HalloweenCarCase.h"
#include "game/seasons/HalloweenFlyCar.h"
#include "game/seasons/Pumpkin.h"
#include "game/seasons/PumpkinSpawner.h"
#include "game/seasons/SocialEventManager.h"
#include "support/Rig.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

// Looked up on every call, since a restart of the game replaces the whole scene.
HalloweenCarCase& TheCase() { return *Scenes::Root().GetInChildren<HalloweenCarCase>(); }
PumpkinSpawner& Spawner() { return *PumpkinSpawner::Instance(); }

// A gift that was found is switched off and not removed, so only active ones count as still lying
// about.
int GiftsLyingAbout() {
    return static_cast<int>(std::ranges::count_if(Scenes::Root().GetAllInChildren<Pumpkin>(),
                                                  [](const Pumpkin* gift) { return gift->GetNode().IsActive(); }));
}

// The state picks out the prize car, whether it still stands in the case or has just been handed
// over.
std::vector<const Car*> HalloweenCars() {
    std::vector<const Car*> found;
    for (const Car* car : Scenes::Root().GetAllInChildren<Car>())
        if (car->GetNode().IsActive() && car->CurrentStateID() == Car::ID::Halloween) found.push_back(car);
    return found;
}

// Compares the object itself and not its name, so another car of the same model in the office does
// not count.
bool IsOwned(const Car& car) {
    const Office& office = *EventManager::OfficeEvents().Office();
    return std::ranges::any_of(office.allCars, [&](const Ref<Car>& owned) { return owned.Get() == &car; });
}

/// Every notification shown while it lives.
struct Notices {
    std::vector<std::string> texts;
    // The handler holds a pointer to this object, so a Notices must stay where it was made and
    // must not be copied or moved.
    Subscription heard = EventManager::Get().NewNotification.Subscribe(
        [this](const std::string& text, float) { texts.push_back(text); });
};

/// A game in which the hunt was begun and all but `left` of its gifts found.
SavedGame HuntUnderWay(int left) {
    SavedGame game;
    game.Preference(std::string(HalloweenCarCase::unlockKey), 1).Preference("PumpkinStart", 1);
    // Has to match the number of gifts in the town, which the first test below checks.
    constexpr int total = 35;
    // The marks and the count are written together because they have to agree. With 5 left, gifts
    // 0 to 29 are marked and the count is 30.
    for (int i = 0; i < total - left; ++i) game.Preference(PumpkinSpawner::PumpkinKey(i), 1);
    return game.Preference(std::string(PumpkinSpawner::collectedKey), total - left);
}

TEST(GiftHunt, EveryGiftCanBeReachedOnFootFromTheOffice) {
    Robot player(SavedGame{});
    const Vec3 from = player.Position();
    ASSERT_EQ(Spawner().TotalPumpkingCount(), 35);
    for (const PumpkinSpawner::PumpkinData& spot : Spawner().spawnPoints) {
        const Vec3 at = spot.location->Position();
        const NavPath path = Navigation::FindPath(from, at);
        // Completeness is tested first, so the last corner is read only from a finished path. The
        // path may end a little beside the gift, but less than 1.2 from it. In the message, -1
        // means there was no path at all.
        EXPECT_TRUE(path.IsComplete() && glm::distance(path.corners.back(), at) < 1.2f)
            << "gift " << spot.index << " at " << fmt::format("{} {} {}", at.x, at.y, at.z) << " ends "
            << (path.corners.empty() ? -1 : glm::distance(path.corners.back(), at));
    }
}

TEST(GiftHunt, TheRabbitOffersTheVideoThenStartsTheHuntThenAsksForTheRest) {
    Robot player(SavedGame{});
    // The case sets itself up after a delay, so the rabbit and the car are looked for only once
    // that has passed.
    player.Wait(HalloweenCarCase::startSeconds + .5f);
    ASSERT_TRUE(TheCase().rabbit->IsActive());
    ASSERT_EQ(HalloweenCars().size(), 1u);
    Notices notices;

    // The first talk only opens the offer of the video: no gift is laid out and no notice given.
    TheCase().InteractRabbit();
    EXPECT_TRUE(Spawner().rewardedScreen->IsActive());
    EXPECT_EQ(GiftsLyingAbout(), 0);
    EXPECT_TRUE(notices.texts.empty());

    // Called directly in place of watching a video. It unlocks the hunt, marks it as begun and
    // lays out every gift at once.
    TheCase().GiveReward();
    EXPECT_FALSE(Spawner().rewardedScreen->IsActive());
    EXPECT_EQ(Preferences::GetInt(HalloweenCarCase::unlockKey), 1);
    EXPECT_EQ(Preferences::GetInt("PumpkinStart"), 1);
    EXPECT_EQ(GiftsLyingAbout(), 35);
    EXPECT_TRUE(Spawner().canvasObj->IsActive());
    EXPECT_EQ(Spawner().pumpkinCountText->GetText(), "0/35");

    // Talking again while gifts are missing only reminds the player. It must neither lay out a
    // second set nor hand over the car.
    TheCase().InteractRabbit();
    EXPECT_EQ(notices.texts, (std::vector<std::string>{"Christmas Collect 35 Gift", "Christmas Collect Gifts"}));
    EXPECT_EQ(GiftsLyingAbout(), 35);
    EXPECT_FALSE(IsOwned(*HalloweenCars().front()));
}

TEST(GiftHunt, TheLastTalkFreesTheCarWhichIsSavedWithTheCasesMarkAndNeverComesAgain) {
    // All 35 gifts are found, but the rabbit has not been spoken to since, so the car still waits
    // in the case.
    Robot player(HuntUnderWay(0));
    player.Wait(HalloweenCarCase::startSeconds + .5f);
    ASSERT_EQ(HalloweenCars().size(), 1u);
    EXPECT_EQ(GiftsLyingAbout(), 0);
    const Car& car = *HalloweenCars().front();
    const std::string model = car.GetNode().name;

    TheCase().InteractRabbit();
    EXPECT_TRUE(IsOwned(car));
    EXPECT_EQ(car.carData.buyPrice, 0);
    // Owning the car does not change its state straight away. It is only after the restart below
    // that no car is in the Halloween state.
    EXPECT_EQ(car.CurrentStateID(), Car::ID::Halloween);
    EXPECT_FALSE(TheCase().rabbit->IsActive());
    EXPECT_FALSE(Spawner().canvasObj->IsActive());
    // The save that holds the car also holds the mark.
    EXPECT_EQ(Preferences::GetInt(TheCase().mySaveID), 1);
    // Noted before the restart, as the office itself is replaced by it. The same number afterwards
    // shows that the car was saved and that no second one was given.
    const int owned = static_cast<int>(EventManager::OfficeEvents().Office()->allCars.size());

    player.RestartGame();
    player.Wait(HalloweenCarCase::startSeconds + .5f);
    EXPECT_EQ(static_cast<int>(EventManager::OfficeEvents().Office()->allCars.size()), owned);
    EXPECT_TRUE(HalloweenCars().empty());
    EXPECT_FALSE(TheCase().caseObj->IsActive());
    EXPECT_FALSE(TheCase().rabbit->IsActive());
}

/// A spawner of `total` points, of which the first `found` were found.
PumpkinSpawner& SpawnerOf(Rig& rig, int total) {
    Node& node = rig.Root().AddChild("hunt");
    auto& spawner = node.Add<PumpkinSpawner>();
    spawner.pumpkinCountText = node.AddChild("count").Add<Label>();
    // Stands in for the real gift models with a bare node that carries only the Pumpkin.
    spawner.giftTemplates = {[](Node& parent) -> Pumpkin& { return parent.AddChild("gift").Add<Pumpkin>(); }};
    for (int i = 0; i < total; ++i)
        spawner.spawnPoints.push_back(
            {.index = i, .location = node.AddChild(fmt::format("spot {}", i), {i * 2.f, 0, 0})});
    return spawner;
}

TEST(PumpkinSpawner, CountsTheGiftsFoundAndLaysOutOnlyTheOthersAfterARestart) {
    Rig rig;
    // Marks gifts 0, 3, 6 and so on up to 18. These seven lie scattered among the twenty, so a
    // spawner that merely skipped the first seven would be caught.
    for (int i = 0; i < 7; ++i) Preferences::SetInt(PumpkinSpawner::PumpkinKey(i * 3), 1);
    Preferences::SetInt(PumpkinSpawner::collectedKey, 7);
    // The second run shows that laying the gifts out changes neither the marks nor the count: 20
    // less 7 leaves 13 both times.
    for (int run = 0; run < 2; ++run) {
        PumpkinSpawner& spawner = SpawnerOf(rig, 20);
        spawner.SpawnPumpkins();
        EXPECT_EQ(spawner.pumpkinCountText->GetText(), "7/20") << run;
        EXPECT_EQ(spawner.RemainingPumpkinCount(), 13) << run;
        ASSERT_EQ(spawner.pumpkins.size(), 13u) << run;
        for (const Ref<Pumpkin>& gift : spawner.pumpkins) EXPECT_NE(gift->index % 3 == 0 && gift->index < 21, true);
        // The spawner made in this pass is gone after this, so the next one is built from the
        // preferences alone.
        rig.Restart();
    }
    // One more found: it stays found.
    PumpkinSpawner& spawner = SpawnerOf(rig, 20);
    spawner.SpawnPumpkins();
    // Picking up one gift raises 7 to 8. It stays in the spawner's list, switched off, and after
    // the next restart only 12 are laid out.
    spawner.pumpkins.front()->OnInteract();
    EXPECT_EQ(spawner.pumpkinCountText->GetText(), "8/20");
    EXPECT_FALSE(spawner.pumpkins.front()->GetNode().IsActive());
    rig.Restart();
    SpawnerOf(rig, 20).SpawnPumpkins();
    EXPECT_EQ(PumpkinSpawner::Instance()->pumpkins.size(), 12u);
}

TEST(HalloweenFlyCar, LoopsOverAllButItsLastPointAndFliesOnlyAtNight) {
    Rig rig;
    Node& node = rig.Root().AddChild("flyer");
    auto& flyer = node.Add<HalloweenFlyCar>();
    // The last point lies far away from the others, and the flyer must never steer for it.
    const Vec3 corners[] = {{0, 40, 100}, {100, 40, 100}, {50, 40, 0}, {2000, 40, 2000}};
    for (const Vec3& corner : corners) flyer.points.emplace_back(node.AddChild("point", corner));
    flyer.car = node.AddChild("car", {50, 40, 50});
    std::vector<int> visited{flyer.index};
    // Only changes of the index are noted. The limit of 3,600 frames makes a flyer that gets stuck
    // fail the test instead of hanging it.
    for (int frame = 0; frame < 60 * 60 && visited.size() < 7; ++frame) {
        rig.Frame();
        if (flyer.index != visited.back()) visited.push_back(flyer.index);
    }
    // The index names the point steered for next: A, B, C, A, B, C, and never D.
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));

    // Night comes twice, to show that the car returns after a day has hidden it. The other kinds,
    // Sleep and InitMe among them, hide it as well.
    for (const auto [kind, shown] : {std::pair{DayInfo::InfoType::Night, true},
                                     {DayInfo::InfoType::Day, false},
                                     {DayInfo::InfoType::Night, true},
                                     {DayInfo::InfoType::Sleep, false},
                                     {DayInfo::InfoType::InitMe, false}}) {
        flyer.TimeControl({.infoType = kind});
        EXPECT_EQ(flyer.car->IsActiveSelf(), shown) << static_cast<int>(kind);
    }
}

TEST(SocialEventManager, ShowsTheHuntOnlyWhenTheTuningSaysOne) {
    // 2 is tried as well as 0, because the hunt is shown for exactly 1 and not for any value other
    // than zero.
    for (const int open : {0, 1, 2}) {
        Rig rig;
        DataContainer tuning;
        tuning.socialEventsConfig.openHalloween = open;
        Install(std::make_unique<DataContainer>(tuning));
        // The event's node is assigned inside the builder, so it is in place before the manager's
        // first frame.
        rig.Root().AddChild(
            "events", [](Node& events) { events.Add<SocialEventManager>().halloweenEvent = events.AddChild("hunt"); });
        rig.Frame();
        EXPECT_EQ(rig.Root().At("hunt").IsActiveSelf(), open == 1) << open;
    }
}

// Reads the first vertex of the first chunk, which is enough because each piece of scenery here is
// built in a single ink. The stored bytes are scaled from 0 to 255 down to 0 to 1, to compare with
// a Color.
Vec3 InkOf(Scenery& scenery) {
    const auto& colour = scenery.Chunks().front().merged.near->vertices.front().color;
    return Vec3(colour[0], colour[1], colour[2]) / 255.f;
}

TEST(ChristmasManager, DressesTheTownAndPutsItUnderSnowAndTakesItAllAwayAgain) {
    constexpr Color grass = Rgb(0x82a850), brick = Rgb(0xa8604a), snow = Rgb(0xf3f6fa);
    for (const bool isChristmas : {true, false}) {
        Rig rig;
        NorvRemoteConfig::Get().christmasEvent = isChristmas;
        ChristmasManager* christmas = nullptr;
        // Everything the manager works on is built and assigned in here, before its first frame
        // applies the season.
        rig.Root().AddChild("christmas", [&](Node& node) {
            christmas = &node.Add<ChristmasManager>();
            christmas->christmasData = {node.AddChild("tree"), node.AddChild("lights")};
            christmas->santaBox = node.At("tree").AddChild("santa box");
            // Turns ground of the grass colour to snow. The brick wall has neither that colour nor
            // an entry of its own and must stay as it is.
            christmas->objectsMaterialsDatas = {{"grass", Surface::Ground, grass, snow}};
            Node& town = node.AddChild("town");
            // A lawn in shade, and a wall of another ink.
            MeshBuilder lawn, wall;
            lawn.Ink(grass.Shaded(.8f), Surface::Ground).Flat({0, 0}, {4, 4});
            wall.Ink(brick).Wall({0, 0}, {4, 3});
            town.AddChild("lawn").Add<Scenery>().Add(lawn.Build());
            town.AddChild("wall").Add<Scenery>().Add(wall.Build());
            christmas->snowedScenery = town;
        });
        Scenery& lawn = *rig.Root().At("lawn").Get<Scenery>();
        Scenery& wall = *rig.Root().At("wall").Get<Scenery>();
        // Taken before the first frame, so this is the lawn's own colour, and the one it must come
        // back to when the snow goes.
        const Vec3 green = InkOf(lawn);
        rig.Frame();
        for (const char* dressing : {"tree", "lights"})
            EXPECT_EQ(rig.Root().At(dressing).IsActiveSelf(), isChristmas) << dressing;
        // Snow keeps the shade of the ground it covers: at .8, its red of 243 becomes about 194.
        // The tolerance of .01 below is wider than the rounding to whole bytes.
        const Vec3 shadedSnow = Vec3(snow.r, snow.g, snow.b) * .8f;
        EXPECT_LT(glm::distance(InkOf(lawn), isChristmas ? shadedSnow : green), .01f) << isChristmas;
        EXPECT_LT(glm::distance(InkOf(wall), Vec3(brick.r, brick.g, brick.b)), .01f);
        // The box comes out after its delay in both passes. Only its own flag is read, so this
        // holds even when the tree above it is switched off.
        rig.Run(ChristmasManager::santaDelaySeconds + .1f);
        EXPECT_TRUE(christmas->santaBox->IsActiveSelf());

        // And the other way.
        christmas->ChristmasObjectsStatus(!isChristmas);
        EXPECT_EQ(rig.Root().At("tree").IsActiveSelf(), !isChristmas);
        EXPECT_LT(glm::distance(InkOf(lawn), !isChristmas ? shadedSnow : green), .01f) << isChristmas;
    }
}

}  // namespace
}  // namespace forecourt
