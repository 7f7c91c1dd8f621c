/*
 * Drives the office computer's sale site as a player would: list the owned cars, filter them, open
 * one and post it or take it off sale. AtTheDesk loads a game with a number of cars, walks to the
 * computer, and reaches past the screen to set where each car stands. Being in the garage and
 * being on sale are separate states, and together they decide the row's text and what the form
 * offers. The last test follows the price gauge, which stays blank until its skill is unlocked.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/TextField.h"
#include "game/cars/Car.h"
#include "game/cars/CarCreator.h"
#include "game/cars/CarSellableState.h"
#include "game/cars/ShowCarPrice.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/SkillData.h"
#include "game/office/Computer.h"
#include "game/office/Office.h"
#include "game/office/PanelOpener.h"
#include "game/office/Tablet_CarSaleSite.h"
#include "game/office/Tablet_CarSlot.h"
#include "game/office/Tablet_PostPanel.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Vec3 Lot(float x, float z) { return plan::origin + plan::dealership.ToTown({x, 0, z}); }
/// Sitting at the office computer with that many cars on the lot, each set as the case needs.
struct AtTheDesk {
    Robot player;

    // Ends with the computer in use, so a test can press "site" straight away.
    explicit AtTheDesk(int cars, SavedGame game = SavedGame()) : player(WithCars(std::move(game), cars)) {
        player.WalkToAndUse("office computer");
    }
    // Parks twelve cars to a row, 3.5 apart, with rows 6 apart. Car 13 stands second in the second
    // row, at x -20.5 and z -16, so the cars don't overlap.
    static SavedGame WithCars(SavedGame game, int cars) {
        for (int car = 0; car < cars; ++car)
            game.OwnedCar("Honrda Viciv", Lot(-24 + 3.5f * (car % 12), -10 - 6.f * (car / 12)));
        return game.At(plan::InOffice({-3, 0, 3.5f}));
    }
    Car& CarAt(int index) const { return *EventManager::OfficeEvents().Office()->allCars.at(index); }
    void PutOnSale(int index, float price) const {
        // The car is marked as in the garage before it goes on sale, because the form offers
        // posting only for a garage car.
        CarAt(index).carStates.inGarage = true;
        CarAt(index).StateOf<CarSellableState>(Car::ID::Sellable).ToSell(price);
    }
    // The computer's, of the two in the scene: the tablet has its own.
    static Tablet_CarSaleSite& Site() {
        return *PanelOpener::GetActiveComputer()->canvas->GetInChildren<Tablet_CarSaleSite>();
    }
    static std::string StateOfRow(int row) { return Site().carSlots.at(row)->carState->GetText(); }
    // Gives the form of the computer in use, the same one that Site searches.
    static Tablet_PostPanel& Form() { return *PanelOpener::GetActiveComputer()->postPanel; }
    bool IsSelling(int index) const { return CarAt(index).carStates.isSelling; }
};

}  // namespace

TEST(SaleSite, ListsEveryOwnedCarWithWhereItStandsAndCountsThem) {
    constexpr int cars = 14;  // More than a page of the list holds.
    AtTheDesk desk(cars);
    // Cars 0, 1 and 2 now stand for the three texts a row can show; the rest stay outside the
    // garage like car 2.
    desk.PutOnSale(0, 12'000);
    desk.CarAt(1).carStates.inGarage = true;
    desk.player.Press("site");

    EXPECT_EQ(AtTheDesk::StateOfRow(0), "On sale\n12,000 $");
    EXPECT_EQ(AtTheDesk::StateOfRow(1), "In the garage");
    EXPECT_EQ(AtTheDesk::StateOfRow(2), "Not in the garage");
    EXPECT_TRUE(desk.player.Reads("All (14)"));
    EXPECT_TRUE(desk.player.Reads("On sale (1)"));
    EXPECT_TRUE(desk.player.Reads("Not on sale (13)"));
    desk.player.Press("car 13");  // The last row scrolls into sight.
    EXPECT_EQ(AtTheDesk::Form().car.Get(), &desk.CarAt(13));

    // Leaves the form and opens the site again, back at the list.
    desk.player.TapKey("escape");
    desk.player.Press("site");
    const struct {
        const char* category;
        int rows;
    } filters[] = {{"on sale", 1}, {"not on sale", cars - 1}, {"all cars", cars}};
    for (const auto& [category, rows] : filters) {
        desk.player.Press(category);
        // Rows are numbered from 0, so a list of that length shows its last row and not the one
        // after. For "on sale" that means car 0 is there and car 1 is not.
        EXPECT_EQ(desk.player.Shows(fmt::format("car {}", rows - 1)), true) << category;
        EXPECT_EQ(desk.player.Shows(fmt::format("car {}", rows)), false) << category;
    }
    desk.player.Press("on sale");
    // The row must show the car the filter found, with its price, after the other lists have used
    // the same rows.
    EXPECT_EQ(AtTheDesk::StateOfRow(0), "On sale\n12,000 $");
}

TEST(SaleSite, WithNoCarSaysSoAndCountsNothing) {
    AtTheDesk desk(0);
    desk.player.Press("site");
    EXPECT_TRUE(desk.player.Shows("no cars"));
    for (const char* count : {"All (0)", "On sale (0)", "Not on sale (0)"}) EXPECT_TRUE(desk.player.Reads(count));
}

TEST(PostForm, PostsAGarageCarOnlyAtAPriceAboveNothingAndSaysWhenNot) {
    // "000" is not empty but still comes to zero, so the check has to be on the number and not on
    // the text.
    const struct {
        const char* typed;
        bool posts;
    } cases[] = {{"", false}, {"0", false}, {"000", false}, {"9500", true}};
    for (const auto& [typed, posts] : cases) {
        SCOPED_TRACE(typed);
        // Each case starts a new game, so a car posted in one cannot affect the next.
        AtTheDesk desk(1);
        desk.CarAt(0).carStates.inGarage = true;
        desk.player.Press("site");
        desk.player.Press("car 0");
        desk.player.Press("price");
        desk.player.Type(typed);
        desk.player.Press("post");
        desk.player.Wait(.5f);
        EXPECT_EQ(desk.IsSelling(0), posts);
        EXPECT_EQ(desk.player.Reads("Enter an asking price above 0."), !posts);
        if (posts) EXPECT_FLOAT_EQ(desk.CarAt(0).carData.sellPrice, 9'500);
        // Posting goes back to the list; a refused price stays on the form to be put right.
        EXPECT_EQ(desk.player.Shows("post form"), !posts);
    }
}

TEST(PostForm, OffersOnlyWhatSuitsWhereTheCarIs) {
    AtTheDesk desk(3);
    desk.PutOnSale(0, 8'000);
    desk.CarAt(1).carStates.inGarage = true;
    desk.player.Press("site");
    // In order: on sale, in the garage but not on sale, and outside the garage.
    const struct {
        int car;
        bool post, remove, parkHint;
    } cases[] = {{0, false, true, false}, {1, true, false, false}, {2, false, false, true}};
    for (const auto& [car, post, remove, parkHint] : cases) {
        SCOPED_TRACE(car);
        desk.player.Press(fmt::format("car {}", car));
        EXPECT_EQ(desk.player.Shows("post"), post);
        EXPECT_EQ(desk.player.Shows("remove"), remove);
        EXPECT_EQ(desk.player.Shows("park hint"), parkHint);
        EXPECT_EQ(desk.player.Shows("post form/price"), !parkHint);
        // A car on sale still shows its price, but the field takes no typing until the car is
        // taken off.
        EXPECT_EQ(AtTheDesk::Form().postSellPriceField->IsInteractable(), post);
        desk.player.Press("back");
    }

    desk.player.Press("car 0");
    desk.player.Press("remove");
    EXPECT_FALSE(desk.IsSelling(0));
    // Removing also clears the asking price, and the car goes back to being an ordinary garage
    // car.
    EXPECT_FLOAT_EQ(desk.CarAt(0).carData.sellPrice, 0);
    EXPECT_EQ(AtTheDesk::StateOfRow(0), "In the garage");
}

TEST(PostForm, ARareCarIsNotOpenedForSale) {
    AtTheDesk desk(1);
    // The flag is set on a copy, so the record the car pointed to before stays unchanged.
    CarData rare = *desk.CarAt(0).backUpCarData;
    rare.rareCar = true;
    desk.CarAt(0).backUpCarData = &rare;
    // The car is in the garage, so that being rare is the only reason left to refuse it.
    desk.CarAt(0).carStates.inGarage = true;
    desk.player.Press("site");
    desk.player.Press("car 0");
    desk.player.Wait(.5f);
    EXPECT_TRUE(desk.player.Reads("cannot be put up for sale"));
    EXPECT_FALSE(desk.player.Shows("post form"));
}

TEST(PostForm, TheGaugeReadsNothingUntilItsSkillAndThenFollowsTheTypedPrice) {
    AtTheDesk desk(1);
    desk.CarAt(0).carStates.inGarage = true;
    desk.player.Press("site");
    desk.player.Press("car 0");
    const ShowCarPrice& gauge = *AtTheDesk::Form().showCarPrice;
    const auto texts = [&] {
        return std::vector{gauge.lowPriceText->GetText(), gauge.lowAverageText->GetText(), gauge.averageText->GetText(),
                           gauge.upAverageText->GetText(), gauge.highAverageText->GetText()};
    };
    EXPECT_EQ(texts(), std::vector<std::string>(5, "?"));
    // Without the skill the needle rests in the middle of its half circle and gives nothing away.
    EXPECT_FLOAT_EQ(gauge.point->rotation, 90);
    EXPECT_TRUE(desk.player.Shows("price gauge/locked"));

    SkillData::Find("showPrice").Unlock();
    // The form is closed and opened again so that the gauge is set up with the skill unlocked.
    desk.player.Press("back");
    desk.player.Press("car 0");
    const CarData& data = desk.CarAt(0).carData;
    const CarCreator::SellPriceInformation bands = data.carCreator->CreateSellPriceInformation(data, 0);
    // The needle's range runs from the bottom of the lowest band to the top of the highest.
    const float lowest = bands.veryLowPrice.x, highest = bands.veryHighPrice.y;
    EXPECT_EQ(texts().front(),
              KellHelper::GetFormatWithDollar(lowest) + "-" + KellHelper::GetFormatWithDollar(bands.veryLowPrice.y));
    const struct {
        float price, degrees;
    } prices[] = {{lowest, 0}, {(lowest + highest) / 2, 90}, {highest, 180}, {highest * 3, 180}};
    desk.player.Press("price");
    for (const auto& [price, degrees] : prices) {
        // Empties the field first, since typing would otherwise add to the digits of the previous
        // price.
        for (int letter = 0; letter < 8; ++letter) desk.player.TapKey("backspace");
        // Prices are typed as whole numbers, so the angle may be slightly off, which the half
        // degree allows for.
        desk.player.Type(fmt::format("{:.0f}", price));
        EXPECT_NEAR(gauge.point->rotation, degrees, .5f) << price;
    }
}

}  // namespace forecourt
