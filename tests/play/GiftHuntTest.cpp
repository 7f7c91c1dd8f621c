/*
 * Plays the end of the gift hunt through a Robot, from a save with 32 of the 35 gifts already
 * found. The rabbit's video brings up the counter, the last three gifts are walked to one by one,
 * and a second visit to the rabbit hands over the car. A restart then checks that the car was
 * saved exactly once and that the rabbit does not come back.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/seasons/HalloweenCarCase.h"
#include "game/seasons/Pumpkin.h"
#include "game/seasons/PumpkinSpawner.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr int giftCount = 35;
/// Those in the gardens, which the player still has to find.
constexpr int giftsLeft[] = {7, 9, 11};

// Marks every gift outside giftsLeft under its own key and stores the total, 35 - 3 = 32, under
// collectedKey. The two must agree, as the test reads 32/35 and then picks up exactly three.
SavedGame MostGiftsFound() {
    SavedGame game;
    for (int i = 0; i < giftCount; ++i)
        if (std::ranges::find(giftsLeft, i) == std::end(giftsLeft)) game.Preference(PumpkinSpawner::PumpkinKey(i), 1);
    return game.Preference(std::string(PumpkinSpawner::collectedKey), giftCount - std::size(giftsLeft));
}

HalloweenCarCase& TheCase() { return *Scenes::Root().GetInChildren<HalloweenCarCase>(); }

bool Owns(const Ref<Car>& car) {
    const Office& office = *EventManager::OfficeEvents().Office();
    return car && std::ranges::find(office.allCars, car) != office.allCars.end();
}

}  // namespace

TEST(Play, GiftHunt) {
    Robot player(MostGiftsFound());
    player.WaitUntil("the rabbit", [] { return TheCase().rabbit && TheCase().rabbit->IsActive(); }, 10);

    // The rabbit wants a video first.
    player.WalkToAndUse("gift rabbit");
    player.WaitUntil("the rabbit's offer", [&] { return player.Shows("gift hunt offer"); }, 2);
    player.Press("gift hunt video");
    player.WatchVideo();
    EXPECT_FALSE(player.Shows("gift hunt offer"));
    EXPECT_TRUE(player.Reads("Christmas Collect 35 Gift"));
    EXPECT_TRUE(player.Shows("gift counter"));
    EXPECT_TRUE(player.Reads("32/35"));

    // The last three, by walking to them.
    for (const int index : giftsLeft) {
        // The index is the one whose key MostGiftsFound left unset, so a gift must still stand at
        // this spawn point.
        const Ref<Pumpkin> gift = PumpkinSpawner::Instance()->spawnPoints[index].pumpkin;
        ASSERT_TRUE(gift) << index;
        player.WalkToAndUse(gift->GetNode());
        player.WaitUntil("the gift to be taken", [&] { return gift->isCollected; }, 1);
    }
    EXPECT_TRUE(player.Reads("35/35"));

    // Back to the rabbit, who opens the case: the car is the player's.
    const Ref<Car> car = TheCase().car;
    ASSERT_TRUE(car);
    // Checked before the rabbit is used, so that the change to true can only come from that visit.
    EXPECT_FALSE(Owns(car));
    player.WalkToAndUse("gift rabbit");
    EXPECT_TRUE(Owns(car));
    EXPECT_EQ(car->carData.buyPrice, 0);
    EXPECT_FALSE(player.Shows("gift counter"));
    // Copied out before the restart, after which the car is recognised by its node's name.
    const std::string model = car->GetNode().name;

    player.RestartGame();
    player.Wait(HalloweenCarCase::startSeconds + 1);
    const Office& office = *EventManager::OfficeEvents().Office();
    EXPECT_EQ(
        std::ranges::count_if(office.allCars, [&](const Ref<Car>& owned) { return owned->GetNode().name == model; }),
        1);
    EXPECT_FALSE(TheCase().rabbit->IsActive());
}

}  // namespace forecourt
