/*
 * Checks a car's circle menu, the tow slots and the fuel pump on small rigs instead of a whole
 * town. The menu tests feed slot and lift states, cash and fuel to a car's seven entries, then
 * read which of them lock and which events a choice raises. The tow test raises the same tow event
 * itself and follows the car onto its slot and off again. The pump tests pour fuel frame by frame
 * and weigh it against the money spent. Cash and events are shared by all rigs, so the menu and
 * pump rigs set the cash afresh when built.
 */
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "../cars/TestCar.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/cars/CarCircleMenuController.h"
#include "game/cars/CarsData.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"
#include "game/core/Statistics.h"
#include "game/office/GasStationArea.h"
#include "game/office/GasStationPanel.h"
#include "game/office/TowManager.h"
#include "game/office/TowSlot.h"
#include "kits/localization/Localization.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using Entry = CarCircleMenuController;

/// Answers for the tow slots and the repair lifts, as the town's managers would.
class Yard final : public Behaviour {
public:
    // Tests write these directly. The providers below read them on every request, so a change made
    // after OnEnable still counts.
    std::vector<bool> towSlots, lifts;

private:
    void OnEnable() override {
        Provide(EventManager::OfficeEvents().GetTowSlotStates, [this] { return towSlots; });
        Provide(EventManager::Get().GetEmptyRepairArea, [this] { return lifts; });
    }
};

// A bought car with a bound menu and no cash. `test` is declared before `car`, which refers into
// it, because members are built in the order of their declaration.
struct OwnedCar : Rig {
    TestCar test{*this};
    Car& car = *test.car;
    Yard& yard = Root().AddChild("yard").Add<Yard>();

    OwnedCar() {
        // Entry titles are later compared as English text.
        Localization::SetLanguage("English");
        test.creator.carsData = &CarsData::Get();
        test.Own();
        car.CarCircleMenu().Bind();
        CashManager::InitCash(0);
    }
    // Has the menu work out its locks anew, then copies them in entry order. With fewer than seven
    // entries `at` throws instead of reading past the end.
    std::array<bool, 7> Locks() {
        car.CarCircleMenu().UpdateLocks();
        std::array<bool, 7> locks{};
        for (std::size_t i = 0; i < locks.size(); ++i) locks[i] = car.circleMenu.slots.at(i).isLock;
        return locks;
    }
};

TEST(CarCircleMenu, EveryOwnedCarHasTheCataloguesSevenEntries) {
    OwnedCar rig;
    ASSERT_EQ(rig.car.circleMenu.slots.size(), 7u);
    EXPECT_EQ(rig.car.circleMenu.slots[Entry::Refuel].data->id, "refuel");
    int opened = 0;
    // The subscription lives to the end of the test, so a second opening would be counted as well.
    const Subscription opening = EventManager::UIEvents().OpenCirclePanel.Subscribe([&](CircleMenuSlots* menu) {
        ++opened;
        EXPECT_EQ(menu, &rig.car.circleMenu);
    });
    rig.car.CarCircleMenu().RightClick();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(rig.car.circleMenu.slots[Entry::FirstTowSlot].data->title, "Tow to slot 1");

    // Another's car answers nothing.
    rig.car.carStates.isBuying = false;
    rig.car.CarCircleMenu().RightClick();
    EXPECT_EQ(opened, 1);
}

