#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/canvas/FocusLayer.h"
#include "engine/input/Input.h"
#include "engine/scene/Census.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/system/Json.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "game/cars/Car.h"
#include "game/cars/CarBuyingArea.h"
#include "game/cars/CarSettings.h"
#include "game/cars/CarsData.h"
#include "game/cars/Customer.h"
#include "game/cars/CustomerManager.h"
#include "game/core/DataContainer.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/KellScenes.h"
#include "game/core/SaveID.h"
#include "game/core/SceneLoader.h"
#include "game/core/TimeManager.h"
#include "game/office/Office.h"
#include "game/office/TrashManager.h"
#include "game/player/InputManager.h"
#include "game/race/DragRaceSceneData.h"
#include "game/town/FastTravelObj.h"
#include "support/Lot.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Vec3 InTown(float x, float z) { return plan::origin + Vec3(x, 0, z); }
const Office& TheOffice() { return *EventManager::OfficeEvents().Office(); }
const TimeManager& Clock() { return *EventManager::TimeEvents().TimeManager(); }

// A month of trading

/// Where each owned car stands, by its plate: what must come back the same after a night or a restart.
using Whereabouts = std::map<std::string, Vec3>;

/// Every owned car, each in one place only: listed once by the office, made once in the scene, and standing apart from
/// the others.
Whereabouts OwnedCars(Robot& player) {
    Whereabouts found;
    std::size_t inScene = 0;
    for (const Car* car : player.Root().GetAllInChildren<Car>()) {
        if (!car->carStates.isBuying) continue;
        ++inScene;
        const Node& place = car->restingPlace ? *car->restingPlace : car->GetNode();
        const auto [at, isNew] = found.emplace(car->carData.plateNumber, place.Position());
        EXPECT_TRUE(isNew) << "the plate " << car->carData.plateNumber << " is on two cars";
        EXPECT_TRUE(std::ranges::any_of(TheOffice().allCars, [&](const Ref<Car>& listed) { return listed == car; }))
            << car->carData.plateNumber << " is owned but not on the office's list";
    }
    EXPECT_EQ(TheOffice().allCars.size(), inScene) << "the office lists cars that the town does not have";
    for (auto one = found.begin(); one != found.end(); ++one)
        for (auto other = std::next(one); other != found.end(); ++other)
            EXPECT_GT(glm::distance(one->second, other->second), 1.f) << one->first << " and " << other->first;
    return found;
}

void ExpectTheSameCars(const Whereabouts& before, const Whereabouts& after, std::string_view when) {
    ASSERT_EQ(before.size(), after.size()) << when;
    for (const auto& [plate, place] : before) {
        const auto found = after.find(plate);
        ASSERT_NE(found, after.end()) << plate << " is lost " << when;
        EXPECT_LT(glm::distance(Flat(place), Flat(found->second)), .5f) << plate << " has moved " << when;
    }
}

/// Buys the car across the road, if one stands there this morning, and parks it under the carport. What it cost.
std::optional<float> BuyACar(Robot& player) {
    player.WalkTo(OnTheLot({-20, 0, 4}));
    Car* found = nullptr;
    if (!player.RunUntil([&] { return (found = CarAcrossTheRoad(player)) != nullptr; }, 30)) return std::nullopt;
    Car& car = *found;
    const CarBuyingArea& seller = *car.carSettings->carSeller->Get<CarBuyingArea>();
    player.WalkToAndUse(seller.GetNode());
    player.WaitUntil("the seller names a price", [&] { return player.CanPress("buy"); }, 10);
    const float price = seller.GetData().customerSellPrice;
    if (price > player.Cash()) {
        player.Back();
        return std::nullopt;
    }
    player.Press("buy");
    player.WaitUntil("the car is ours", [&] { return car.carStates.isBuying; }, 3);
    player.WaitUntil("the walk goes on", [&] { return player.Root().At("Player").IsActive(); }, 3);
    player.GetInto(car);
    player.DriveThrough(
        {InTown(-24, 29.2f), InTown(-18, 26), InTown(-17, 18), InTown(-15, 11), InTown(-16, 5), InTown(-22.5f, 3)}, 12);
    player.GetOut();
    // Clear of the car, which the paths on foot do not know of, the way it came in.
    player.WalkStraightTo(InTown(-16, 6));
    player.Wait(.5f);
    EXPECT_TRUE(car.carStates.inGarage) << "parked at " << car.GetNode().Position().x << ", "
                                        << car.GetNode().Position().z;
    return price;
}

