/*
 * Wires the office's edit mode together by hand on a canvas rig and checks how its parts follow
 * one another. The placer holds the current build mode, and the state manager answers a change by
 * showing or hiding the shop, the mode buttons and the player controls. The sidebar shows one
 * panel at a time with its camera and tabs, and the level buttons spend cash to raise the office's
 * upgrade level. The last tests put a part picker on the same placer and registry. Cash and
 * preferences are reached through static calls, so the constructor sets them before it builds the
 * office.
 */
#include <optional>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/input/Actions.h"
#include "engine/system/Preferences.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/monetization/AdsManager.h"
#include "game/office/AreaUpgradeButton.h"
#include "game/office/BuildingMenu.h"
#include "game/office/HorizontalBuildingMenu.h"
#include "game/office/OfficeStateManager.h"
#include "game/office/OfficeUISidebarControl.h"
#include "game/office/OfficeUpgradeManager.h"
#include "kits/building/PartRegistry.h"
#include "support/CanvasRig.h"
#include "support/Hands.h"

namespace forecourt {
namespace {

// Sets the number of previews, markings and buttons alike, so an id below it is an index into each
// of those lists.
constexpr int levels = 3;

/// The edit-mode manager with a placer over three kinds of part, the state manager and the sidebar, wired to bare
/// nodes and to buttons on the canvas: the sidebar's tabs, the two mode buttons and the three level buttons.
class EditInterface : public CanvasRig {
protected:
    EditInterface() {
        Root().AddChild("ads").Add<AdsManager>();
        CashManager::InitCash(0);
        for (int id = 1; id < levels; ++id) Preferences::SetInt(AreaUpgradeButton::UnlockKey(id), 1);
        Root().AddChild("office", [this](Node& office) { Build(office); });
    }

    void Build(Node& office) {
        auto& registry = office.Add<PartRegistry>();
        registry.parent = office;
        // The builders are empty, because the tests ask only which kind is selected. The order
        // counts: the picker's index 0 is the wall and 2 the stairs.
        for (const char* name : {"wall", "window", "stairs"})
            registry.kinds.push_back({.identifier = name, .name = name, .build = [](Node&) {}});
        placer = office.Add<BuildingPlacer>();
        manager = office.Add<OfficeUpgradeManager>();
        manager->placer = *placer;
        state = office.Add<OfficeStateManager>();
        state->placer = *placer;
        state->upgradeManager = *manager;

        auto& bar = office.AddChild("sidebar").Add<OfficeUISidebarControl>();
        // Has to be set before the mount at the end, because the level buttons reach the sidebar
        // through this field.
        sidebar = bar;
        manager->officeUISidebarControl = bar;
        state->sidebarControl = bar;
        // Each of these fields gets a node of its own, so that one can be switched without
        // another; they can share a name, as none is looked up by it.
        for (Ref<Node>* node : {&state->sideBarButtons, &state->scrollView, &state->categoryContainer,
                                &state->editModeButtons, &state->PlayerControls, &bar.signCam, &bar.editCam,
                                &bar.upgradeAreaCam, &bar.editPanel, &bar.officeSignPanel, &bar.upgradeAreaPanel})
            *node = office.AddChild("part of the editor");
        for (int level = 0; level < levels; ++level) {
            bar.upgradeAreas.emplace_back(office.AddChild("level preview"));
            bar.currentUpgradeAreas.emplace_back(office.AddChild("level marking"));
        }

        Widgets buttons;
        const auto button = [&buttons](std::string name, Ref<Button>& bound) {
            buttons.push_back(Clickable({Text(Literal(name))}).Named(name).Size(200, 80).Bind(bound));
        };
        button("edit mode", state->editModeButton);
        button("destroy mode", state->destroyModeButton);
        button("edit tab", bar.editPanelButton);
        button("sign tab", bar.officeSignPanelButton);
        button("plots tab", bar.upgradeAreaPanelButton);
        for (int id = 0; id < levels; ++id)
            buttons.push_back(
                Widget::RuledBy<AreaUpgradeButton>(std::function([this, id](AreaUpgradeButton& level) -> Widget {
                    // The id and the sidebar are set here, before the button that goes with them
                    // is returned. Adding the levels to the list in the order 0, 1, 2 is what lets
                    // Level(id) use the id as an index.
                    level.id = id;
                    level.sideBar = sidebar;
                    sidebar->upgradeAreaButtons.emplace_back(level);
                    return Clickable({Text().Bind(level.priceText)})
                        .Named(fmt::format("level {}", id + 1))
                        .Size(300, 80)
                        .Bind(level.m_button);
                })));
        Mount(canvas, Column(std::move(buttons)).Gap(20));
    }

