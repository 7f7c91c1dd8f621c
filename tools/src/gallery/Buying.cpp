/*
 * Puts a car up for sale on the forecourt and pictures the steps of buying it, from meeting the
 * seller to haggling, videos and an inspection. Each run starts a Robot on its own save, and
 * OfferedCar then adds the car to that running game. SellerOf leads from the car to the figure
 * that the player walks up to. Talks open over time, so a run waits for a button of the talk
 * before it presses anything there.
 */
#include "Moment.h"
#include "content/places/TownPlan.h"
#include "game/cars/Car.h"
#include "game/cars/CarBuyingArea.h"
#include "game/cars/CarSettings.h"
#include "support/OfferedCar.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// On the workshops' forecourt by the High Street, its driver's door to the pavement.
const Vec3 onTheForecourt = plan::origin + plan::workshops.ToTown({-12, 0, -5.5f});

// Needs the player's game already running, as the car is placed in it rather than written to the
// save. Half a second is played before returning, so callers start from a car that has had some
// frames.
Car& OfferedCar(Robot& player, bool liar) {
    Car& car = OfferCarAt("Honrda Viciv", onTheForecourt, plan::east, liar);
    player.Wait(.5f);
    return car;
}

// Follows the car's settings to its seller without checks, so it is meant for a car that has one,
// such as OfferedCar returns.
const CarBuyingArea& SellerOf(const Car& car) { return *car.carSettings->carSeller->Get<CarBuyingArea>(); }

const Moment seller("seller", [] {
    Robot player(SavedGame().Clock(10).At(onTheForecourt + Vec3(-7, 0, 6)));
    const Car& car = OfferedCar(player, false);
    const Node& figure = SellerOf(car).GetNode();
    // The offset stops the player about 3.4 units from the figure, since 2.2 and 2.6 are the sides
    // of a right angle; the look is then raised 1.3 above the figure's origin.
    player.WalkTo(figure.Position() + Vec3(-2.2f, 0, 2.6f), .3f);
    player.LookAt(figure.Position() + Vec3(0, 1.3f, 0));
    player.Wait(.8f);
    return Screenshot(player);
});

/// The first talk with a seller, and the first of its tips.
Image FirstTalk(Language language) {
    Robot player(SavedGame().Cash(12'480).Clock(10).At(onTheForecourt + Vec3(-4, 0, 5)).Speaking(language));
    const Car& car = OfferedCar(player, false);
    player.WalkToAndUse(SellerOf(car).GetNode());
    player.WaitUntil("the price", [&] { return player.CanPress("buy"); }, 10);
    player.Wait(1);
    return Screenshot(player);
}

const Moment tips("buy-tips", [] { return FirstTalk(Language::English); });
const Moment tipsInGerman("buy-tips-german", [] { return FirstTalk(Language::German); });
const Moment tipsInArabic("buy-tips-arabic", [] { return FirstTalk(Language::Arabian); });

/// Haggling with the seller, who has just turned an offer down.
Image Haggling(Language language) {
    Robot player(SavedGame()
                     .Cash(12'480)
                     .Clock(10)
                     .Skills({"buyHaggle", "showDamage"})
                     .At(onTheForecourt + Vec3(-4, 0, 5))
                     .Speaking(language));
    const Car& car = OfferedCar(player, false);
    player.WalkToAndUse(SellerOf(car).GetNode());
    player.WaitUntil("the price", [&] { return player.CanPress("haggle"); }, 10);
    player.Press("haggle");
    player.Press("offer");
    // Offers 70% of the seller's own price, with the fraction cut off so that only whole digits
    // are typed: a price of 9,999 gives 6999.3 and types 6999.
    player.Type(std::to_string(static_cast<int>(SellerOf(car).data.customerSellPrice * .7f)));
    player.Press("make offer");
    player.Wait(3.2f);
    return Screenshot(player);
}

const Moment haggle("haggle", [] { return Haggling(Language::English); });
const Moment haggleInArabic("haggle-arabic", [] { return Haggling(Language::Arabian); });
const Moment haggleInJapanese("haggle-japanese", [] { return Haggling(Language::Japanese); });
const Moment haggleInGerman("haggle-german", [] { return Haggling(Language::German); });

/// Before the haggling skill: the seller hears an offer only after a video.
const Moment haggleVideo("haggle-video", [] {
    Robot player(SavedGame().Cash(12'480).Clock(10).At(onTheForecourt + Vec3(-4, 0, 5)));
    const Car& car = OfferedCar(player, false);
    player.WalkToAndUse(SellerOf(car).GetNode());
    player.WaitUntil("the price", [&] { return player.CanPress("haggle video"); }, 10);
    player.Press("haggle video");
    return Screenshot(player);
});

/// Short of the price, with the seller: the video that pays a thousand.
const Moment cashVideo("buy-cash-video", [] {
    Robot player(SavedGame().Cash(1'850).Clock(10).At(onTheForecourt + Vec3(-4, 0, 5)));
    const Car& car = OfferedCar(player, false);
    player.WalkToAndUse(SellerOf(car).GetNode());
    // The haggle video's button serves here as the sign that the talk is open; the button pressed
    // next is a different one.
    player.WaitUntil("the price", [&] { return player.CanPress("haggle video"); }, 10);
    player.Press("cash video for the car");
    return Screenshot(player);
});

const Moment inspection("inspection", [] {
    Robot player(SavedGame().Cash(40'000).Clock(10).Skills({"showDamage"}).At(onTheForecourt + Vec3(-4, 0, 5)));
    // The one offer here made with the liar flag set, so that the report can have a difference to
    // show.
    const Car& car = OfferedCar(player, true);
    player.WalkToAndUse(SellerOf(car).GetNode());
    player.WaitUntil("the price", [&] { return player.CanPress("inspect"); }, 10);
    player.Press("inspect");
    player.Press("code");
    player.Type(SellerOf(car).data.specialID);
    player.Press("send for inspection");
    player.WaitUntil("the report", [&] { return player.Shows("inspection report"); }, 6);
    // Looks before each turn of the page, so a difference on the first page needs no press. After
    // three presses it stops looking, and the picture shows whichever page is then open.
    for (int page = 0; page < 3 && !player.Reads("Differs"); ++page) player.Press("next page");
    player.Wait(.6f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