/// Posts the one car on the lot at the office computer for a good deal more than it cost.
void PostTheCar(Robot& player) {
    const Car& car = *TheOffice().allCars.front();
    player.WalkTo(OnTheLot(plan::dealership.FromTown({}) + Vec3(-3, 0, 3.5f)));
    player.WalkToAndUse("office computer");
    player.Press("site");
    player.Press("car 0");
    player.Press("price");
    player.Type(std::to_string(static_cast<int>(std::round(car.carData.buyPrice * 1.6f))));
    player.Press("post");
    EXPECT_TRUE(car.carStates.isSelling);
    player.Back();
    player.Back();
    player.Wait(1);
}

/// Opens the office, if it is shut, and sells the car to the first buyer who comes before the evening. Whether one did.
bool SellTheCar(Robot& player) {
    if (!TheOffice().isOpen) player.WalkToAndUse("open board");
    EXPECT_TRUE(TheOffice().isOpen);
    const float evening = DataContainer::Get().timeConfig.endDay - 1.f;
    const auto buyerOrEvening = [&] {
        return !CustomerManager::Instance()->customers.empty() || Clock().Clock() > evening;
    };
    player.WaitUntil("a buyer or the evening", buyerOrEvening, 900);
    if (CustomerManager::Instance()->customers.empty()) return false;
    // Of those who wait at the car, the nearest, who is the least likely to stand behind another.
    const auto waiting = [&]() -> const Customer* {
        const Customer* nearest = nullptr;
        for (const Customer* buyer : CustomerManager::Instance()->customers)
            if (buyer && buyer->isInteractable &&
                (!nearest || glm::distance(buyer->GetNode().Position(), player.Position()) <
                                 glm::distance(nearest->GetNode().Position(), player.Position())))
                nearest = buyer;
        return nearest;
    };
    // Buyers crowd round the car: where one stands in front of another, a player steps aside and tries again.
    for (int tries = 1;; ++tries) {
        player.WaitUntil("a buyer waits at the car", [&] { return waiting() != nullptr; }, 120);
        try {
            player.WalkToAndUse(waiting()->GetNode());
            break;
        } catch (const RobotStuck&) {
            if (tries == 5) throw;
            player.WalkTo(player.Position() + Vec3(1.5f, 0, 1.5f));
            player.Wait(2);
        }
    }
    player.WaitUntil("the buyer names a price", [&] { return player.CanPress("sell"); }, 15);
    player.Press("sell");
    player.WaitUntil("the car is sold", [&] { return TheOffice().allCars.empty(); }, 10);
    return true;
}

/// To bed, by the video before noon, and up again the next morning once the new day is saved.
void SleepTheNight(Robot& player) {
    player.WalkToAndUse("container bed");
    player.WaitUntil("the bed", [&] { return player.Shows("next day") || player.Shows("sleep video"); });
    if (player.Shows("sleep video")) {
        player.Press("sleep video");
        player.WatchVideo();
    }
    player.WaitUntil("the morning", [&] { return player.CanPress("next day"); }, 30);
    // By the pad's focus: a click here has once been seen to land on the main menu's button beside it.
    player.hand = Robot::Hand::Gamepad;
    player.Press("next day");
    player.hand = Robot::Hand::Mouse;
    player.WaitForTown();
}

/// Carries each piece of the office's trash to the bin, as a tidy dealer does now and then: the nearest first, or the
/// next nearest where another lies in front of it.
void ClearTheTrash(Robot& player) {
    const Node& pieces = *TheOffice().trashManager->trashParents;
    for (int carried = 0; !pieces.Children().empty(); ++carried) {
        ASSERT_LT(carried, 60) << "the trash does not go";
        std::vector<Node*> nearest(pieces.Children().begin(), pieces.Children().end());
        std::ranges::sort(nearest, {},
                          [&](const Node* piece) { return glm::distance(piece->Position(), player.Position()); });
        const auto pickedUp = std::ranges::find_if(nearest, [&](const Node* piece) {
            try {
                player.WalkToAndUse(*piece);
                return true;
            } catch (const RobotStuck&) {
                return false;
            }
        });
        ASSERT_NE(pickedUp, nearest.end()) << "no piece of trash can be reached";
        player.Wait(.6f);
        player.WalkToAndUse("trash bin");
        player.Wait(1.2f);
    }
}

