/*
 * Plays the office computer through a Robot player and through direct calls, then checks the state
 * that is left behind. The first three tests start the player at the same spot in the office, and
 * IsSeated and HasLeft gather the flags on which computer, input, pointer and player must agree.
 * The last test needs no saved game: it builds a bare PanelOpener on a Rig and feeds it page ids,
 * good and bad.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "game/core/EventManager.h"
#include "game/monetization/AdsManager.h"
#include "game/office/Computer.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/office/PanelOpener.h"
#include "game/player/InputManager.h"
#include "game/ui/UI_Manager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Computer& TheComputer() { return *EventManager::Get().Computer(); }

bool IsSeated() {
    return TheComputer().isWorking && InputManager::CurrentInput() == InputType::Computer &&
           !Input::IsPointerCaptured() && !UI_Manager::Instance()->player->IsActive();
}

// Not the plain opposite of IsSeated, since each asks for all its conditions at once: a
// half-finished change, say with the pointer captured but the computer still working, fails both.
bool HasLeft() {
    return !TheComputer().isWorking && InputManager::CurrentInput() == InputType::Player &&
           Input::IsPointerCaptured() && UI_Manager::Instance()->player->IsActive() &&
           TheComputer().closePanel->IsActive();
}

}  // namespace

TEST(Computer, EscapeGoesBackToTheHomePageFirstAndThenLeaves) {
    Robot player(SavedGame().At(plan::InOffice({-3, 0, 3.5f})));
    player.WalkToAndUse("office computer");
    ASSERT_TRUE(IsSeated());
    EXPECT_TRUE(player.Shows("computer"));
    EXPECT_EQ(TheComputer().opener->lastID, PanelOpener::homeID);

    // Each pass ends at home and still seated, which is where the next page's press has to start.
    for (const char* page : {"site", "bank", "taxes"}) {
        player.Press(page);
        EXPECT_NE(TheComputer().opener->lastID, PanelOpener::homeID) << page;
        player.TapKey("escape");
        EXPECT_TRUE(IsSeated()) << page;
        EXPECT_EQ(TheComputer().opener->lastID, PanelOpener::homeID) << page;
    }
    player.TapKey("escape");
    EXPECT_TRUE(HasLeft());
    EXPECT_FALSE(player.Shows("computer"));

    // Sitting down again starts at home, and the leave button is a way out from any page.
    player.Wait(1);  // The view glides back from the chair.
    player.Use("office computer");
    player.Press("bank");
    player.Press("leave");
    EXPECT_TRUE(HasLeft());
    player.Wait(1);
    player.Use("office computer");
    EXPECT_EQ(TheComputer().opener->lastID, PanelOpener::homeID);
}

TEST(Computer, PagesOfAnotherModeLeaveTheComputerFirst) {
    Robot player(SavedGame().At(plan::InOffice({-3, 0, 3.5f})));
    player.WalkToAndUse("office computer");
    TheComputer().opener->OpenPanel(PanelOpener::officeEditID);
    EXPECT_FALSE(TheComputer().isWorking);
    OfficeUpgradeManager& building = *OfficeUpgradeManager::Instance();
    EXPECT_TRUE(building.isEditMode);
    // Edit mode has taken over from the computer by now, so HasLeft, which also wants the player's
    // own input back, is asked only after this call.
    building.DisableOfficeEditState();
    EXPECT_TRUE(HasLeft());

    player.WalkToAndUse("office computer");
    TheComputer().opener->OpenPanel(PanelOpener::decorationID);
    EXPECT_FALSE(TheComputer().isWorking);
    EXPECT_TRUE(TheComputer().closePanel->IsActive());
    EXPECT_EQ(UI_Manager::Instance()->GetState(), UI_Manager::State::Decoration);
}

TEST(Computer, TheUpgradeButtonSaysWhereTheOfficeIsRebuilt) {
    const Vec3 spot = plan::InOffice({-3, 0, 3.5f});
    Robot player(SavedGame().OwnedCar("Honrda Viciv", spot + Vec3(4, 0, -4)).At(spot));
    player.Press("upgrade office");
    EXPECT_TRUE(player.Reads("computer on its desk"));
    player.GetInto("Honrda Viciv");
    player.Press("upgrade office");
    EXPECT_TRUE(player.Reads("Get out of the car"));
    // The player is still in the car here, so the lessons must be named even though the car would
    // be a reason too.
    AdsManager::isTutorialEnd() = false;
    Computer::OpenUpgradeOffice();
    EXPECT_TRUE(player.Reads("first day's lessons"));
}

TEST(PanelOpener, ShowsOnePageAndIgnoresIdsItHasNoPageFor) {
    Rig rig;
    // The panels are filled inside the callback, and home shows as soon as AddChild returns, so
    // the opener has to see them before it first opens a page.
    Node& screen = rig.Root().AddChild("screen", [](Node& node) {
        auto& opener = node.Add<PanelOpener>();
        for (const char* name : {"home", "list", "form"}) {
            Node& page = node.AddChild(name);
            page.SetActive(false);
            opener.panels.emplace_back(page);
        }
        opener.panels[2] = nullptr;  // A page that has gone.
    });
    PanelOpener& opener = *screen.Get<PanelOpener>();
    // Joins the names of all pages that are on, so two at once would read as "homelist" and match
    // no case.
    const auto shown = [&] {
        std::string names;
        for (const Node* page : screen.Children())
            if (page->IsActiveSelf()) names += page->name;
        return names;
    };
    EXPECT_EQ(shown(), "home");
    EXPECT_EQ(opener.lastID, 0);

    // The rows run in order on one opener. Id 1 sets lastID to 1; 2, 5 and -1 then hide every page
    // but leave lastID at 1, and 0 brings home back.
    const struct {
        int id;
        const char* shows;
        int lastID;
    } cases[] = {{1, "list", 1}, {2, "", 1}, {5, "", 1}, {-1, "", 1}, {0, "home", 0}};
    for (const auto& [id, shows, lastID] : cases) {
        opener.OpenPanel(id);
        EXPECT_EQ(shown(), shows) << id;
        EXPECT_EQ(opener.lastID, lastID) << id;
    }

    opener.OpenPanel(1);
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_EQ(shown(), "home");
    EXPECT_EQ(opener.lastID, 0);
}

}  // namespace forecourt
