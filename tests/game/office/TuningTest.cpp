/*
 * Checks the tuning bay, from the discount formula to the panel through which a player tries and
 * buys parts. The fixture puts a bought car in the bay and passes the bay's opening event to the
 * panel, as the game's interface would. Choices on the panel are first shown on the car only;
 * buying writes them to the car's record, takes the cash and adds to the car's expenses, while
 * closing restores what the record says. The price skill is shared data, so the fixture locks it
 * again before and after each test.
 */
#include <gtest/gtest.h>

#include "../cars/TestCar.h"
#include "content/scenes/Services.h"
#include "content/screens/TuningScreen.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/TextField.h"
#include "game/cars/CarTrigger.h"
#include "game/cars/CarTuning.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"
#include "game/monetization/AdsManager.h"
#include "game/office/RC_BuyKit.h"
#include "game/office/TuningArea.h"
#include "game/office/TuningPanel.h"
#include "game/office/TuningSlot.h"
#include "kits/localization/Localization.h"
#include "services/ads/HouseAdNetwork.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

using Kit = CarData::CarKit;

TEST(TuningPrices, GiveTheirDiscountOnlyOnceThePriceSkillIsUnlocked) {
    // The discount is a percentage of the price: 900 less 20 percent is 720, and 100 percent makes
    // it free. A locked skill leaves the full price.
    const struct {
        float price, percent;
        bool isLocked;
        float paid;
    } cases[] = {{900, 20, true, 900}, {900, 20, false, 720}, {30, 100, true, 30}, {30, 100, false, 0}};
    for (auto [price, percent, isLocked, paid] : cases)
        EXPECT_FLOAT_EQ(TuningArea::Discounted(price, percent, isLocked), paid) << price << " less " << percent;
}

/// A car that can take every kit but nitrous standing in the tuning bay, and its panel on screen.
struct Tuning : CanvasRig {
    static constexpr double startCash = 1'000;
    TestCar test{*this};
    TuningArea* bay = nullptr;
    TuningPanel* panel = nullptr;
    int closed = 0;
    // The callback reads `panel` only when the event is raised, so it may be subscribed while the
    // pointer is still null. The constructor has to fill it before `Start`.
    Subscription opening =
        EventManager::UIEvents().OpenTuningPanel.Subscribe([this](TuningArea* area) { panel->Init(*area); });
    Subscription closing = EventManager::UIEvents().ToGame.Subscribe([this] { ++closed; });

    Tuning() {
        Localization::SetLanguage("English");
        SkillData::Find("tuningPrice").isLock = true;
        Node& node = Root().AddChild("tuning bay");
        bay = &node.Add<TuningArea>();
        bay->carParent = node.AddChild("snap point");
        bay->carTrigger = node.AddChild("trigger").Add<CarTrigger>();
        bay->priceSkill = &SkillData::Find("tuningPrice");
        // Prices are looked up by the kit's own number: the drift kit costs 300, ESP 600 and the
        // turbo 700. Wheel models work alike, so model 2 costs 70.
        bay->kitPrices = {100, 200, 300, 400, 500, 600, 700, 800};
        bay->wheelPrices = {50, 60, 70};
        panel = &MountRuled(canvas.GetNode(), TuningScreen);
        CashManager::InitCash(startCash);
        CarData record = test.Record();
        // Nitrous is left out on purpose, to have one kit that the car refuses.
        record.addableKits = {Kit::RacingKit, Kit::DriftKit, Kit::ABS, Kit::TCS, Kit::ESP, Kit::Turbo};
        record.currentKits = {Kit::DefaultKit};
        record.plateNumber = "AB 123";
        record.plateType = 2;
        record.wheelModelType = 1;
        // The record is complete before it is moved into the car, and is not used after that.
        test.Own(std::move(record));
    }
    // Tests that unlock the skill would otherwise change the prices of whatever runs next.
    ~Tuning() override { SkillData::Find("tuningPrice").isLock = true; }

