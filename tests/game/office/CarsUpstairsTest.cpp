#include <gtest/gtest.h>

#include "content/models/office/BuildingKit.h"
#include "content/models/office/OfficeParts.h"
#include "content/places/TownPlan.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/office/OfficeElevator.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr float storey = office::storeyPitch;
constexpr Vec3 liftAt{-16.5f, 0, 3};

/// The office of a new game, a dozen storeys of floor behind it, and the car lift beside it set down last: some
/// four hundred and fifty parts, which a load sets down over a dozen frames.
std::vector<office::KitPlacement> TallOffice() {
    std::vector<office::KitPlacement> parts = office::DefaultOffice();
    for (float x = -18; x <= 9; x += 3)
        for (float z = -12; z <= -6; z += 3)
            for (int level = 0; level <= 12; ++level)
                parts.push_back({level == 0 ? "foundation" : "floor", {x, static_cast<float>(level) * storey, z}});
    parts.push_back({"Elevator 2x3", liftAt});
    return parts;
}

Car* OwnedCar() {
    const Office* office = EventManager::OfficeEvents().Office();
    return office && !office->allCars.empty() ? office->allCars.front().Get() : nullptr;
}

}  // namespace

TEST(CarsUpstairs, ACarLeftUpOnALiftStaysPutWhileALargeOfficeIsSetDownAgain) {
    const Vec3 onThePlatform = plan::InOffice(liftAt + Vec3(1.45f, 0, 0));
    Robot player(SavedGame()
                     .OfficeLevel(1)
                     .Building(TallOffice())
                     .OwnedCar("Honrda Viciv", onThePlatform + Vec3(0, .2f, 0), plan::south)
                     .At(onThePlatform + Vec3(1.5f, 0, 6.3f)));
    player.Wait(2);
    player.Use("elevator up");
    const OfficeElevator& lift = *player.Root().Find("elevator up")->GetInParents<OfficeElevator>();
    player.WaitUntil("the lift to rise", [&] { return lift.floor == 1 && !lift.inUsage; }, 10);
    player.Wait(1);
    const Vec3 upstairs = OwnedCar()->GetNode().Position();
    ASSERT_NEAR(upstairs.y, onThePlatform.y + storey, .4f);
    const float damage = OwnedCar()->carData.damageValue;

    // Watched from the moment the car is made again, while the parts come over the frames after it.
    float lowest = upstairs.y;
    const Subscription watching = player.framePlayed.Subscribe([&] {
        if (const Car* car = OwnedCar()) lowest = std::min(lowest, car->GetNode().Position().y);
    });
    player.TapKey("escape");
    player.Press("main menu");
    player.Press("continue");
    player.WaitForTown();
    player.Wait(2);
    EXPECT_NEAR(lowest, upstairs.y, .02f) << "the car never sank";
    EXPECT_LT(glm::distance(OwnedCar()->GetNode().Position(), upstairs), .05f);
    EXPECT_EQ(OwnedCar()->carData.damageValue, damage) << "nor has it been dropped";
}

}  // namespace forecourt