    AreaUpgradeButton& Level(int id) { return *sidebar->upgradeAreaButtons[id]; }
    static bool Shows(const Ref<Node>& node) { return node->IsActiveSelf(); }
    std::vector<bool> Shown(const std::vector<Ref<Node>>& nodes) const {
        std::vector<bool> shown;
        for (const Ref<Node>& node : nodes) shown.push_back(node->IsActiveSelf());
        return shown;
    }

    Ref<BuildingPlacer> placer;
    Ref<OfficeUpgradeManager> manager;
    Ref<OfficeStateManager> state;
    Ref<OfficeUISidebarControl> sidebar;
};

TEST_F(EditInterface, PanelsFollowEachModeOfThePlacer) {
    // What is unset is left as it was: the buttons both off and the controls in their own state beforehand.
    const struct {
        BuildMode before, mode;
        bool shop, modeButtons;
        std::optional<bool> editButton, destroyButton, controls;
    } cases[] = {
        {BuildMode::EDIT, BuildMode::NONE, true, true, true, true, false},
        {BuildMode::NONE, BuildMode::PLACE, false, false, {}, {}, {}},
        {BuildMode::EDIT, BuildMode::PLACE, false, true, {}, {}, true},
        {BuildMode::NONE, BuildMode::DESTROY, false, true, true, false, true},
        {BuildMode::NONE, BuildMode::EDIT, false, true, false, true, true},
    };
    Frame();
    for (const auto& [before, mode, shop, modeButtons, editButton, destroyButton, controls] : cases) {
        // Run with the controls off and then on: a row that sets them must give the same result
        // both times, and a row that leaves them alone must give back what was there.
        for (const bool controlsBefore : {false, true}) {
            placer->ChangeMode(before);
            // Reset after the first change of mode, which moves these same buttons, so that
            // whatever is seen below comes from the second change alone.
            state->editModeButton->SetInteractable(false);
            state->destroyModeButton->SetInteractable(false);
            state->PlayerControls->SetActive(controlsBefore);
            placer->ChangeMode(mode);
            const auto where = ::testing::Message() << static_cast<int>(mode) << " after " << static_cast<int>(before);
            for (const Ref<Node>* part : {&state->sideBarButtons, &state->scrollView, &state->categoryContainer})
                EXPECT_EQ(Shows(*part), shop) << where;
            EXPECT_EQ(Shows(state->editModeButtons), modeButtons) << where;
            EXPECT_EQ(state->editModeButton->IsInteractable(), editButton.value_or(false)) << where;
            EXPECT_EQ(state->destroyModeButton->IsInteractable(), destroyButton.value_or(false)) << where;
            EXPECT_EQ(Shows(state->PlayerControls), controls.value_or(controlsBefore)) << where;
        }
    }
}

TEST_F(EditInterface, LeftControlRemovesWhileHeldOnlyWhenEditingOrRemoving) {
    // Letting go after a removal leads to EDIT, even when DESTROY was already on before the key
    // went down. PLACE and NONE are untouched, and so is EDIT when isEditMode is false.
    const struct {
        bool isEditMode;
        BuildMode mode, held, released;
    } cases[] = {
        {true, BuildMode::EDIT, BuildMode::DESTROY, BuildMode::EDIT},
        {true, BuildMode::DESTROY, BuildMode::DESTROY, BuildMode::EDIT},
        {true, BuildMode::PLACE, BuildMode::PLACE, BuildMode::PLACE},
        {true, BuildMode::NONE, BuildMode::NONE, BuildMode::NONE},
        {false, BuildMode::EDIT, BuildMode::EDIT, BuildMode::EDIT},
    };
    Actions::SwitchMap("OfficeEdit");
    for (const char* control : {"<Keyboard>/leftCtrl", "<Gamepad>/dpad/down"})
        for (const auto& [isEditMode, mode, held, released] : cases) {
            manager->isEditMode = isEditMode;
            placer->ChangeMode(mode);
            Set(control, 1);
            EXPECT_EQ(placer->CurrentMode(), held)
                << control << static_cast<int>(mode) << (isEditMode ? "" : " outside");
            Set(control, 0);
            EXPECT_EQ(placer->CurrentMode(), released)
                << control << static_cast<int>(mode) << (isEditMode ? "" : " out");
        }
}

TEST_F(EditInterface, EscapeGoesBackToBuildingThenPutsDownThenLeaves) {
    Frame();
    manager->EnableOfficeEditState();
    ASSERT_TRUE(manager->isEditMode);

    sidebar->OpenOfficeSignPanel();
    // Switched on by hand, so that finding them off afterwards shows that the escape did it.
    state->PlayerControls->SetActive(true);
    EventManager::OfficeEvents().OnEscapeInBuildMode();
    EXPECT_EQ(sidebar->currentPanel, OfficeUISidebarControl::editPanelName);
    EXPECT_TRUE(Shows(sidebar->editPanel));
    EXPECT_FALSE(Shows(sidebar->officeSignPanel));
    EXPECT_TRUE(manager->isEditMode) << "the sign panel goes back to building, not out of edit mode";
    EXPECT_FALSE(Shows(state->PlayerControls));

    // The escape ends in NONE and not in the EDIT that came before, and edit mode itself stays on.
    placer->ChangeMode(BuildMode::EDIT);
    placer->ChangeMode(BuildMode::DESTROY);
    state->PlayerControls->SetActive(true);
    EventManager::OfficeEvents().OnEscapeInBuildMode();
    EXPECT_EQ(placer->CurrentMode(), BuildMode::NONE);
    EXPECT_TRUE(manager->isEditMode);
    EXPECT_FALSE(Shows(state->PlayerControls));

    // With NONE as the mode before it, EDIT is a state from which the escape leaves, where the
    // press from DESTROY above only went to NONE.
    placer->ChangeMode(BuildMode::EDIT);
    ASSERT_EQ(placer->PreviousMode(), BuildMode::NONE);
    EventManager::OfficeEvents().OnEscapeInBuildMode();
    EXPECT_FALSE(manager->isEditMode);
}

TEST_F(EditInterface, EachSidebarPanelComesWithItsCameraAndTheOtherTabs) {
    // Any level preview, any marking; the sign, edit and plots cameras; the three panels; their three tabs.
    using Seen = std::array<bool, 11>;
    const auto seen = [this] {
        const auto any = [](const std::vector<bool>& shown) { return std::ranges::count(shown, true) > 0; };
        OfficeUISidebarControl& bar = *sidebar;
        return Seen{any(Shown(bar.upgradeAreas)),
                    any(Shown(bar.currentUpgradeAreas)),
                    Shows(bar.signCam),
                    Shows(bar.editCam),
                    Shows(bar.upgradeAreaCam),
                    Shows(bar.editPanel),
                    Shows(bar.officeSignPanel),
                    Shows(bar.upgradeAreaPanel),
                    bar.editPanelButton->IsInteractable(),
                    bar.officeSignPanelButton->IsInteractable(),
                    bar.upgradeAreaPanelButton->IsInteractable()};
    };
    // The last three flags are the tabs. An open panel has its own tab off and the other two on,
    // as in the first row's false, true, true, while closing everything turns all three off yet
    // names EditPanel as current.
    const struct {
        void (OfficeUISidebarControl::*open)();
        std::string_view panel;
        Seen expected;
    } cases[] = {
        {&OfficeUISidebarControl::OpenEditPanel,
         "EditPanel",
         {false, true, false, true, false, true, false, false, false, true, true}},
        {&OfficeUISidebarControl::OpenOfficeSignPanel,
         "SignPanel",
         {false, false, true, false, false, false, true, false, true, false, true}},
        {&OfficeUISidebarControl::OpenUpgradeAreaPanel,
         "UpgradeAreaPanel",
         {true, true, false, false, true, false, false, true, true, true, false}},
        {&OfficeUISidebarControl::CloseAllPanels,
         "EditPanel",
         {false, false, false, false, false, false, false, false, false, false, false}},
    };
    for (const auto& [open, panel, expected] : cases) {
        // A name that no panel has, so that a match below means the call wrote it.
        sidebar->currentPanel = "none";
        // Preview 2 is on before each row, so the leading false in the other three rows shows that
        // those calls switch it off.
        sidebar->upgradeAreas[2]->SetActive(true);  // the plots panel leaves a preview as it is
        (sidebar.Get()->*open)();
        EXPECT_EQ(sidebar->currentPanel, panel);
        EXPECT_EQ(seen(), expected) << panel;
    }
}

TEST_F(EditInterface, OnlyTheLevelsAboveTheOfficesOwnCanBeBought) {
    const struct {
        int level;
        std::array<bool, levels> open;
    } cases[] = {{0, {false, true, true}}, {1, {false, false, true}}, {2, {false, false, false}}};
    Frame();
    for (const auto& [level, open] : cases) {
        // Set directly and without paying, so InitUpgradeButtons has to be called to bring the
        // buttons into line.
        manager->upgradeLevel = level;
        sidebar->InitUpgradeButtons();
        for (int id = 0; id < levels; ++id) {
            EXPECT_EQ(Level(id).m_button->IsInteractable(), open[id]) << "level " << level << ", button " << id;
            // The price goes away with the sale, so a closed level shows no figure.
            EXPECT_EQ(Level(id).priceText->GetNode().IsActiveSelf(), open[id]) << "level " << level;
        }
    }
    manager->upgradeLevel = 7;
    sidebar->InitUpgradeButtons();
    EXPECT_FALSE(Level(2).m_button->IsInteractable()) << "an unknown level changes nothing";
}

TEST_F(EditInterface, TheThirdLevelIsBoughtStraightFromTheFirst) {
    // Declared before the subscription that writes to it, so it is also destroyed after it.
    std::vector<std::string> events;
    const Subscription hearing = AdsManager::EventSent().Subscribe([&](auto event) { events.emplace_back(event); });
    CashManager::InitCash(1'200'000);
    // The fixture gives the buttons their ids but no prices; they have filled those in by the end
    // of this run.
    Run(.1f);
    EXPECT_EQ(Level(1).price, 500'000);
    EXPECT_EQ(Level(2).price, 1'000'000);

    // Only the chosen level is charged: 1,200,000 less 1,000,000 leaves 200,000, and the 500,000
    // of the level skipped is not asked for. Id 2 is shown and reported as level 3.
    Click("level 3");
    EXPECT_EQ(manager->UpgradeLevel(), 2);
    EXPECT_EQ(CashManager::cash()->cash, 200'000);
    for (int id = 0; id < levels; ++id) EXPECT_FALSE(Level(id).m_button->IsInteractable()) << id;
    EXPECT_EQ(std::ranges::count(events, "officeEdit_upgrade_3"), 1);
}

TEST_F(EditInterface, ALevelThatCannotBePaidForChangesNothing) {
    // One short of the 500,000 that level 2 costs.
    CashManager::InitCash(499'999);
    Run(.1f);
    Click("level 2");
    EXPECT_EQ(manager->UpgradeLevel(), 0);
    EXPECT_EQ(CashManager::cash()->cash, 499'999);
    EXPECT_TRUE(Level(1).m_button->IsInteractable());
}

TEST_F(EditInterface, HoveringShowsTheLandOfALevelForSaleAndNothingOverAClosedOne) {
    Run(.1f);
    PointAt(RectOf("level 2").Centre());
    EXPECT_EQ(Shown(sidebar->upgradeAreas), (std::vector{false, true, false}));
    // Level 1 is what the office already has, so its button is closed; moving here also takes away
    // the preview of level 2.
    PointAt(RectOf("level 1").Centre());
    EXPECT_EQ(Shown(sidebar->upgradeAreas), (std::vector{false, false, false}));
}

TEST_F(EditInterface, ALevelWithAnotherIdKeepsItsPriceAndSendsNoEvent) {
    std::vector<std::string> events;
    const Subscription hearing = AdsManager::EventSent().Subscribe([&](auto event) { events.emplace_back(event); });
    // Enough for the price of 1,234, so lack of cash cannot be the reason that no event is sent.
    CashManager::InitCash(5'000);
    Node& node = Root().AddChild("odd level", [](Node& holder) {
        auto& level = holder.Add<AreaUpgradeButton>();
        level.id = 4;
        level.price = 1'234;
    });
    AreaUpgradeButton& level = *node.Get<AreaUpgradeButton>();
    Frame();
    EXPECT_EQ(level.price, 1'234);
    level.BuyArea();
    level.GiveReward();
    // The message after << is evaluated only if the check fails, when there is a first event to
    // read.
    EXPECT_TRUE(events.empty()) << events.front();
}

TEST_F(EditInterface, ThePickerTakesUpAPartAndStepsRoundTheKindsWithQAndEOrThePad) {
    auto& picker = Root().AddChild("picker").Add<HorizontalBuildingMenu>();
    // Selected parts are compared by address, so this must be the registry's own list and it must
    // not grow during the test.
    const std::vector<PartKind>& kinds = PartRegistry::Instance()->kinds;
    Actions::SwitchMap("OfficeEdit");
    Frame();
    Key("b");
    EXPECT_EQ(placer->CurrentMode(), BuildMode::PLACE);
    EXPECT_EQ(placer->Selected(), &kinds[0]);

    // The steps add up, starting from index 0: Q wraps back to 2 and then goes to 1, E returns to
    // 2, the pad's right wraps to 0 and its left to 2.
    const struct {
        const char* key;
        int index;
    } steps[] = {{"<Keyboard>/q", 2},
                 {"<Keyboard>/q", 1},
                 {"<Keyboard>/e", 2},
                 {"<Gamepad>/dpad/right", 0},
                 {"<Gamepad>/dpad/left", 2}};
    for (const auto& [key, index] : steps) {
        Tap(key);
        EXPECT_EQ(picker.m_Index, index) << key;
        EXPECT_EQ(placer->Selected(), &kinds[index]) << key;
        // Adding 2 is one step back without going below zero: at index 0 the previous is 2 and the
        // next 1.
        EXPECT_EQ(picker.m_PreviousBuildingSlot.part, &kinds[(index + 2) % 3]);
        EXPECT_EQ(picker.m_NextBuildingSlot.part, &kinds[(index + 1) % 3]);
    }

    placer->ChangeMode(BuildMode::NONE);
    Key("q");
    EXPECT_EQ(picker.m_Index, 2) << "Q and E step only while a part is in hand";
}

TEST_F(EditInterface, ThePickerLeavesOutWhatWaitsForItsVideo) {
    auto& menu = Root().AddChild("shop").Add<BuildingMenu>();
    // Windows and Doors stay empty but hold their places, which makes Supports category 3, the
    // index that the reward below uses.
    menu.categories = {{"Walls", {{"wall"}, {"window"}}}, {"Windows"}, {"Doors"}, {"Supports", {{"stairs"}}}};
    auto& picker = Root().AddChild("picker").Add<HorizontalBuildingMenu>();
    // Given a menu, the picker offers only what that menu has open; without one, as in the test
    // before, it steps through all three kinds.
    picker.menu = menu;
    const auto offered = [&] {
        std::vector<std::string> names;
        for (const PartKind* kind : picker.Offered()) names.push_back(kind->identifier);
        return names;
    };
    EXPECT_EQ(offered(), (std::vector<std::string>{"wall", "window"}));
    menu.GiveReward(3, 0);
    EXPECT_EQ(offered(), (std::vector<std::string>{"wall", "window", "stairs"}));
}

}  // namespace
}  // namespace forecourt