double Ledger() { return Preferences::GetFloat(SaveID::DailyEarning) - Preferences::GetFloat(SaveID::DailySpend); }

/// Nights after which the game is closed and started again: twice a week, so that the end of the first week and of
/// the fourth come at the same point of their runs.
bool RestartsAfter(int night) { return night % 7 == 3 || night % 7 == 0; }

TEST(Soak, Month) {
    constexpr int days = 30;
    Robot player(SavedGame().Cash(60'000).Clock(8).At(OnTheLot({-20, 0, 4})));
    Census endOfFirstWeek, endOfFourthWeek;
    std::size_t carsAtFirstWeek = 0, carsAtFourthWeek = 0;
    int bought = 0, sold = 0;
    const int firstDay = Clock().TotalDay();
    for (int night = 1; night <= days; ++night) {
        SCOPED_TRACE(fmt::format("day {} of the month", night));
        const double cashAtDawn = player.Cash();
        ASSERT_NEAR(Ledger(), 0, .01) << "the day's figures begin at nothing";

        if (night % 3 == 0) ClearTheTrash(player);
        // Some days a car is bought and kept overnight, to be sold the next; others it is bought and sold at once.
        if (TheOffice().allCars.empty() && BuyACar(player)) ++bought;
        if (!TheOffice().allCars.empty() && night % 4 != 1) {
            if (!TheOffice().allCars.front()->carStates.isSelling) PostTheCar(player);
            if (SellTheCar(player)) ++sold;
        }

        // The books at bedtime: what the day's figures say, and nothing else, has changed the cash.
        const double ledger = Ledger();
        EXPECT_NEAR(player.Cash(), cashAtDawn + ledger, .5) << "cash against the day's figures";
        const Whereabouts cars = OwnedCars(player);
        if (night == 7) endOfFirstWeek = Census::Take(), carsAtFirstWeek = cars.size();
        if (night == 28) endOfFourthWeek = Census::Take(), carsAtFourthWeek = cars.size();

        const double cashAtNight = player.Cash();
        SleepTheNight(player);
        EXPECT_NEAR(player.Cash(), cashAtNight, .5) << "the night costs nothing";
        ExpectTheSameCars(cars, OwnedCars(player), "overnight");
        if (RestartsAfter(night)) {
            player.RestartGame();
            // The saved game keeps whole money: a restart drops the fraction that a price left in the cash.
            EXPECT_NEAR(player.Cash(), std::trunc(cashAtNight), .01) << "after a restart";
            ExpectTheSameCars(cars, OwnedCars(player), "across a restart");
        }
    }
    EXPECT_GE(bought, 10) << "a month of trade";
    EXPECT_GE(sold, bought - 1);
    EXPECT_EQ(Clock().TotalDay(), firstDay + days);

    // What the game holds may grow only by what an owned car brings along: its model, body and rules, with their
    // routines and handlers. Beyond that, a twentieth and a few more of slack for the town's passers-by, the buyers on
    // their way and the day's trash, whose numbers come and go with the hour: a leak grows past that within the month.
    const auto limit = [&](std::size_t first, std::size_t perCar) {
        const std::size_t moreCars = carsAtFourthWeek > carsAtFirstWeek ? carsAtFourthWeek - carsAtFirstWeek : 0;
        return first + first / 20 + 4 + moreCars * perCar;
    };
    constexpr std::size_t nodesPerCar = 400, routinesPerCar = 10, subscriptionsPerCar = 60;
    EXPECT_LE(endOfFourthWeek.nodes, limit(endOfFirstWeek.nodes, nodesPerCar));
    EXPECT_LE(endOfFourthWeek.routines, limit(endOfFirstWeek.routines, routinesPerCar));
    EXPECT_LE(endOfFourthWeek.subscriptions, limit(endOfFirstWeek.subscriptions, subscriptionsPerCar));
    std::cout << fmt::format("census: nodes {} -> {}, routines {} -> {}, subscriptions {} -> {}, cars {} -> {}\n",
                             endOfFirstWeek.nodes, endOfFourthWeek.nodes, endOfFirstWeek.routines,
                             endOfFourthWeek.routines, endOfFirstWeek.subscriptions, endOfFourthWeek.subscriptions,
                             carsAtFirstWeek, carsAtFourthWeek);
}

// Random input everywhere

bool InScene(KellScenes scene) { return Scenes::Root().name == SceneName(scene); }

/// Whether a screen that takes the focus for itself shows.
bool AScreenIsUp(Robot& player) {
    for (const FocusLayer* layer : player.Root().Parent()->GetAllInChildren<FocusLayer>())
        if (layer->kind != FocusLayer::Kind::Open && layer->GetNode().IsActive()) return true;
    return false;
}

/// On foot in the town, with the controls the player's and nothing in front.
bool IsWalking(Robot& player) {
    return InScene(KellScenes::City) && !SceneLoader::IsPanelUp() &&
           InputManager::CurrentInput() == InputType::Player && player.Root().At("Player").IsActive() &&
           !player.DrivenCar() && !AScreenIsUp(player);
}

/// The buttons that close a screen or step back out of it, in the order they are tried where Escape does nothing.
constexpr std::string_view waysOut[] = {
    "close",           "back",        "ok",       "not now",      "leave",    "no",
    "resume",          "exit car",    "next day", "back to town", "close ad", "close camera",
    "leave edit mode", "tablet home", "confirm",  "continue",     "start",    "stand"};

/// Seeded random presses, pointer moves and clicks, pad buttons and sticks and fingers, for a burst of frames; what it
/// did, one line each, so that a failure can be replayed.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : draw(seed) {}

    void Burst(Robot& player, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / Robot::frameSeconds); ++frame) {
            if (Chance(.3f)) Act();
            player.Frame();
            if (App::IsQuitting()) return Note("the game quit");
        }
        LetGo(player);
    }

    /// Lets go of whatever is held, as hands leave the devices.
    void LetGo(Robot& player) {
        for (const std::string& control : held) Input::Push(input::ControlChanged{control, 0});
        held.clear();
        if (fingerDown) Input::Push(input::FingerChanged{input::FingerChanged::Phase::Up, 0, finger});
        fingerDown = false;
        player.Frame();
    }

    std::string log;

