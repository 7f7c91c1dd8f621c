/*
 * Exercises buying a car from its seller: first the haggling arithmetic through plain function
 * calls, then whole talks played on the mounted panel, and last the inspection report by itself.
 * The fixture puts a car, a seller and a panel together, opens a talk, and lets tests press the
 * panel's buttons by calling its methods. Results are read from the cash, the car's record and the
 * lists that the event subscriptions fill. Purchases and inspections finish some time after the
 * click, so a test has to run the clock before it looks. Cash, skills and preferences are reached
 * through statics, which is why the fixture sets the first two itself.
 */
#include <limits>

#include <gtest/gtest.h>

#include "TestCar.h"
#include "content/screens/BuyScreen.h"
#include "engine/canvas/TextField.h"
#include "game/cars/CarBuyPanel.h"
#include "game/cars/CarBuyableState.h"
#include "game/cars/CarBuyingArea.h"
#include "game/cars/ExpertiseManager.h"
#include "game/cars/ExpertiseRaport.h"
#include "game/cars/ExpertiseRaportSlot.h"
#include "game/cars/PoolManager.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/SaveID.h"
#include "game/core/SkillData.h"
#include "game/core/Statistics.h"
#include "game/core/TaxManager.h"
#include "kits/localization/Localization.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

using Item = CarData::CarDataItem;