TEST(CarCircleMenu, EntriesAreLockedByTheSlotsTheLiftsTheCashAndTheTank) {
    // The locks stand in entry order: 0 shows the car, 1 to 3 tow to a slot, 4 and 5 go to a lift,
    // 6 refuels. True means locked, while true in `towSlots` and `lifts` means the place can be
    // used. An empty list therefore locks all its entries, as the third case shows.
    const struct {
        int cash;
        float tank;
        std::vector<bool> towSlots, lifts;
        std::array<bool, 7> locks;
    } cases[] = {
        // Only the first slot bought, both lifts free, and a refill that can be paid for.
        {150, 40, {true, false, false}, {true, true}, {false, false, true, true, false, false, false}},
        // A car standing on the second slot locks it for the others; a busy lift is locked.
        {150, 40, {true, false, true}, {false, true}, {false, false, true, false, true, false, false}},
        // Short of a full tank's price.
        {50, 40, {}, {}, {false, true, true, true, true, true, true}},
        // A full tank needs nothing, whatever the cash.
        {150, 100, {}, {true, true}, {false, true, true, true, false, false, true}},
    };
    for (const auto& [cash, tank, towSlots, lifts, locks] : cases) {
        OwnedCar rig;
        CashManager::InitCash(cash);
        // The locks follow the controller's tank, so the test sets that and leaves the saved fuel
        // value alone.
        rig.test.controller->fuelTank = tank;
        rig.yard.towSlots = towSlots;
        rig.yard.lifts = lifts;
        EXPECT_EQ(rig.Locks(), locks) << cash << " cash, tank " << tank;
    }
}

TEST(CarCircleMenu, ChoicesTowRefuelAndShowTheCar) {
    OwnedCar rig;
    // A request for some other car is recorded as -1, so the comparisons below check the car and
    // the place together.
    std::vector<int> towedTo, liftedTo;
    const Subscription tow = EventManager::OfficeEvents().AddToCarTowSlot.Subscribe(
        [&](Car& car, int slot) { towedTo.push_back(&car == &rig.car ? slot : -1); });
    const Subscription lift = EventManager::Get().AddCarToRepairArea.Subscribe(
        [&](Car& car, int bay) { liftedTo.push_back(&car == &rig.car ? bay : -1); });
    Car* shown = nullptr;
    const Subscription info = EventManager::UIEvents().OpenCarInfoPanel.Subscribe([&](Car* car) { shown = car; });

    // Entry 0 shows the car, entries 1 and 3 ask for tow slots 0 and 2, and entries 4 and 5 ask
    // for lifts 0 and 1. The yard's lists are still empty here, so the choices raise their events
    // without a free place being reported.
    for (const int entry : {0, 1, 3, 4, 5}) rig.car.circleMenu.selectIndex(entry);
    EXPECT_EQ(shown, &rig.car);
    EXPECT_EQ(towedTo, (std::vector<int>{0, 2}));
    EXPECT_EQ(liftedTo, (std::vector<int>{0, 1}));

    // The refill has one price, however much is missing: 60 units go in, yet the cash falls by
    // 100, from 150 to 50.
    CashManager::InitCash(150);
    rig.test.controller->fuelTank = 40;
    rig.car.circleMenu.selectIndex(Entry::Refuel);
    EXPECT_FLOAT_EQ(rig.test.controller->fuelTank, 100);
    EXPECT_FLOAT_EQ(rig.car.carData.fuelValue, 100);
    EXPECT_DOUBLE_EQ(CashManager::cash()->cash, 50);
    // Nothing to fill and nothing to pay with: neither takes money.
    rig.car.circleMenu.selectIndex(Entry::Refuel);
    // Now the tank has room but the 50 left is below the price of 100, so the refusal comes from
    // the cash and not from a full tank.
    rig.test.controller->fuelTank = 10;
    rig.car.circleMenu.selectIndex(Entry::Refuel);
    EXPECT_DOUBLE_EQ(CashManager::cash()->cash, 50);
    EXPECT_FLOAT_EQ(rig.test.controller->fuelTank, 10);
}

// Three tow slots in a row, 10 units apart, so that a car on one does not touch its neighbour.
// They start closed.
struct TowYard : Rig {
    TowManager& manager = Root().AddChild("tow yard").Add<TowManager>();
    std::vector<TowSlot*> slots;