private:
    bool Chance(float p) { return std::uniform_real_distribution<float>(0, 1)(draw) < p; }
    template <class T>
    const T& OneOf(std::span<const T> among) {
        return among[std::uniform_int_distribution<std::size_t>(0, among.size() - 1)(draw)];
    }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(draw); }
    Vec2 AnyPixel() {
        const Vec2 size(PerRun<Screen>().size);
        return {Between(0, size.x - 1), Between(0, size.y - 1)};
    }
    void Note(std::string_view what) { log += fmt::format("  {:.2f} s: {}\n", Time::Now(), what); }

    void Set(std::string control, float value) {
        Note(fmt::format("{} = {:.2f}", control, value));
        if (value != 0)
            held.insert(control);
        else
            held.erase(control);
        Input::Push(input::ControlChanged{std::move(control), value});
    }

    void Act() {
        static constexpr std::string_view keys[] = {
            "w",        "a",         "s",       "d",         "space",     "e",          "f", "q",
            "r",        "tab",       "escape",  "enter",     "1",         "2",          "3", "leftShift",
            "leftCtrl", "backspace", "upArrow", "downArrow", "leftArrow", "rightArrow", "m", "c"};
        static constexpr std::string_view buttons[] = {
            "buttonSouth",   "buttonEast",  "buttonWest",   "buttonNorth", "start",     "select",    "leftShoulder",
            "rightShoulder", "leftTrigger", "rightTrigger", "dpad/up",     "dpad/down", "dpad/left", "dpad/right"};
        static constexpr std::string_view sticks[] = {"leftStick/x", "leftStick/y", "rightStick/x", "rightStick/y"};
        switch (std::uniform_int_distribution(0, 7)(draw)) {
            case 0:
            case 1: {
                const std::string key = fmt::format("<Keyboard>/{}", OneOf<std::string_view>(keys));
                Set(key, held.contains(key) ? 0 : 1);
                break;
            }
            case 2: {
                const Vec2 pixel = AnyPixel();
                Note(fmt::format("pointer to {:.0f}, {:.0f}", pixel.x, pixel.y));
                Input::Push(input::PointerMovedTo{pixel});
                break;
            }
            case 3: {
                const std::string button(Chance(.8f) ? Input::leftButton : Input::rightButton);
                Set(button, held.contains(button) ? 0 : 1);
                break;
            }
            case 4: {
                const Vec2 counts(Between(-300, 300), Between(-200, 200));
                Note(fmt::format("mouse by {:.0f}, {:.0f}", counts.x, counts.y));
                Input::Push(input::PointerMovedBy{counts});
                break;
            }
            case 5: {
                const std::string button = fmt::format("<Gamepad>/{}", OneOf<std::string_view>(buttons));
                Set(button, held.contains(button) ? 0 : 1);
                break;
            }
            case 6:
                Set(fmt::format("<Gamepad>/{}", OneOf<std::string_view>(sticks)), Chance(.3f) ? 0 : Between(-1, 1));
                break;
            default: {
                using Phase = input::FingerChanged::Phase;
                const Phase phase = fingerDown ? (Chance(.6f) ? Phase::Move : Phase::Up) : Phase::Down;
                finger = phase == Phase::Move ? finger + Vec2(Between(-80, 80), Between(-80, 80)) : AnyPixel();
                Note(fmt::format("finger {} at {:.0f}, {:.0f}",
                                 phase == Phase::Down ? "down"
                                 : phase == Phase::Up ? "up"
                                                      : "moves",
                                 finger.x, finger.y));
                Input::Push(input::FingerChanged{phase, 0, finger});
                fingerDown = phase != Phase::Up;
                break;
            }
        }
    }

    std::mt19937_64 draw;
    std::set<std::string> held;
    bool fingerDown = false;
    Vec2 finger{};
};