// The cases pin both sides of each limit for a price of 10,000: 5% off without a trade skill (9500
// sells, 9499 does not), 10% with the first (9000) and 20% with both (8000). An offer above the
// price is accepted too.
TEST(Haggling, SellerGivesWayByTheSkillsMargin) {
    const struct {
        bool trade1, trade2;
        float offer;
        bool sold;
    } cases[] = {{false, false, 9500, true},  {false, false, 9499, false}, {true, false, 9000, true},
                 {true, false, 8999, false},  {true, true, 8000, true},    {true, true, 7999, false},
                 {false, false, 12'000, true}};
    for (auto [trade1, trade2, offer, sold] : cases)
        EXPECT_EQ(CarBuyPanel::Accepts(10'000, offer, CarBuyPanel::Margin(trade1, trade2)), sold)
            << trade1 << trade2 << ", offer " << offer;
}

// "12a" shows that the whole text has to be a number, and "1e40" is beyond what a float can hold.
// "inf" and "nan" are refused although standard parsers read them as floats.
TEST(Haggling, OnlyAFiniteAmountAboveNothingIsAnOffer) {
    for (const char* typed : {"", "abc", "0", "-5", "12a", "inf", "nan", "1e40"})
        EXPECT_FALSE(CarBuyPanel::ReadOffer(typed)) << '"' << typed << '"';
    EXPECT_EQ(CarBuyPanel::ReadOffer("9500"), 9500.f);
}

/// A car on offer beside its seller, the talk with the seller on screen, and the player's cash.
struct Buying : CanvasRig {
    static constexpr float asking = 10'000;
    TestCar test{*this};
    CarBuyingArea* seller = nullptr;
    CarBuyPanel* panel = nullptr;
    std::vector<float> taxed;
    std::vector<Car*> listed;
    // The handlers write into the lists declared above them. Members are destroyed in reverse
    // order, so each subscription must stay below its list or it would outlive it.
    Subscription tax = EventManager::TaxEvents().AddTax.Subscribe([this](TaxType, float v) { taxed.push_back(v); });
    Subscription office = EventManager::OfficeEvents().BuyCar.Subscribe([this](Car& car) { listed.push_back(&car); });
    std::vector<SteamStatsID> stats;
    Subscription statistics = EventManager::Get().AddStats.Subscribe([this](SteamStatsID id) { stats.push_back(id); });

    Buying() {
        Localization::SetLanguage("English");
        // All skills start locked, so a test has just the ones it unlocks by name.
        for (Skill& skill : SkillData::Get().skills) skill.isLock = true;
        Root().AddChild("pool").Add<PoolManager>();
        Node& figure = test.node->AddChild("seller");
        seller = &figure.Add<CarBuyingArea>();
        test.settings->carSeller = figure;
        panel = &MountRuled(canvas.GetNode(), BuyScreen);
        CashManager::InitCash(50'000);
    }
    static double Cash() { return CashManager::cash()->cash; }

    /// Offers the car with a seller who lies or not, and opens the talk.
    void Offer(bool liar, int patience = 3, float mileage = 60'000) {
        // The range is set before the seller's Init; 0 keeps the price at exactly the asking
        // amount, which the cash checks rely on.
        seller->lieRange = liar ? 1.f : 0.f;
        test.car->SetupBuyableCar({});
        CarData& record = test.car->carData;
        // Price, code and mileage are written after the set-up and before Init, so the seller
        // starts from these known values.
        record.customerSellPrice = asking;
        record.specialID = "A7C";
        record.mileage = mileage;
        seller->Init(*test.car);
        // Written after Init so that the test's number of tries holds whatever Init leaves there.
        seller->bargainMaxCount = patience;
        Talk();
    }
    // Opens a talk without setting up the car again, so the seller keeps the tries used and the
    // lies found. Tests call it after Back to resume with the same seller.
    void Talk() {
        Buyable().StartTalkSeller();
        panel->Init(*test.car);
        Run(4);
    }
    CarBuyableState& Buyable() const { return test.car->StateOf<CarBuyableState>(Car::ID::Buyable); }
    // Types an offer and submits it, then gives the seller's answer time to play out. The methods
    // are called directly, so a button that is no longer interactable does not stop the call.
    void Bid(const std::string& typed) {
        panel->Click_OpenBargainPanel(true);
        panel->tradeField->SetText(typed);
        panel->Click_Bargain();
        Run(3);
    }
};

TEST_F(Buying, ASellerOfTwoTriesTakesOneRefusalAndThenHagglesNoMore) {
    SkillData::Find("buyHaggle").isLock = false;
    Offer(false, 2);
    // 100 is far below even the widest margin's limit of 8000, so it is a sure refusal.
    Bid("100");
    EXPECT_EQ(seller->bargainCount, 1);
    EXPECT_TRUE(panel->isOpenTradePanel) << "one try is left";
    Bid("100");
    EXPECT_EQ(seller->bargainCount, 2);
    EXPECT_FALSE(panel->isOpenTradePanel);
    EXPECT_FALSE(panel->openBargainButton->IsInteractable());
    Bid("0");
    EXPECT_EQ(seller->bargainCount, 2) << "no offer, no try";

    // Talk and not Offer: a new offer would reset the count that is being checked.
    panel->Back();
    Talk();
    EXPECT_FALSE(panel->openBargainButton->IsInteractable()) << "the limit holds for this seller";
    EXPECT_EQ(Cash(), 50'000);
}

TEST_F(Buying, AnOfferAtTheMarginBuysTheCarForTheOffer) {
    SkillData::Find("buyHaggle").isLock = false;
    Offer(false);
    // The saved total may already hold earlier spending, so only the difference is compared.
    const float spentBefore = Preferences::GetFloat(SaveID::DailySpend);
    Bid("9500");
    EXPECT_TRUE(test.car->carStates.isBuying);
    EXPECT_EQ(test.car->CurrentStateID(), Car::ID::Idle);
    EXPECT_EQ(Cash(), 50'000 - 9500);
    EXPECT_FLOAT_EQ(Preferences::GetFloat(SaveID::DailySpend) - spentBefore, 9500);
    // Tax is reported on the 9500 paid, not on the 10,000 asked.
    EXPECT_EQ(taxed, std::vector<float>{9500});
    EXPECT_EQ(listed, std::vector<Car*>{test.car});
    EXPECT_FLOAT_EQ(test.car->carData.buyPrice, 9500);
    EXPECT_EQ(std::ranges::count(stats, SteamStatsID::bargain_count), 1);
    EXPECT_EQ(std::ranges::count(stats, SteamStatsID::success_bargain_count), 0)
        << "a seller giving way is not a buyer taking the player's price";
    EXPECT_TRUE(seller->isTalking) << "a bought car is not left to the spawners";
    EXPECT_FALSE(seller->GetNode().IsActive());
}

TEST_F(Buying, APurchaseHappensOnceAndThePaidCarStaysWhateverClosesTheTalk) {
    Offer(false);
    // Asked for while the talk is still open, so the request is pending when the purchase goes
    // through. Without it the checks on the pool below would prove little.
    seller->DestoryAfterTalking();
    // Both clicks and the Back come before any time has passed, while the first purchase is still
    // pending. One listing and one payment of 10,000 must come of it.
    panel->Click_Buy();
    panel->Click_Buy();
    panel->Back();
    Run(1);
    EXPECT_EQ(listed.size(), 1u);
    EXPECT_EQ(Cash(), 50'000 - asking);
    Buyable().EndTalkSeller();
    Frame();
    EXPECT_TRUE(test.node->IsActive()) << "a car paid for never goes back to the pool";
    EXPECT_TRUE(PoolManager::Instance()->cars.empty());
}

TEST_F(Buying, CashThatRunsShortDuringTheHandshakeBuysNothing) {
    Offer(false);
    panel->Click_Buy();
    // The cash covers the price at the click but not when the handshake ends, so it has to be
    // checked again at payment.
    CashManager::InitCash(100);
    Run(1);
    EXPECT_FALSE(test.car->carStates.isBuying);
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(Cash(), 100);
}

TEST_F(Buying, ALiarsPriceStandsUntilTheInspectionAndTheRealOneAfter) {
    SkillData::Find("showDamage").isLock = false;
    Offer(true, 3, 140'000);  // a mileage worth lying about
    ASSERT_TRUE(seller->isLiar);
    EXPECT_GT(panel->price, asking);
    // A tenth of the price shown now; taken here because the price drops to the asking amount once
    // the lie is found.
    const float fee = panel->price / 10;
    panel->Click_RequestNo();
    EXPECT_FLOAT_EQ(Cash(), 50'000 - fee);
    // The car's code is "A7C", so this is wrong by one letter.
    panel->specialField->SetText("A7X");
    panel->Click_Expertise();
    EXPECT_FALSE(panel->isExpertise) << "a wrong code sends nothing";
    panel->specialField->SetText("A7C");
    panel->Click_Expertise();
    panel->Back();
    EXPECT_TRUE(panel->isExpertise) << "escape waits while the car is away";
    Run(3.5f);
    ASSERT_TRUE(panel->expertiseRaport->GetNode().IsActive());
    EXPECT_FALSE(panel->expertiseRaport->IsResultOK);
    panel->GoBackToExpertise();
    Run(4);
    EXPECT_TRUE(seller->foundLie);
    EXPECT_FLOAT_EQ(panel->price, asking);
    panel->Back();
    // The second talk must remember the inspection: no new fee, the honest price and the report at
    // hand.
    Talk();
    EXPECT_FLOAT_EQ(Cash(), 50'000 - fee) << "the fee is paid once";
    EXPECT_FLOAT_EQ(panel->price, asking);
    EXPECT_TRUE(panel->openExpertiseRaportBttn->IsActiveSelf());
}

TEST_F(Buying, ATalkCutShortMidInspectionBringsTheCarBackAndLetsTheSellerGo) {
    SkillData::Find("showDamage").isLock = false;
    Node& bay = Root().AddChild("bay");
    auto& inspection = bay.Add<ExpertiseManager>();
    // The point lies 40 units from the car, so a distance above 30 can only mean that it was moved
    // there.
    inspection.expertisePoint = bay.AddChild("point", {40, 0, 0});
    Offer(false);
    const Vec3 stood = test.node->Position();
    panel->Click_RequestNo();
    panel->specialField->SetText("A7C");
    panel->Click_Expertise();
    Run(1);
    ASSERT_GT(glm::distance(test.node->Position(), stood), 30.f) << "the car is at the bay";

    // The panel is switched off without Back, so the clean-up has to hang on its deactivation. The
    // checks that follow allow it no frame to finish.
    panel->GetNode().SetActive(false);  // as when the night closes whatever panel is open
    EXPECT_LT(glm::distance(test.node->Position(), stood), .01f);
    EXPECT_FALSE(seller->isTalking);
    EXPECT_FALSE(test.body->IsKinematic());
    // Runs well past the time an inspection takes, so a step still waiting would show itself.
    Run(4);
    EXPECT_FALSE(test.car->carStates.isBuying);
}

TEST_F(Buying, ANewOfferOfTheSameCarStartsAfresh) {
    Offer(false, 2);
    // State that a finished haggle and inspection would leave is set by hand. If it survived, the
    // new offer would open with both of its two tries spent.
    seller->bargainCount = 2;
    seller->foundLie = seller->isSpecialIDBuy = seller->isHaveExpertiseRaport = true;
    panel->Back();
    test.car->SetupBuyableCar({});
    EXPECT_EQ(seller->bargainCount, 0);
    EXPECT_FALSE(seller->foundLie || seller->isSpecialIDBuy || seller->isHaveExpertiseRaport || seller->isTalking);
}

/// The report's verdict on what a seller claims of a car with 120,000 km, two damaged panels and ABS.
TEST(InspectionReport, OneFactThatDoesNotAgreeFailsIt) {
    Rig rig;
    Node& book = rig.Root().AddChild("report");
    auto& report = book.Add<ExpertiseRaport>();
    // None of these lines concerns the price, which is why a dearer price alone passes below.
    for (Item item : {Item::Mileage, Item::Year, Item::Gear, Item::Damage, Item::Paint, Item::ABS, Item::Turbo}) {
        auto& slot = book.AddChild("line").Add<ExpertiseRaportSlot>();
        slot.item = item;
        slot.greenString = "report_ok", slot.redString = "report_wrong";
        report.states.emplace_back(slot);
    }
    CarData real;
    real.mileage = 120'000, real.year = 2012, real.damageValue = 12;
    real.damagedParts = {{CarPartID::Hood}, {CarPartID::Roof}};
    real.currentKits = {CarData::CarKit::ABS};
    real.plateNumber = "34 KL 210", real.specialID = "B4D";
    const struct {
        const char* lie;
        void (*tell)(CarData&);
        bool passes;
    } cases[] = {
        {"the truth", [](CarData&) {}, true},
        {"a dearer price only", [](CarData& shown) { shown.customerSellPrice += 900; }, true},
        {"fewer kilometres", [](CarData& shown) { shown.mileage = 104'000; }, false},
        {"a hidden dent", [](CarData& shown) { shown.damageValue = 6; }, false},
        {"a turbo", [](CarData& shown) { shown.currentKits.push_back(CarData::CarKit::Turbo); }, false},
    };
    for (const auto& [lie, tell, passes] : cases) {
        // Each case starts from a new copy of the truth, so one lie does not carry over into the
        // next.
        CarData shown = CarData::CreateCopyData(real);
        tell(shown);
        report.Init(real, shown);
        EXPECT_EQ(report.IsResultOK, passes) << lie;
        // Filling the same report again must give the same verdict, so nothing may pile up between
        // two calls.
        report.Init(real, shown);
        EXPECT_EQ(report.IsResultOK, passes) << lie << ", read again";
    }
}

}  // namespace
}  // namespace forecourt
