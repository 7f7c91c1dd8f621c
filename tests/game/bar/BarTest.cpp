/*
 * Exercises the bar: who gets a seat, what lies on the tables, when the inside is drawn, and how
 * beer is bought and drunk. Random results are checked by exact counts where the draw can be
 * passed in and by wide margins where it can't. Drinker gathers the gulps and faints that BeerHand
 * announces through the player events, and the timing tests follow its half-second delay, its
 * drinking rate and its fainting meter.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "game/bar/BarBarman.h"
#include "game/bar/BeerHand.h"
#include "game/bar/RedBar.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/player/PlayerInventory.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

TEST(RedBar, SeatsAGuestFiftyNineTimesInAHundredAndFreesTheOtherSeats) {
    int taken = 0;
    // Tries each draw once. 0 to 40 leave the seat free, which is 41 draws, and 41 to 99 make the
    // 59 guests.
    for (int drawn = 0; drawn < 100; ++drawn) taken += RedBar::GetsAGuest(drawn);
    EXPECT_EQ(taken, 59);
    EXPECT_FALSE(RedBar::GetsAGuest(40));
    EXPECT_TRUE(RedBar::GetsAGuest(41));

    Rig rig;
    std::map<std::string, int> seated;
    auto& bar = rig.Root().AddChild("bar").Add<RedBar>();
    bar.barPeoplePath = {"sailor", "rocker"};
    for (int seat = 0; seat < 400; ++seat) {
        Node& point = rig.Root().AddChild("chair");
        auto& chair = point.Add<BarChair>();
        chair.sitPoint = point.AddChild("guest");
        // Stands in for loading a guest: it counts the name and hangs an empty node on the chair,
        // so a seated guest shows as one child.
        chair.loadGuest = [&seated](Node& at, const std::string& name) {
            ++seated[name];
            at.AddChild(name);
        };
        bar.chairs.emplace_back(chair);
    }
    // The second night matters: guests of the first must be gone before new ones sit down, or a
    // chair would hold two.
    for (int night = 0; night < 2; ++night) {
        seated.clear();
        bar.RandomBar();
        // Guests who were destroyed leave the tree only at the end of a frame.
        rig.Frame();
        int free = 0;
        for (const Ref<BarChair>& chair : bar.chairs) {
            free += chair->isInteractable;
            EXPECT_EQ(chair->sitPoint->Children().size(), chair->isInteractable ? 0u : 1u) << "the last night's left";
        }
        // About 164 seats should stay free, with a standard deviation near 10, so 30 allows for
        // some three of them.
        EXPECT_NEAR(free, 400 * .41, 30);
        EXPECT_EQ(seated["sailor"] + seated["rocker"], 400 - free);
        // With some 236 guests the difference between two equally likely kinds has a standard
        // deviation near 15, and 60 is about four of them.
        EXPECT_NEAR(seated["sailor"], seated["rocker"], 60);
    }
}

TEST(RedBar, LaysEachTableWithOneOfItsProps) {
    Rig rig;
    auto& table = rig.Root().AddChild("table").Add<BarTable>();
    for (int prop = 0; prop < 4; ++prop) table.randomObjs.emplace_back(table.GetNode().AddChild("prop"));
    std::set<Node*> laid;
    // A fixed seed makes the forty nights the same on each run, and forty are plenty for all four
    // props to turn up.
    RandomStream chance(3);
    for (int night = 0; night < 40; ++night) {
        table.UpdateTable(chance);
        const auto shown =
            std::ranges::count_if(table.randomObjs, [](const Ref<Node>& prop) { return prop->IsActiveSelf(); });
        ASSERT_EQ(shown, 1);
        for (const Ref<Node>& prop : table.randomObjs)
            if (prop->IsActiveSelf()) laid.insert(prop.Get());
    }
    EXPECT_EQ(laid.size(), 4u);
}

TEST(RedBar, ShowsItsInsideOnlyToWhoeverIsNear) {
    Rig rig;
    auto& bar = rig.Root().AddChild("bar").Add<RedBar>();
    bar.allBody = rig.Root().AddChild("inside");
    bar.openDistance = 30;
    Node& walker = rig.Root().AddChild("walker", {0, 0, 29});
    Node& car = rig.Root().AddChild("car", {0, 0, 31});
    // The event tells the bar whose distance to measure. The walker at 29 is within the 30, and
    // the car at 31 is not.
    EventManager::PlayerEvents().MyTransform(walker);
    rig.Frame();
    EXPECT_TRUE(bar.allBody->IsActiveSelf());
    EventManager::PlayerEvents().MyTransform(car);
    rig.Frame();
    EXPECT_FALSE(bar.allBody->IsActiveSelf());
}

struct Drinker {
    // Members are built in this order and destroyed in reverse: the nodes need the rig first, and
    // the subscriptions end before the lists they write to.
    Rig rig;
    PlayerInventory& inventory = rig.Root().AddChild("player").Add<PlayerInventory>();
    BeerHand& beer = rig.Root().AddChild("beer").Add<BeerHand>();
    std::vector<float> gulps;
    int faints = 0;
    // Captures this, so a Drinker must stay where it was built and not be copied or moved.
    Subscription drunk = EventManager::PlayerEvents().AddDrunk.Subscribe([this](float gulp) { gulps.push_back(gulp); });
    Subscription fainted = EventManager::PlayerEvents().FaintPlayer.Subscribe([this] { ++faints; });

    explicit Drinker(int beers = 3) {
        inventory.beerCount = beers;
        beer.inventory = inventory;
        // Out of reach for the meter, so a faint can't interrupt tests that are only about
        // drinking; the others lower it.
        beer.faintingValue = 1000;
        rig.Frame();
    }
    void Drink(float seconds) {
        beer.ButtonValue(true);
        rig.Run(seconds);
        beer.ButtonValue(false);
        // Gives the hand a frame to notice the release before anything is checked.
        rig.Frame();
    }
};

TEST(BeerHand, DrinksNothingFromAPressShorterThanHalfASecond) {
    Drinker player;
    player.Drink(.4f);
    player.rig.Run(1);
    EXPECT_TRUE(player.gulps.empty());
    EXPECT_EQ(player.beer.beerValue, 10);

    player.Drink(1.5f);
    ASSERT_EQ(player.gulps.size(), 1u);
    // The first half second of the press only raises the bottle; the remaining second at 5 a
    // second takes half of the 10.
    EXPECT_NEAR(player.gulps[0], 5, .2f) << "a second of drinking";
    EXPECT_NEAR(player.beer.beerValue, 5, .2f);
}

TEST(BeerHand, EmptiesABottleInTwoSecondsBooksTheGulpAtOnceAndStops) {
    Drinker player(2);
    player.beer.ButtonValue(true);
    // Half a second to raise the bottle and two to empty it make 2.5. At 2.45 the gulp is still
    // open, and .1 later it has been booked without the button being released.
    player.rig.Run(2.45f);
    EXPECT_TRUE(player.gulps.empty());
    EXPECT_FALSE(player.beer.setup);
    player.rig.Run(.1f);
    ASSERT_EQ(player.gulps.size(), 1u) << "the bottle ran dry just after two seconds of drinking";
    EXPECT_NEAR(player.gulps[0], 10, .2f);
    EXPECT_TRUE(player.beer.setup);
    EXPECT_EQ(player.inventory.beerCount, 1);
    EXPECT_EQ(player.beer.beerValue, 10) << "the next bottle";

    // The button is still down, yet the next bottle stays full: drinking on takes a new press.
    player.rig.Run(1);
    player.beer.ButtonValue(false);
    player.rig.Run(1);
    EXPECT_EQ(player.gulps.size(), 1u) << "the hand stays still";
    EXPECT_EQ(player.beer.beerValue, 10);
}

TEST(BeerHand, FaintingMeterFillsWhileDrinkingDrainsWhileNotAndOverflowsIntoOneFaint) {
    Drinker player;
    player.Drink(1.5f);
    // The meter gains 1 for each second of drinking, not of pressing, and loses it at the same
    // pace: 1 - .6 = .4.
    EXPECT_NEAR(player.beer.faintingCurrentValue, 1, .05f);
    player.rig.Run(.6f);
    EXPECT_NEAR(player.beer.faintingCurrentValue, .4f, .05f);
    player.rig.Run(1);
    EXPECT_LE(player.beer.faintingCurrentValue, 0);
    // The last step down may pass zero by less than a frame's worth; after that the draining must
    // stop.
    EXPECT_GT(player.beer.faintingCurrentValue, -.02f) << "down to nothing";

    player.beer.faintingValue = 1.5f;
    // Refilled so that the bottle outlasts the meter: the 5 left would be gone after one second,
    // short of the 1.5 needed.
    player.beer.beerValue = 10;
    player.beer.ButtonValue(true);
    player.rig.Run(2.1f);
    // The meter overflows at .5 + 1.5 = 2 seconds, so at 2.1 drinking has stopped but the faint is
    // still to come.
    EXPECT_EQ(player.faints, 0) << "the bottle goes down first";
    EXPECT_FALSE(player.beer.isDrinking);
    player.rig.Run(2);
    EXPECT_EQ(player.faints, 1);
    EXPECT_EQ(player.gulps.size(), 2u) << "the gulp before the faint is booked";
    // The button has been held all along, and even so the same overflow may not bring a second
    // faint.
    player.rig.Run(3);
    EXPECT_EQ(player.faints, 1) << "once for one overflow";
}

TEST(BeerHand, PuttingTheBottleAwayAsTheFaintBeginsDoesNotGetOutOfIt) {
    Drinker player;
    player.beer.faintingValue = 1.5f;
    player.beer.ButtonValue(true);
    player.rig.Run(2.1f);
    // Released and put away just after the overflow at 2 seconds, before the faint is announced:
    // once begun, it must arrive even with the hand switched off.
    player.beer.ButtonValue(false);
    player.beer.GetNode().SetActive(false);
    player.rig.Run(3);
    EXPECT_EQ(player.faints, 1);
    // Taking the bottle out again must not repeat the faint or find a half-finished one.
    player.beer.GetNode().SetActive(true);
    player.rig.Run(3);
    EXPECT_EQ(player.faints, 1);
}

TEST(BarBarman, SellsABeerForThreeAndRefusesTheShortOfCash) {
    Rig rig;
    auto& inventory = rig.Root().AddChild("player").Add<PlayerInventory>();
    auto& barman = rig.Root().AddChild("barman").Add<BarBarman>();
    rig.Frame();
    // Half a unit short of the price: neither the cash nor the beer count may change.
    CashManager::InitCash(2.5);
    barman.OnInteract();
    EXPECT_EQ(inventory.beerCount, 0);
    EXPECT_EQ(CashManager::cash()->cash, 2.5);

    // Exactly the price is enough and leaves nothing, so the comparison has to admit equality.
    CashManager::InitCash(3);
    barman.OnInteract();
    EXPECT_EQ(inventory.beerCount, 1);
    EXPECT_EQ(CashManager::cash()->cash, 0);
}

}  // namespace
}  // namespace forecourt