/// Escape, and where that does nothing a screen's own way out, until the robot walks in the town again: from the main
/// menu by its play button, and after a quit by starting the game again. What it pressed goes to the log.
void BackToWalking(Robot& player, std::string& log) {
    for (int step = 0; step < 24; ++step) {
        if (App::IsQuitting()) {
            log += "  started the game again\n";
            player.QuitAndStartAgain();
            player.ContinueGame();
        }
        if (IsWalking(player)) return;
        if (InScene(KellScenes::GameEntry) || InScene(KellScenes::MainMenu)) {
            const std::string_view play = player.CanPress("continue") ? "continue" : "start";
            if (player.CanPress(play)) {
                log += fmt::format("  pressed {}\n", play);
                player.Press(play);
                if (play == "continue") player.WaitForTown();
                continue;
            }
        }
        if (step % 2 == 0 && !player.DrivenCar()) {
            log += "  escape\n";
            player.TapKey("escape");
        } else {
            // Each of those on show in turn, since some do nothing at some moments: a table's close in mid-hand.
            std::vector<std::string_view> shown;
            for (const std::string_view name : waysOut)
                if (player.CanPress(name)) shown.push_back(name);
            if (!shown.empty()) {
                const std::string_view way = shown[step / 2 % shown.size()];
                log += fmt::format("  pressed {}\n", way);
                player.Press(way);
            } else if (player.DrivenCar()) {
                log += "  out of the car\n";
                player.Trigger("Car/ExitCar");
            }
        }
        player.Wait(.5f);
    }
    player.GiveUp("could not get back to walking in the town");
}

/// A place of the game to throw random input at: the saved game to begin from, and the way in.
struct Stage {
    const char* name;
    std::function<SavedGame()> game;
    std::function<void(Robot&)> enter;
};

Vec3 InOffice() { return plan::InOffice({-3, 0, 3.5f}); }

