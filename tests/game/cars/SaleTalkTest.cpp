/*
 * Checks how a car is sold by talking to a buyer: first the pure rules that judge a counter-offer,
 * then whole talks played in the running town. A talk goes through OpenOffice in a fixed order:
 * Bring spawns a buyer and waits for it at the car, Talk sits out the greeting, and CounterOffer
 * types a price and sits out the reply. The panel's list of lines is the record of what was said,
 * and tests clear it to look at one round alone. Since the lines come over time, each wait has to
 * outlast what it waits for.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/TextField.h"
#include "engine/scene/Node.h"
#include "engine/system/Json.h"
#include "game/cars/Car.h"
#include "game/cars/CarSaveDatas.h"
#include "game/cars/CarSellPanel.h"
#include "game/cars/CarSellableState.h"
#include "game/cars/Customer.h"
#include "game/cars/CustomerManager.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"
#include "game/office/Office.h"
#include "game/ui/UI_Manager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

using Answer = CarSellPanel::Answer;
using Line = Dialogues::DialogueID;

/// The town with the office open and cars in the garage posted for sale, and buyers brought to them on demand.
struct OpenOffice {
    // Stays the first member: the references below are read from the town that its constructor
    // starts, and members are initialised in the order they are declared.
    Robot town;
    Office& office = *EventManager::OfficeEvents().Office();
    CustomerManager& buyers = *CustomerManager::Instance();
    CarSellPanel& panel = *UI_Manager::Instance()->carSellPanel;

    static SavedGame Posted(std::initializer_list<float> askingPrices) {
        SavedGame game = SavedGame().Clock(9);
        // The bays of the garage, under the carport.
        float z = -25;
        for (const float price : askingPrices) {
            game.OwnedCar("Honrda Viciv", plan::origin + plan::dealership.ToTown({-25.8f, 0, z}), plan::east);
            // The asking price is set by reading back the record just added, changing it and
            // writing it to the same place. Two prices give cars at z -25 and -22.
            Result<CarSaveDatas> car = FromJson<CarSaveDatas>(game.data.officeData.carsData.back());
            car->sellPrice = price;
            game.data.officeData.carsData.back() = ToJson(*car);
            z += 3;
        }
        return game;
    }

    explicit OpenOffice(std::initializer_list<float> askingPrices = {10'000}) : town(Posted(askingPrices)) {
        town.Wait(.5f);  // Loaded cars go on sale a moment after the town starts.
        office.SetOpen(true);
        SkillData::Find("sellHaggle").isLock = false;
    }
    Car& CarNumber(std::size_t n) const { return *office.allCars.at(n); }

    /// A buyer with that offer, once it waits at the car.
    Customer& Bring(Car& car, float offer, int tries = 3) {
        buyers.Spawn({.car = car, .comeTime = 0, .tradePrice = offer});
        // The newest buyer is the last in the list, so it is picked up before anything else can
        // spawn.
        Customer& buyer = *buyers.customers.back();
        // An ASSERT needs a function that returns void, so a buyer who never arrives is reported
        // here and the test still goes on.
        EXPECT_TRUE(town.RunUntil([&] { return buyer.isInteractable; }, 90)) << "the buyer never reached the car";
        buyer.bargainMaxCount = tries;
        return buyer;
    }
    void Talk(Customer& buyer) {
        buyer.OnInteract();
        town.Wait(6);  // the greeting
    }
    // Opens the haggling anew for each offer. The wait covers 2.5 + 1.5 = 4 seconds of reply with
    // half a second to spare.
    void CounterOffer(int price) {
        panel.Click_OpenBargain(true);
        panel.tradeField->SetText(std::to_string(price));
        panel.Click_Offer();
        town.Wait(4.5f);  // the buyer thinks for up to 2.5 s, and answers over another 1.5 s
    }
    std::vector<Line> BuyerLines() const {
        std::vector<Line> said;
        for (const CarSellPanel::Line& line : panel.lines)
            if (!line.isPlayer) said.push_back(line.id);
        return said;
    }
};

}  // namespace

// The rows sit on either side of each limit. Without skills the margin is 7 %, so 10,700 passes
// and 10,701 does not; the first skill makes it 12 % and both make it 17 %. The second skill alone
// is only shown to stay below 11,701. The last check has a margin reaching 11,700, yet 10,600
// fails because the asking price is 10,500.
TEST(SaleTalk, ABuyerTakesACounterOfferUpToItsOwnOfferAndTheMarginOfTheSkills) {
    const float buyersOffer = 10'000, askingPrice = 12'000;
    const struct {
        bool sellMargin1, sellMargin2;
        float counterOffer;
        Answer answer;
    } cases[] = {
        {false, false, 10'700, Answer::Accepted},     {false, false, 10'701, Answer::Countered},
        {true, false, 11'200, Answer::Accepted},      {true, false, 11'201, Answer::Countered},
        {true, true, 11'700, Answer::Accepted},       {false, true, 11'701, Answer::Countered},
        {true, true, 12'001, Answer::UpToStartPrice}, {false, false, 9'000, Answer::Accepted},
    };
    for (const auto& c : cases) {
        const float margin = CarSellPanel::BargainMargin(c.sellMargin1, c.sellMargin2);
        EXPECT_EQ(CarSellPanel::AnswerTo(c.counterOffer, buyersOffer, askingPrice, margin), c.answer)
            << c.sellMargin1 << c.sellMargin2 << " " << c.counterOffer;
    }
    // Over the asking price is always too much, even inside the margin.
    EXPECT_EQ(CarSellPanel::AnswerTo(10'600, 10'000, 10'500, 17), Answer::UpToStartPrice);
}

// Infinity and NaN need their own check, as NaN makes every ordered comparison false. Among the
// texts, "12x" starts with a number but does not end with it, and "1e40" is beyond the largest
// float, about 3.4e38.
TEST(SaleTalk, OnlyAPriceAboveNothingCountsAsACounterOffer) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    for (const float price : {0.f, -500.f, inf, nan})
        EXPECT_EQ(CarSellPanel::AnswerTo(price, 10'000, 12'000, 7), Answer::Refused) << price;
    for (const char* text : {"", "0", "-5", "abc", "12x", "1e40", "nan", "inf"})
        EXPECT_FALSE(CarSellPanel::ReadOffer(text)) << '"' << text << '"';
    EXPECT_EQ(CarSellPanel::ReadOffer("10700"), 10'700.f);
}

TEST(SaleTalk, TheBuyerOpensWithItsOfferOrTakesTheAskingPriceAsItIs) {
    // The default asking price is 10,000, so the first buyer is below it and the second meets it
    // exactly. Each case gets a town of its own.
    for (const auto [offer, opening] : {std::pair{8'000.f, Line::bargainPrice}, {10'000.f, Line::sellDirectOK}}) {
        OpenOffice office;
        Customer& buyer = office.Bring(office.CarNumber(0), offer);
        office.Talk(buyer);
        ASSERT_FALSE(office.BuyerLines().empty());
        EXPECT_EQ(office.BuyerLines().back(), opening) << offer;
        EXPECT_TRUE(office.panel.mainPanel->IsActiveSelf());
        EXPECT_TRUE(office.panel.openBargainButton->IsInteractable());
    }
}

TEST(SaleTalk, WithTwoTriesTheFirstRefusalAngersTheBuyerAndTheSecondEndsTheHaggling) {
    OpenOffice office;
    Customer& buyer = office.Bring(office.CarNumber(0), 8'000, 2);
    office.Talk(buyer);
    office.panel.lines.clear();

    // The limit is 8,000 and 7 %, or 8,560, so 9,500 is refused although it is below the asking
    // price.
    office.CounterOffer(9'500);
    EXPECT_EQ(office.BuyerLines(), (std::vector{Line::think, Line::bargainPrice, Line::startAngry, Line::priceDown}));
    EXPECT_TRUE(office.panel.tradePanel->IsActiveSelf());
    office.panel.lines.clear();

    // One above the asking price of 10,000, which brings a different reply from an offer that is
    // merely past the margin.
    office.CounterOffer(10'001);
    EXPECT_EQ(office.BuyerLines(), (std::vector{Line::think, Line::upToStartPrice, Line::dontWantBargain}));
    EXPECT_FALSE(office.panel.tradePanel->IsActiveSelf());
    EXPECT_TRUE(office.panel.mainPanel->IsActiveSelf());
    EXPECT_FALSE(office.panel.openBargainButton->IsInteractable());
    // The end of the haggling is not the end of the deal: the buyer's own 8,000 still stands and
    // the car stays for sale.
    EXPECT_EQ(office.panel.currentTradePrice, 8'000);
    EXPECT_TRUE(office.CarNumber(0).carStates.isSelling);
}

TEST(SaleTalk, AnOfferThatIsNoPriceIsRefusedAndUsesUpNoTry) {
    OpenOffice office;
    Customer& buyer = office.Bring(office.CarNumber(0), 8'000, 2);
    office.Talk(buyer);
    office.panel.lines.clear();
    // The field takes digits alone.
    for (const char* text : {"", "0", "000"}) {
        office.panel.Click_OpenBargain(true);
        office.panel.tradeField->SetText(text);
        office.panel.Click_Offer();
        // Waits as long as a real reply would take, so that a wrongly accepted text would have
        // time to show up in the lines.
        office.town.Wait(4.5f);
    }
    EXPECT_TRUE(office.panel.lines.empty());
    EXPECT_EQ(buyer.bargainCount, 0);
    EXPECT_TRUE(office.panel.tradePanel->IsActiveSelf());
}

TEST(SaleTalk, AnAgreedPriceSellsTheCarOnceAndSendsOnlyItsOwnBuyersAway) {
    OpenOffice office({10'000, 10'000});
    Car& sold = office.CarNumber(0);
    // The sale destroys the car and its buyer. These refs turn empty then, while the plain
    // references may no longer be used.
    const Ref<Car> soldRef(sold);
    Customer& buyer = office.Bring(sold, 8'000);
    Customer& rival = office.Bring(sold, 8'500);
    Customer& otherCars = office.Bring(office.CarNumber(1), 9'000);
    const Ref<Customer> buyerRef(buyer);
    const double cash = office.town.Cash();

    office.Talk(buyer);
    office.CounterOffer(8'560);  // 8,000 and 7 %
    office.panel.Click_Sell();   // a second press as the deal goes through
    office.town.Frame();

    // Paid twice, the cash would be up by 17,120.
    EXPECT_DOUBLE_EQ(office.town.Cash(), cash + 8'560);
    EXPECT_FALSE(soldRef);
    EXPECT_FALSE(buyerRef);
    // The rival wanted the car that is gone and leaves, while the buyer at the second car stays
    // where it is.
    EXPECT_EQ(rival.mainState, Customer::MainState::GoExit);
    EXPECT_EQ(otherCars.mainState, Customer::MainState::OnCar);
    EXPECT_EQ(office.office.sellingCars.size(), 1u);
    EXPECT_EQ(UI_Manager::Instance()->GetState(), UI_Manager::State::Game);
}

TEST(SaleTalk, LeavingTheTalkBeforeTheDealIsStruckSellsNothing) {
    OpenOffice office;
    Customer& buyer = office.Bring(office.CarNumber(0), 8'000);
    const double cash = office.town.Cash();
    office.Talk(buyer);
    office.panel.Click_OpenBargain(true);
    // The buyer's own offer, so it is sure to be accepted.
    office.panel.tradeField->SetText("8000");
    office.panel.Click_Offer();
    ASSERT_TRUE(office.town.RunUntil(
        [&] { return !office.BuyerLines().empty() && office.BuyerLines().back() == Line::buyDone; }, 5));
    // Agreed, and about to shake on it.
    office.town.TapKey("escape");
    office.town.TapKey("escape");
    // Long enough for a deal that was still pending to go through and change the cash.
    office.town.Wait(3);

    EXPECT_EQ(office.town.Cash(), cash);
    EXPECT_TRUE(office.CarNumber(0).carStates.isSelling);
    EXPECT_EQ(buyer.mainState, Customer::MainState::OnCar);
    EXPECT_FALSE(buyer.IsInteracting);
}

TEST(SaleTalk, AWaitingBuyerSaysItIsGoingAtHalfItsPatienceAndLeavesAtTheEnd) {
    OpenOffice office;
    Customer& buyer = office.Bring(office.CarNumber(0), 8'000);
    buyer.angryTime = 20;
    buyer.currentAngryTime = 0;
    office.Talk(buyer);
    // Six seconds of greeting and these six make 12, past half of the 20 but short of the end.
    office.town.Wait(6);
    const auto saidGoing = [&] { return std::ranges::count(office.BuyerLines(), Line::igoing); };
    EXPECT_EQ(saidGoing(), 1);
    // Now 21 seconds have gone by, past the whole patience. The count must still be 1, so the
    // warning is not repeated.
    office.town.Wait(9);
    EXPECT_EQ(saidGoing(), 1);
    EXPECT_EQ(buyer.mainState, Customer::MainState::GoExit);
    // The buyer walked off in the middle of the talk, so the talk has to close by itself and hand
    // the game back to the player.
    EXPECT_EQ(UI_Manager::Instance()->GetState(), UI_Manager::State::Game);
    EXPECT_TRUE(office.CarNumber(0).carStates.isSelling);
}

}  // namespace forecourt