    // Puts the car in the bay's trigger and talks to the bay, which raises the event that sets up
    // the panel. It can be called again after closing, to open the panel afresh.
    void Start() {
        bay->carTrigger->triggerCar = *test.car;
        bay->InteractArea();
        Frame();
    }
    CarData& Record() const { return test.car->carData; }
    static double Cash() { return CashManager::cash()->cash; }
    // Looks through all three groups of slots. A kit without a slot throws, so a test stops there
    // instead of following a null reference.
    TuningSlot& Slot(Kit kit) const {
        for (const auto* group : {&panel->wheelKits, &panel->steerWheelKit, &panel->otherKit})
            for (const Ref<TuningSlot>& slot : *group)
                if (slot->kit == kit) return *slot;
        throw std::runtime_error("no slot");
    }
};

TEST_F(Tuning, BasketCountsASlotOnceAndLeavesOutAKitBoughtMeanwhile) {
    // 100 pays for neither kit, so each purchase goes into the basket. The turbo is asked for
    // twice but must count once.
    CashManager::InitCash(100);
    Start();
    RC_BuyKit& basket = *panel->basket;
    Slot(Kit::Turbo).Buy();
    Slot(Kit::Turbo).Buy();
    Slot(Kit::ESP).Buy();
    EXPECT_EQ(basket.tuningSlots.size(), 2u);
    EXPECT_FLOAT_EQ(basket.buyKitPrice, 700 + 600);
    EXPECT_EQ(Cash(), 100) << "a kit that cannot be paid for waits in the basket";

    CashManager::InitCash(2'000);
    // With enough cash the same call buys at once: 2000 less 700 leaves 1300. The turbo also has
    // to leave the basket, or it would be paid for twice.
    Slot(Kit::Turbo).Buy();
    EXPECT_EQ(Cash(), 1'300);
    EXPECT_FLOAT_EQ(basket.buyKitPrice, 600) << "the turbo is fitted now";
    basket.BuyWithPrice();
    EXPECT_EQ(Cash(), 700) << "only the ESP is paid for";
    // Both ways of buying add to the car's expenses: 700 for the turbo and 600 for ESP.
    EXPECT_FLOAT_EQ(Record().expenseIncurred, 1'300);
    EXPECT_TRUE(Record().CheckHaveKit(Kit::Turbo) && Record().CheckHaveKit(Kit::ESP));
    EXPECT_TRUE(test.controller->useTurbo && test.controller->ESP);
    EXPECT_TRUE(basket.tuningSlots.empty());
}

TEST_F(Tuning, AKitTheCarCannotTakeIsNeitherSoldNorPutInTheBasket) {
    // The purchase is tried both short of cash and with plenty, because the first would lead to
    // the basket and the second to a sale.
    CashManager::InitCash(100);
    Start();
    TuningSlot& nitrous = Slot(Kit::Nos);
    EXPECT_TRUE(nitrous.notAddablePanel->IsActiveSelf());
    EXPECT_FALSE(nitrous.buyButton->IsActiveSelf());
    nitrous.Buy();
    EXPECT_TRUE(panel->basket->tuningSlots.empty());
    CashManager::InitCash(5'000);
    nitrous.Buy();
    EXPECT_FALSE(Record().CheckHaveKit(Kit::Nos));
    EXPECT_EQ(Cash(), 5'000);
}

TEST_F(Tuning, AWheelKitIsPutOnOnlyOnceBought) {
    Start();
    // Wheel kits are selected by number, and 2 is the drift kit, which the car does not have yet.
    panel->SelectWheelKits(2);
    EXPECT_EQ(Record().currentWheelType, 0) << "the drift kit is not the car's";
    EXPECT_FALSE(Slot(Kit::DriftKit).addButton->IsActiveSelf());

    Slot(Kit::DriftKit).Buy();
    EXPECT_EQ(Record().currentWheelType, 2) << "a bought wheel kit goes on at once";
    // The button for putting a kit on is hidden for the one being worn and shown for another that
    // the car has.
    EXPECT_FALSE(Slot(Kit::DriftKit).addButton->IsActiveSelf());
    EXPECT_TRUE(Slot(Kit::DefaultKit).addButton->IsActiveSelf());
    panel->SelectWheelKits(0);
    EXPECT_EQ(Record().currentWheelType, 0);
    // Only the drift kit's 300 is gone; changing between kits the car has is free.
    EXPECT_EQ(Cash(), startCash - 300);
}

TEST_F(Tuning, ClosingPutsEveryPreviewBackToTheRecord) {
    Start();
    // The slider and the plate's text field are set first because their update calls take no value
    // of their own.
    panel->frontSuspension->SetValue(.9f);
    panel->UpdateSuspensions();
    panel->UpdateWheelModel(2);
    panel->plateField->SetText("ZZ 999");
    panel->UpdatePlateNumber();
    panel->UpdatePlateType(7);
    panel->UpdateLightColor({1, 0, 0, 1});
    EXPECT_EQ(test.wheel->lastBody, 2) << "the preview shows on the car";
    EXPECT_TRUE(panel->IsSuspensionChanged() && panel->IsWheelChanged() && panel->IsPlateChanged() &&
                panel->IsLightChanged());

    panel->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(test.car->CurrentStateID(), Car::ID::Idle);
    // The values return to those of the record, here wheel model 1 and plate style 2, and nothing
    // was charged for trying.
    EXPECT_EQ(test.wheel->lastBody, 1);
    EXPECT_EQ(test.plate->text, "AB 123");
    EXPECT_EQ(test.plate->style, 2);
    const CarData& record = Record();
    EXPECT_EQ(record.wheelModelType, 1);
    EXPECT_FLOAT_EQ(record.frontSuspension, .3f);
    EXPECT_EQ(record.headLightColorHex, "FFFFFF");
    EXPECT_EQ(Cash(), startCash);

    // Opening again must begin from the record, with no change left over from the last visit.
    Start();
    EXPECT_FALSE(panel->IsSuspensionChanged() || panel->IsWheelChanged() || panel->IsPlateChanged() ||
                 panel->IsLightChanged());
    EXPECT_FALSE(panel->lightBuyBttn->IsInteractable()) << "the colour tried last time is not for sale now";
}

TEST_F(Tuning, BuyingAnOptionStoresItAndChargesItsPrice) {
    SkillData::Find("tuningPrice").isLock = false;
    CashManager::InitCash(0);
    Start();
    panel->UpdatePlateType(9);
    EXPECT_TRUE(panel->plateBuyBttn->IsInteractable()) << "a plate is free once the skill is unlocked";
    EXPECT_FALSE(panel->wheelBuyBttn->IsInteractable());
    panel->BuyPlate();
    EXPECT_EQ(Record().plateType, 9);

    CashManager::InitCash(100);
    panel->UpdateWheelModel(2);
    panel->BuyWheelModel();
    EXPECT_EQ(Record().wheelModelType, 2);
    // The unlocked skill takes 20 percent off the wheels: 70 becomes 56, which leaves 44 of the
    // 100. The expenses grow by the 56 paid and not by the list price.
    EXPECT_FLOAT_EQ(Cash(), 100 - 70 * .8f);
    EXPECT_FLOAT_EQ(Record().expenseIncurred, 70 * .8f);
    EXPECT_FALSE(panel->IsWheelChanged());
}

TEST_F(Tuning, AVideoPaysForAnOptionButItsPriceStillCountsAsSpentOnTheCar) {
    AddServices();
    Root().AddChild("Ads").Add<AdsManager>();
    // Gives the advertising services time to start before a video is asked for.
    Run(3);
    Start();
    panel->UpdateWheelModel(2);
    panel->WatchVideo_Wheel();
    ASSERT_TRUE(HouseAdNetwork::Instance()->IsScreenTaken());
    // The reward comes only when the video has ended, so the test waits up to 20 seconds for the
    // record to change.
    ASSERT_TRUE(RunUntil([&] { return Record().wheelModelType == 2; }, 20));
    EXPECT_EQ(Cash(), startCash);
    // The skill is locked here, so the full 70 is added.
    EXPECT_FLOAT_EQ(Record().expenseIncurred, 70);
}

TEST_F(Tuning, ACarThatIsGoneMeanwhileEndsTheWorkAndFreesTheBay) {
    Start();
    panel->UpdateWheelModel(2);
    test.car->carStates.isBuying = false;  // sold from under the panel
    Frame();
    EXPECT_EQ(closed, 1);
    EXPECT_NE(test.car->CurrentStateID(), Car::ID::Idle) << "the buyer's car is left as the sale put it";
    // The preview of model 2 is taken off although the car now belongs to someone else.
    EXPECT_EQ(test.wheel->lastBody, 1);
    // Ending the work does not move the car, so the test empties the trigger itself before it
    // expects a free bay.
    bay->carTrigger->triggerCar = nullptr;
    Frame();
    EXPECT_TRUE(bay->IsEmpty());
}

}  // namespace
}  // namespace forecourt