SavedGame WithACar(Vec3 at, float yaw, Vec3 standing) {
    SavedGame game = SavedGame().Cash(20'000).Clock(10).At(standing);
    game.OwnedCar("Honrda Viciv", at, yaw);
    game.data.inventorySave.tabletCount = 1;
    return game;
}

constexpr Vec3 paintBay{69.4f, .1f, 4};
Vec3 Workshops(Vec3 point) { return plan::origin + plan::workshops.ToTown(point); }

/// From the car in the repair bay round its back to the master by the gate.
void ToTheRepairMaster(Robot& player) {
    const Node& place = player.Root().At("repair bay 0").At("snap point");
    const Vec3 back = place.Position() - place.Forward() * 3.8f, side = place.Right() * 2.6f;
    player.WalkTo(back + side);
    player.WalkTo(back);
    player.WalkToAndUse(player.Root().At("repair bay 0").At("master"));
}

/// From a Tuesday evening: a night's sleep, a ticket on Wednesday morning and a seat at the auction.
void ToTheAuction(Robot& player) {
    player.WalkToAndUse("container bed");
    player.WaitUntil("the morning", [&] { return player.CanPress("next day"); });
    player.Press("next day");
    player.WaitForTown();
    player.RideBusTo(Stop::CarMarket);
    player.WalkToAndUse("ticket seller");
    player.WalkToAndUse("auction seat");
}

const Stage stages[] = {
    {"the main menu", [] { return SavedGame(); },
     [](Robot& player) {
         player.Press("pause");
         player.Press("main menu");
     }},
    {"the town", [] { return SavedGame().Cash(5'000).At(plan::origin + Vec3(50, 0, plan::highStreet)); },
     [](Robot&) {}},
    {"the office computer", [] { return SavedGame().Cash(5'000).Clock(9).At(InOffice()); },
     [](Robot& player) { player.WalkToAndUse("office computer"); }},
    {"edit mode", [] { return SavedGame().Cash(5'000).Clock(9).At(InOffice()); },
     [](Robot& player) {
         player.WalkToAndUse("office computer");
         player.Press("build");
     }},
    {"the tablet", [] { return WithACar(OnTheLot({-25.8f, 0, -22}), 90, OnTheLot({-25.8f, 0, -14})); },
     [](Robot& player) {
         player.TapKey("tab");
         player.WaitUntil("the item wheel", [&] { return player.Shows("item wheel"); });
         player.Press("tablet");
         player.Wait(1);
     }},
    {"the wheel", [] { return WithACar(OnTheLot({-25.8f, 0, -22}), 90, OnTheLot({-25.8f, 0, -14})); },
     [](Robot& player) { player.GetInto(*TheOffice().allCars.front()); }},
    {"the paint shop",
     [] { return WithACar(plan::origin + paintBay, plan::south, plan::origin + paintBay + Vec3(-3.4f, 0, 4)); },
     [](Robot& player) { player.WalkToAndUse(player.Root().At("paint bay").At("master")); }},
    {"the workshop",
     [] {
         SavedGame game = WithACar(Workshops({23.3f, 0, -22.5f}), plan::south, Workshops({26.3f, 0, -6}));
         Result<CarSaveDatas> car = FromJson<CarSaveDatas>(game.data.officeData.carsData.back());
         car->damageValue = 12;
         car->damagedParts = {{CarPartID::FrontBumper, CarPartState::Changed}};
         game.data.officeData.carsData.back() = ToJson(*car);
         return game;
     },
     ToTheRepairMaster},
    {"the auction", [] { return SavedGame().Day(2).Clock(19).Cash(100'000); }, ToTheAuction},
    {"the bar's blackjack", [] { return SavedGame().Cash(5'000); },
     [](Robot& player) {
         player.RideBusTo(Stop::RedBar);
         player.WalkToAndUse("blackjack table");
     }},
    {"the drag strip", [] { return SavedGame().Cash(5'000); },
     [](Robot& player) {
         DragRaceSceneData& record = DragRaceSceneData::Create();
         record.bet = 100;
         record.myData = CarData::CreateCopyData(*CarsData::Get().GetCarByName("Honrda Viciv"));
         record.myData.fuelValue = 90;
         record.aiData = CarData::CreateDragRaceData(*CarsData::Get().GetCarByName("Honrda Viciv"));
         player.Wait(.5f);
         SceneLoader::LoadScene(KellScenes::DragRace_Airport);
         player.WaitUntil("the strip",
                          [] { return InScene(KellScenes::DragRace_Airport) && !SceneLoader::IsPanelUp(); });
     }},
    {"the settings", [] { return SavedGame(); },
     [](Robot& player) {
         player.Back();
         player.Press("options");
     }},
    {"the bed's offer", [] { return SavedGame().Clock(9); },
     [](Robot& player) { player.WalkToAndUse("container bed"); }},
};

TEST(Soak, Monkey) {
    constexpr std::uint64_t seeds[] = {11, 23, 47};
    constexpr float burstSeconds = 4;
    for (const Stage& stage : stages)
        for (const std::uint64_t seed : seeds) {
            // Each from a fresh start, so that the stage and the seed are all it takes to play it again.
            SCOPED_TRACE(fmt::format("{}, seed {}", stage.name, seed));
            Robot player(stage.game());
            Monkey monkey(seed);
            try {
                stage.enter(player);
                monkey.Burst(player, burstSeconds);
                monkey.log += "then back:\n";
                BackToWalking(player, monkey.log);
            } catch (const RobotStuck& stuck) {
                ADD_FAILURE() << stuck.what();
            }
            if (!player.LoggedErrors().empty()) ADD_FAILURE() << "logged: " << player.LoggedErrors().front();
            if (HasFailure()) FAIL() << "from " << stage.name << " with seed " << seed << ":\n" << monkey.log;
        }
}

}  // namespace
}  // namespace forecourt