    TowYard() {
        for (int i = 0; i < 3; ++i) {
            Node& open = Root().AddChild("slot", Vec3(10.f * static_cast<float>(i), 0, 0));
            open.Add<Collider>(BoxShape{{2.6f, 2, 5.2f}}, Vec3(0, 1, 0)).SetTrigger(true);
            TowSlot& slot = open.Add<TowSlot>();
            slot.closedLook = Root().AddChild("closed");
            manager.towSlots.emplace_back(slot);
            slots.push_back(&slot);
        }
        // The level is the index of the last open slot, so -1 leaves all three closed.
        manager.UpdateSlots(-1);
        Frame();
    }
    // Asks through the shared event, the same way the car menu gets its states.
    std::vector<bool> States() const { return EventManager::OfficeEvents().GetTowSlotStates(); }
};

TEST(TowSlots, OpenUpToTheLevelAndAreTakenByTheCarStandingOnThem) {
    TowYard yard;
    EXPECT_EQ(yard.States(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(yard.slots[0]->closedLook->IsActiveSelf());
    // Level 1 opens slots 0 and 1 and leaves slot 2 closed.
    yard.manager.UpdateSlots(1);
    EXPECT_EQ(yard.States(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(yard.slots[0]->closedLook->IsActiveSelf());

    // The car starts at x = 50, well clear of the last slot at x = 20.
    TestCar test(yard, {50, 0, 0});
    test.Own();
    // The slots notice a car through overlapping triggers, so the car needs a collider of its own
    // here.
    test.settings->carTrigger->GetNode().Add<Collider>(BoxShape{{1.8f, 1.4f, 4.2f}}, Vec3(0, .7f, 0)).SetTrigger(true);
    int towed = 0;
    const Subscription counting = EventManager::Get().AddStats.Subscribe([&](SteamStatsID id) {
        if (id == SteamStatsID::tow_car) ++towed;
    });
    EventManager::OfficeEvents().AddToCarTowSlot(*test.car, 1);
    // The overlap is only noticed as frames pass, so the states are read after a short run.
    yard.Run(.2f);
    EXPECT_EQ(towed, 1);
    EXPECT_NEAR(glm::distance(test.node->Position(), yard.slots[1]->GetNode().Position()), 0, 1e-3f);
    // False covers two cases here: slot 1 is open but taken, slot 2 is closed.
    EXPECT_EQ(yard.States(), (std::vector<bool>{true, false, false}));

    // Driven off, it frees the slot.
    test.node->SetPosition({50, 0, 0});
    // Leaving is noticed through the trigger too, so time has to pass again.
    yard.Run(.2f);
    EXPECT_EQ(yard.States(), (std::vector<bool>{true, true, false}));
    // A slot that is not open takes nobody.
    EventManager::OfficeEvents().AddToCarTowSlot(*test.car, 2);
    EventManager::OfficeEvents().AddToCarTowSlot(*test.car, 3);
    EXPECT_EQ(towed, 2);
}

// One bought car at a pump with the panel already set up for it. `counted` comes before the
// subscription that raises it, so it outlives the callback.
struct Pump : Rig {
    TestCar test{*this};
    Skill priceSkill;
    GasStationArea& area = Root().AddChild("pump").Add<GasStationArea>();
    GasStationPanel& panel = Root().AddChild("panel").Add<GasStationPanel>();
    int counted = 0;
    Subscription counting = EventManager::Get().AddStats.Subscribe([this](SteamStatsID id) {
        if (id == SteamStatsID::fuel_car) ++counted;
    });

    explicit Pump(float tank, double cash = 1'000, bool skilled = false) {
        Localization::SetLanguage("English");
        area.masterID = "fuel_master";
        area.haventCarID = "fuel_no_car";
        area.carNotUsableID = "fuel_not_usable";
        area.fakeCarID = "fuel_fake_car";
        test.Own();
        test.controller->fuelTank = tank;
        // The discount applies when the skill is not locked, hence the negation.
        priceSkill.isLock = !skilled;
        area.priceSkill = &priceSkill;
        area.currentCar = *test.car;
        CashManager::InitCash(cash);
        panel.Init(area);
    }
    // `from` must match the cash the rig was built with, or the difference means nothing.
    double Spent(double from = 1'000) const { return from - CashManager::cash()->cash; }
    /// Holds the button for that long, in frames of `step`.
    void Hold(float seconds, float step) {
        panel.AddGas();
        // Half a step is taken off the limit so that rounding in the summed time cannot add an
        // extra frame. The loop also ends early once the panel itself stops pouring.
        for (float held = 0; held < seconds - step / 2 && panel.addingGas; held += step) panel.Fill(step);
    }
};

TEST(FuelPump, FillingCostsTheSkillsPriceWhateverTheFrameRate) {
    // The pump gives 2 units a second at 1 a unit, or half that with the skill. Filling from 40 to
    // 100 thus costs 60 or 30 at each frame length.
    const struct {
        bool skilled;
        float step;
        double cost;
    } cases[] = {{false, 1 / 60.f, 60}, {false, 1 / 20.f, 60}, {false, 1 / 144.f, 60}, {true, 1 / 60.f, 30}};
    for (const auto& [skilled, step, cost] : cases) {
        Pump pump(40, 1'000, skilled);
        // 29.5 seconds at 2 units each add 59 to the 40, which stops just short of full.
        pump.Hold(29.5f, step);
        EXPECT_NEAR(pump.test.controller->fuelTank, 99, .05f) << step;
        // One more second could pour 2 units, but only 1 fits. Fuel and charge must both stop at
        // the brim, and the two presses count as one fuelled car.
        pump.Hold(1, step);
        EXPECT_FLOAT_EQ(pump.test.controller->fuelTank, 100) << step;
        EXPECT_FLOAT_EQ(pump.test.car->carData.fuelValue, 100) << step;
        EXPECT_NEAR(pump.Spent(), cost, 1e-3) << step;
        EXPECT_NEAR(pump.test.car->carData.expenseIncurred, cost, 1e-3) << step;
        EXPECT_EQ(pump.counted, 1) << step;
        // Holding on at a full tank neither pours nor charges.
        pump.Hold(1, step);
        EXPECT_NEAR(pump.Spent(), cost, 1e-3) << step;
        EXPECT_EQ(pump.counted, 1) << step;
    }
}

TEST(FuelPump, StopsWhenLetGoOrWhenCashRunsShort) {
    Pump pump(20);
    pump.Hold(5, 1 / 60.f);
    pump.panel.UpAddGas();
    // The button is up, so this second must add nothing; still pouring would bring the tank to
    // about 32.
    pump.Run(1);
    EXPECT_NEAR(pump.test.controller->fuelTank, 30, 1e-3f);

    // Building this rig resets the shared cash to 3.5, so the checks on the first pump have to
    // come before it.
    Pump broke(20, 3.5);
    broke.Hold(10, 1 / 60.f);
    EXPECT_FALSE(broke.panel.addingGas);
    EXPECT_LT(CashManager::cash()->cash, 1);
    // Without the skill a unit costs 1, so the fuel gained equals the cash that is gone.
    EXPECT_NEAR(broke.test.controller->fuelTank, 20 + 3.5 - CashManager::cash()->cash, 1e-3);
}

TEST(FuelPump, TheNeedleTurnsWithTheTank) {
    const struct {
        // Half a tank turns the needle 135 degrees. More fuel than the tank holds, 120 of 100,
        // stays at the full sweep.
        float fuel, degrees;
    } cases[] = {{0, 0}, {50, 135}, {100, GasStationPanel::needleSweep}, {120, GasStationPanel::needleSweep}};
    for (const auto& [fuel, degrees] : cases) EXPECT_FLOAT_EQ(GasStationPanel::NeedleAngle(fuel, 100), degrees) << fuel;
}

}  // namespace
}  // namespace forecourt
