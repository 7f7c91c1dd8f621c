/*
 * Follows a car through its sale: posting it with ToSell, the buyers and offers planned at that
 * moment, and its end through UnSell or OnSell. PostedCar supplies an owned car in the garage and
 * answers the game's question for the time from its own clock. The plan is made during ToSell, so
 * a test sets the clock and the car's condition beforehand.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "TestCar.h"
#include "game/cars/CarSellableState.h"
#include "game/core/EventManager.h"
#include "game/core/SaveID.h"
#include "game/core/TaxManager.h"

namespace forecourt {
namespace {

/// An owned car in the garage, at a clock that the test sets.
struct PostedCar {
    // Declared before the car, which is built in it and must be gone before it is.
    Rig rig;
    TestCar test{rig};
    float clock = 9;
    // The callback reads clock through this object, so a test can simply assign a new hour. It
    // also means that a PostedCar must stay where it was made.
    Subscription time = EventManager::TimeEvents().GetTime.Subscribe([this] { return clock; });

    explicit PostedCar(float marketValue = 10'000) {
        CarData record = test.Record();
        record.marketValue = marketValue;
        test.Own(std::move(record));
        // Posting is refused outside the garage, so without this no test here would get a buyer.
        test.car->carStates.inGarage = true;
        rig.Frame();
    }
    Car& car() const { return *test.car; }
    CarSellableState& Sale() const { return car().StateOf<CarSellableState>(Car::ID::Sellable); }
};

}  // namespace

// Times are in hours, so .2 is twelve minutes. Posted at 19.9, the first buyer could come at 20.1,
// past the last hour of 20, and the plan stays empty.
TEST(CarSale, PlansBuyersOnlyFromAFifthOfAnHourAfterPostingAndInOrder) {
    struct Case {
        float postedAt;
        bool anyBuyer;
    };
    for (const Case& c : {Case{7, true}, Case{12, true}, Case{19.9f, false}}) {
        SCOPED_TRACE(c.postedAt);
        PostedCar posted;
        posted.clock = c.postedAt;
        posted.Sale().ToSell(20'000);
        const auto& plan = posted.Sale().customerTimes;
        EXPECT_EQ(!plan.empty(), c.anyBuyer);
        EXPECT_LE(plan.size(), 15u);
        for (std::size_t i = 0; i < plan.size(); ++i) {
            EXPECT_GE(plan[i].comeTime, c.postedAt + .2f);
            EXPECT_LE(plan[i].comeTime, 20.f);
            if (i > 0) EXPECT_LE(plan[i - 1].comeTime, plan[i].comeTime);
        }
    }
}

TEST(CarSale, OffersLieAboutTheCarsWorthAndLowBiddersBelowIt) {
    PostedCar posted(10'000);
    posted.clock = 7;
    // An asking price far above the car's worth, so that the cap on offers does not touch the
    // ranges checked below.
    posted.Sale().ToSell(1'000'000);
    // Worth 1.4 times its market value with nothing spent and no wear: offers within 7 % of 14,000.
    const float basis = CarSellableState::OfferBasis(posted.car().carData);
    ASSERT_FLOAT_EQ(basis, 14'000);
    int ordinary = 0, low = 0;
    for (const CustomerManager::CustomerData& buyer : posted.Sale().customerTimes) {
        // These are the low bidders: with a basis of 14,000 they offer from 10,416 to 13,020, the
        // others from 13,020 to 14,980. The extra .01 allows for rounding.
        if (buyer.isDeader) {
            ++low;
            EXPECT_GE(buyer.tradePrice, basis * .93f * .8f - .01f);
            EXPECT_LE(buyer.tradePrice, basis * .93f + .01f);
        } else {
            ++ordinary;
            EXPECT_GE(buyer.tradePrice, basis * .93f - .01f);
            EXPECT_LE(buyer.tradePrice, basis * 1.07f + .01f);
        }
    }
    // Without these counts the loop would pass on a plan that lacks one kind of buyer.
    EXPECT_GE(ordinary, 8);
    EXPECT_GE(low, 3);
}

// With a market value of 0 and full damage there is no worth to bid on, and offers fall between
// 100 and 200. The second car is worth far more than the 50 asked, so each offer is cut down to
// exactly 50.
TEST(CarSale, OffersFallBackForAWorthlessCarAndNeverPassTheAskingPrice) {
    {
        PostedCar worthless(0);
        worthless.car().carData.damageValue = 100;
        worthless.clock = 7;
        worthless.Sale().ToSell(5'000);
        ASSERT_FALSE(worthless.Sale().customerTimes.empty());
        for (const auto& buyer : worthless.Sale().customerTimes) {
            EXPECT_GE(buyer.tradePrice, 100.f);
            EXPECT_LE(buyer.tradePrice, 200.f);
        }
    }
    PostedCar cheap(10'000);
    cheap.clock = 7;
    cheap.Sale().ToSell(50);
    for (const auto& buyer : cheap.Sale().customerTimes) EXPECT_FLOAT_EQ(buyer.tradePrice, 50);
}

TEST(CarSale, PostsOnlyAGarageCarNotOnSaleAtAPriceAboveNothing) {
    struct Case {
        const char* what;
        bool inGarage, onSale;
        float price;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Not a number fails every ordering comparison and infinity is above 0, so a plain check
    // against 0 would not turn both away.
    for (const Case& c : {Case{"outside the garage", false, false, 9'000}, Case{"already on sale", true, true, 9'000},
                          Case{"free", true, false, 0}, Case{"negative", true, false, -500},
                          Case{"not a number", true, false, nan}, Case{"endless", true, false, inf}}) {
        SCOPED_TRACE(c.what);
        PostedCar posted;
        posted.car().carStates.inGarage = c.inGarage;
        // Set by hand, without a real posting, so the state, plan and sign stay untouched and show
        // whether ToSell did anything.
        posted.car().carStates.isSelling = c.onSale;
        posted.Sale().ToSell(c.price);
        EXPECT_EQ(posted.car().CurrentStateID() == Car::ID::Sellable, false);
        EXPECT_TRUE(posted.Sale().customerTimes.empty());
        EXPECT_FALSE(posted.test.sign->IsActive());
    }
}

TEST(CarSale, TakingACarOffSaleForgetsItsPriceAndItsBuyers) {
    PostedCar posted;
    posted.Sale().ToSell(12'000);
    ASSERT_TRUE(posted.car().carStates.isSelling);
    ASSERT_TRUE(posted.test.sign->IsActive());
    posted.Sale().UnSell();
    EXPECT_FALSE(posted.car().carStates.isSelling);
    EXPECT_EQ(posted.car().carData.sellPrice, 0);
    EXPECT_TRUE(posted.Sale().customerTimes.empty());
    EXPECT_FALSE(posted.test.sign->IsActive());
    EXPECT_EQ(posted.car().CurrentStateID(), Car::ID::Idle);
}

TEST(CarSale, ASaleCountsTheDaysEarningAndTheCarTaxOnceAndTheCarGoes) {
    PostedCar posted;
    posted.Sale().ToSell(12'000);
    float taxed = 0;
    const Subscription tax = EventManager::TaxEvents().AddTax.Subscribe(
        [&](TaxType type, float amount) { taxed += type == TaxType::Car ? amount : 0; });
    // Earnings are kept in the preferences and may already hold a sum, so the test measures the
    // difference.
    const float earnedBefore = static_cast<float>(Preferences::GetFloat(SaveID::DailyEarning));
    // Turns false once the car is destroyed, which is how the last check sees that it has gone.
    const Ref<Car> sold(posted.car());
    posted.Sale().OnSell(11'500);
    // The car still exists until the next frame, so a second call can reach it. Earnings and tax
    // must stay at 11,500 and not become 23,000.
    posted.Sale().OnSell(11'500);  // once more before it has gone
    posted.rig.Frame();
    EXPECT_FLOAT_EQ(static_cast<float>(Preferences::GetFloat(SaveID::DailyEarning)) - earnedBefore, 11'500);
    EXPECT_FLOAT_EQ(taxed, 11'500);
    EXPECT_FALSE(sold);
}

}  // namespace forecourt
