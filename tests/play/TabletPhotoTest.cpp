/*
 * Plays one long pass through the tablet in a running game: a car is photographed with the
 * tablet's camera, the photo is kept and chosen for the car's sale ad, and the ad is posted. The
 * office computer is then opened to see that its sale site draws the same texture. The steps
 * cannot be reordered, since the ad chooses from the photos already kept, and the last check reads
 * the icon that the choice stored on the car.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/Node.h"
#include "engine/system/Files.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/office/Tablet_CarSaleSite.h"
#include "game/office/Tablet_CarSlot.h"
#include "game/player/InputManager.h"
#include "game/player/PlayerInventory.h"
#include "support/ItemInHand.h"
#include "support/Lot.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

// Counts the files on disk, not entries in memory, so the one photo expected below also means that
// the folder held none when the game began.
std::size_t PhotosKept() { return files::List(EventManager::GetPhotoDataPath(), ".jpg").size(); }

}  // namespace

TEST(Play, PhotoOnAPost) {
    SavedGame game = SavedGame()
                         .Clock(11)
                         .OwnedCar("Honrda Viciv", OnTheLot({-25.8f, 0, -22}), 90)
                         .At(OnTheLot({-25.8f, 0, -14}))
                         .Tablet();
    Robot player(game);
    Car& car = *EventManager::OfficeEvents().Office()->allCars.front();
    player.Wait(1);
    // Read after a second of play, and asserted because the rest of the test is about a car in the
    // garage.
    ASSERT_TRUE(car.carStates.inGarage);

    player.TapKey("tab");
    player.WaitUntil("the item wheel", [&] { return player.Shows("item wheel"); });
    player.Press("tablet");
    player.WaitUntil("the tablet in hand", [] { return Holds(PlayerInventory::TabletItem); });
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Tablet);

    player.Press("camera app");
    player.WaitUntil("the viewfinder", [&] { return player.Shows("shutter"); });
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Player) << "the player turns to aim";
    player.LookAt(car.GetNode().Position());
    player.Press("shutter");
    player.WaitUntil("the photo", [&] { return player.Shows("keep photo"); }, 2);
    player.Press("keep photo");
    EXPECT_EQ(PhotosKept(), 1u);
    EXPECT_TRUE(player.Shows("shutter")) << "back to aiming";

    player.Press("close camera");
    player.WaitUntil("the home page", [&] { return player.Shows("sale site app"); });
    player.Press("sale site app");
    player.Press("car 0");
    player.Press("photo 0");
    player.Press("choose photo 0");
    // An assertion that ends the test, because icons[0] is read at the very end and an empty list
    // there would be read out of bounds.
    ASSERT_EQ(car.carData.icons.size(), 1u);
    player.Press("ad name");
    player.Type("Photographed in the garage");
    player.Press("price");
    player.Type("5400");
    player.Press("post");
    EXPECT_TRUE(car.carStates.isSelling);

    // Escape steps back to the home page, then puts the tablet away.
    player.TapKey("escape");
    player.Wait(.5f);
    EXPECT_TRUE(player.Shows("sale site app"));
    player.TapKey("escape");
    player.WaitUntil("empty hands", [] { return Holds(PlayerInventory::Empty); });
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Player);

    // The office computer's site shows the same photo on the car's row.
    player.WalkTo(plan::InOffice({-3, 0, 3.5f}));
    player.WalkToAndUse("office computer");
    player.Press("site");
    // The save owns a single car, so its row is slot 0.
    const Picture& icon = *player.Root().Find("Computer")->GetInChildren<Tablet_CarSaleSite>()->carSlots[0]->carIcon;
    EXPECT_TRUE(icon.IsVisible());
    EXPECT_EQ(icon.look.texture, car.carData.icons[0]);
}

}  // namespace forecourt
