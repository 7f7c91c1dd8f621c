/*
 * Tests the round menu from the geometry of its sectors up to what a choice costs. A Wheel
 * supplies entries and a request, opens the menu through the UI events and notes each index that
 * comes back. A Robot then plays the game by pointer and buttons, so a choice passes through the
 * real input and screens. The state to watch is whether the circle panel is still open, what has
 * been chosen and how much cash is left.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/canvas/Inspection.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/input/Input.h"
#include "engine/system/PerRun.h"
#include "engine/system/Screen.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/ui/CircleMenu.h"
#include "game/ui/UI_Manager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

TEST(CircleMenu, APointerChoosesTheSectorItPointsInto) {
    struct Case {
        Vec2 pointer;
        int sectors;
        float aspect;
        int sector;
    };
    // Sectors run clockwise from straight up, and a border belongs to the sector it begins. Of
    // four, the first covers 0° to 90°, so {.9, .9} at 45° gives 0 and {.9, .5} at 90° gives 1. A
    // pointer just left of the top falls into the last sector, and one too near the centre gives
    // -1.
    const Case cases[] = {
        {{.5f, .9f}, 4, 1, 0},
        {{.9f, .5f}, 4, 1, 1},
        {{.5f, .1f}, 4, 1, 2},
        {{.1f, .5f}, 4, 1, 3},
        {{.52f, .47f}, 4, 1, -1},
        {{.9f, .9f}, 4, 1, 0},
        {{.9f, .1f}, 4, 1, 1},
        {{.1f, .9f}, 4, 1, 3},
        {{.5f, .9f}, 7, 1, 0},
        {{.51f, .9f}, 7, 1, 0},
        {{.49f, .9f}, 7, 1, 6},
        {{.8f, .5f}, 1, 1, 0},
        // Half way between straight up and straight right as it is seen on a wide screen, which is 60° in the
        // fractions of its width and height: the second of seven sectors.
        {{.5f + .3f * .5625f, .5f + .3f * std::tan(glm::radians(30.f))}, 7, 16 / 9.f, 1},
    };
    // In the last case the aspect turns the offset into .3 across and .173 up, 60° from the top,
    // and sectors of 51.4° make that sector 1. Without the aspect it would be about 44° and sector
    // 0.
    for (const Case& c : cases)
        EXPECT_EQ(CircleMenu::SectorAt(c.pointer, c.sectors, {.5f, 1}, {.5f, .5f}, c.aspect), c.sector)
            << c.pointer.x << ", " << c.pointer.y << " of " << c.sectors;
}

/// A wheel of its own, opened over the town as a car's or the hand items' would be.
class Wheel {
public:
    explicit Wheel(int count, bool isHandItems = false) {
        for (int i = 0; i < count; ++i) entries.push_back({.id = fmt::format("entry {}", i), .icon = "star"});
        // A second loop, because the slots keep pointers to the entries: taken while the vector
        // was still growing, they would dangle after it moved its storage.
        for (CircleMenuData& entry : entries) {
            entry.title = entry.id;
            entry.desc = "about " + entry.id;
            request.slots.push_back({.data = &entry});
        }
        request.playerToolActivated = isHandItems;
        // Tied to this very object, as are the slots' pointers. A copied Wheel would still show
        // the first one's entries and report to its list.
        request.selectIndex = [this](int id) { chosen.push_back(id); };
    }

    void Open() { EventManager::UIEvents().OpenCirclePanel(&request); }
    static bool IsOpen() { return UI_Manager::Instance()->GetState() == UI_Manager::State::CirclePanel; }
    static CircleMenu& Menu() { return *UI_Manager::Instance()->circleMenu; }

    std::vector<CircleMenuData> entries;
    CircleMenuSlots request;
    std::vector<int> chosen;
};

void ClickAt(Robot& player, Vec2 pixel) {
    Input::Push(input::PointerMovedTo{pixel});
    // The menu needs a frame with the pointer in place to settle on a sector before the button is
    // tapped, and another one to act on the tap.
    player.Frame();
    player.Tap(std::string(Input::leftButton));
    player.Frame();
}

TEST(CircleMenu, ReleasingInTheDeadCentreKeepsItOpen) {
    Robot player{SavedGame()};
    Wheel wheel(4);
    wheel.Open();
    // Shows first that a choice does get through, so that the unchanged list further down means
    // something.
    player.Press("entry 1");
    ASSERT_EQ(wheel.chosen, std::vector{1}) << "a sector is chosen by pressing its icon";

    wheel.Open();
    // Ten pixels from the middle of the screen: inside the dead centre, but not exactly on it.
    ClickAt(player, Vec2(PerRun<Screen>().size) / 2.f + Vec2(8, -6));
    EXPECT_TRUE(Wheel::IsOpen());
    EXPECT_EQ(Wheel::Menu().CurMenuIndex, -1);
    EXPECT_EQ(wheel.chosen, std::vector{1});
    EXPECT_EQ(Wheel::Menu().titleText->GetText(), "");
}

TEST(CircleMenu, ALockedSectorIsNamedGreyAndOnlyCloses) {
    Robot player{SavedGame()};
    Wheel wheel(6);
    // Must be set before the menu is opened, as the slots are handed over with the request.
    wheel.request.slots[2].isLock = true;
    wheel.Open();
    player.Press("entry 3");
    EXPECT_EQ(wheel.chosen, std::vector{3});

    wheel.Open();
    const Rect icon = inspection::Find("entry 2")->RectInPixels();
    Input::Push(input::PointerMovedTo{icon.Centre()});
    player.Frame();
    CircleMenu& menu = Wheel::Menu();
    EXPECT_EQ(menu.CurMenuIndex, 2);
    EXPECT_EQ(menu.titleText->GetText(), "entry 2");
    EXPECT_EQ(menu.titleText->GetColor(), menu.textLockColor);
    // The locked icon isn't enlarged under the pointer, though its sector is the current one and
    // its title is shown.
    EXPECT_EQ(menu.buttonImages[2]->scale, Vec2(1));
    EXPECT_EQ(menu.buttonImages[2]->GetColor(), menu.lockColor);

    player.Tap(std::string(Input::leftButton));
    player.Frame();
    EXPECT_FALSE(Wheel::IsOpen());
    // Still only the earlier choice: the click closed the menu without reporting sector 2.
    EXPECT_EQ(wheel.chosen, std::vector{3});
    EXPECT_FALSE(wheel.request.playerToolActivated);
}

TEST(CircleMenu, TheRepairBaysCostATowingFeeOnlyOnACarsWheel) {
    struct Case {
        bool isHandItems, isLocked;
        int sector;
        bool asksFee;
        std::vector<int> chosen;
    };
    // Only sectors 4 and 5 of a car's wheel ask for the fee, and then nothing is chosen yet and
    // the menu stays open. A lock comes before the fee: sector 4 locked just closes. Hand items in
    // the same places are chosen at once.
    const Case cases[] = {
        {true, false, 4, false, {4}}, {true, false, 5, false, {5}}, {false, false, 4, true, {}},
        {false, false, 5, true, {}},  {false, true, 4, false, {}},  {false, false, 3, false, {3}},
    };
    for (const Case& c : cases) {
        Robot player{SavedGame().Cash(10'000)};
        Wheel wheel(7, c.isHandItems);
        wheel.request.slots[c.sector].isLock = c.isLocked;
        wheel.Open();
        player.Press(wheel.entries[c.sector].id);
        EXPECT_EQ(player.Shows("towing fee"), c.asksFee) << c.sector;
        EXPECT_EQ(Wheel::IsOpen(), c.asksFee) << c.sector;
        EXPECT_EQ(wheel.chosen, c.chosen) << c.sector;
        // Being asked costs nothing; money may go only once the fee is paid.
        EXPECT_EQ(player.Cash(), 10'000);
    }
}

TEST(CircleMenu, TheFeeIsPaidWithExactlyEnoughAndWaitsForMore) {
    // One short of the fee and exactly the fee: 399 leaves everything waiting, 400 pays and leaves
    // 0.
    for (const double cash : {399., 400.}) {
        Robot player{SavedGame().Cash(static_cast<int>(cash))};
        Wheel wheel(7);
        wheel.Open();
        player.Press("entry 4");
        player.Press("pay fee");
        if (cash < Wheel::Menu().toeFee) {
            EXPECT_TRUE(player.Shows("towing fee"));
            EXPECT_TRUE(Wheel::IsOpen());
            EXPECT_TRUE(wheel.chosen.empty());
            EXPECT_EQ(player.Cash(), cash);
            EXPECT_TRUE(player.Reads("cash"));
        } else {
            EXPECT_FALSE(player.Shows("towing fee"));
            EXPECT_FALSE(Wheel::IsOpen());
            EXPECT_EQ(wheel.chosen, std::vector{4});
            EXPECT_EQ(player.Cash(), 0);
        }
    }
}

TEST(CircleMenu, TheFeeCanBeWatchedForInstead) {
    Robot player{SavedGame().Cash(0)};
    Wheel wheel(7);
    wheel.Open();
    player.Press("entry 5");
    player.Press("watch for fee");
    player.WatchVideo();
    // The choice may arrive some frames after the video has ended, so it is waited for and not
    // checked at once.
    player.WaitUntil("the car to be sent", [&] { return !wheel.chosen.empty(); });
    EXPECT_EQ(wheel.chosen, std::vector{5});
    EXPECT_FALSE(Wheel::IsOpen());
}

TEST(CircleMenuData, TakesItsTextsFromTwoKeys) {
    Rig rig;
    CircleMenuData hammer{.id = "hammer"};
    hammer.Localize();
    EXPECT_EQ(hammer.title, "Hammer");
    EXPECT_FALSE(hammer.desc.empty());
    // Both keys are built from the id, one for the title and one with "Desc" added for the
    // description, and are joined by a line break.
    EXPECT_EQ(hammer.GetCopyData(), "circleMenu_hammer\ncircleMenu_hammerDesc");
}

}  // namespace
}  // namespace forecourt
