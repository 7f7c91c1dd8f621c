/*
 * Sets up two switched-off virtual cameras beside the office parts, mounts the edit screen under
 * the UI node and ties them all to the OfficeUpgradeManager found in the tree. The state manager
 * is added first, because the screen's declaration fills in its sidebar control and passes it on.
 * While mounting, that declaration hands the sidebar both cameras and the plot marks, and gives
 * its node a part picker and controls. Only then are the camera, the editor and the buttons handed
 * back to the upgrade manager.
 */
#include "content/scenes/OfficeEditing.h"

#include <fmt/core.h>

#include "content/places/BuildingPlots.h"
#include "content/screens/OfficeEditScreen.h"
#include "engine/canvas/Button.h"
#include "engine/input/Input.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "game/office/BuildingMenu.h"
#include "game/office/HorizontalBuildingMenu.h"
#include "game/office/OfficeEditCamera.h"
#include "game/office/OfficeEditControls.h"
#include "game/office/OfficeStateManager.h"
#include "game/office/OfficeUISidebarControl.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/player/FlyCam.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

/// Over whatever the town's cameras show, and below a panel that the game opens over the editor.
constexpr int editCameraPriority = 30;
constexpr float editFieldOfView = 55;
constexpr int levels = static_cast<int>(officePlots.size());

/// The land of an office level, in office space, at the height of the ground.
Bounds Plot(int level) {
    // The plots are flat pairs, so their y becomes z here: a corner (4, 9) turns into (4, 0, 9).
    const auto& [from, to] = officePlots[static_cast<std::size_t>(level)];
    return {{from.x, 0, from.y}, {to.x, 0, to.y}};
}

/// Flies by edit mode's own actions, whose keys the part picker leaves free, and turns while the right button is
/// held, for the left one sets parts down.
FlyCam& EditCamera(Node& officeSpace) {
    Node& eye = officeSpace.AddChild("office edit camera");
    auto& lens = eye.Add<VirtualCamera>();
    lens.priority = editCameraPriority;
    lens.fieldOfView = editFieldOfView;
    auto& fly = eye.Add<FlyCam>();
    fly.TurnButton = std::string(Input::rightButton);
    fly.XAxisSensitivity = fly.YAxisSensitivity = 20;
    fly.AccelerationMod = .03f;
    fly.DecelerationMod = .03f;
    fly.MaximumMovementSpeed = .3f;
    auto& bounds = eye.Add<OfficeEditCamera>();
    bounds.flyCam = fly;
    // Pushed in level order, so a plot's index is its level counted from 0.
    for (int level = 0; level < levels; ++level) bounds.plots.push_back(Plot(level));
    eye.SetActive(false);
    return fly;
}

/// High over the largest plot, looking down on every level's land at once.
Node& PlotsCamera(Node& officeSpace) {
    const Bounds all = Plot(levels - 1);
    // The eye stands back along z by three quarters of the plot's depth, 15 for a plot 20 deep,
    // and the half turn faces it back over the land.
    const Vec3 over = all.Centre() + Vec3(0, 42, all.Size().z * .75f);
    Node& eye = officeSpace.AddChild("office plots camera", over, 180);
    eye.SetLocalEuler({58, 180, 0});
    auto& lens = eye.Add<VirtualCamera>();
    lens.priority = editCameraPriority;
    lens.fieldOfView = editFieldOfView;
    eye.SetActive(false);
    return eye;
}

// Marks are named from 1 but stored from 0, so "upgrade area 1" lands at index 0. A name that is
// not found still takes its place, which keeps later levels at their own index.
void FindPlotMarks(const Node& root, OfficeUISidebarControl& sidebar) {
    for (int level = 1; level <= levels; ++level) {
        sidebar.upgradeAreas.emplace_back(root.Find(fmt::format("upgrade area {}", level)));
        sidebar.currentUpgradeAreas.emplace_back(root.Find(fmt::format("current upgrade area {}", level)));
    }
}

}  // namespace

void AddOfficeEditing(Node& root, UI_Manager& ui) {
    auto* manager = root.GetInChildren<OfficeUpgradeManager>();
    BuildingMenu* menu =
        manager && manager->buildingMenu ? manager->buildingMenu.Get() : root.GetInChildren<BuildingMenu>();
    // Leaves before anything is added, so a tree without a manager, office parts or menu stays as
    // it was.
    if (!manager || !manager->officeParts || !menu) return;
    Node& officeSpace = *manager->officeParts->Parent();
    FlyCam& fly = EditCamera(officeSpace);
    Node& plotsView = PlotsCamera(officeSpace);

    auto& state = manager->GetNode().Add<OfficeStateManager>();
    state.placer = manager->placer;
    state.upgradeManager = *manager;

    // Captures this function's locals by reference, so it must not be run after AddOfficeEditing
    // returns.
    const auto declare = [&](OfficeUISidebarControl& sidebar) -> Widget {
        sidebar.editCam = fly.GetNode();
        sidebar.upgradeAreaCam = plotsView;
        // Has to search the whole tree, so it comes before the inner "root", which from the next
        // line on means the sidebar's own node.
        FindPlotMarks(root, sidebar);
        Node& root = sidebar.GetNode();
        auto& picker = root.Add<HorizontalBuildingMenu>();
        picker.menu = *menu;
        auto& controls = root.Add<OfficeEditControls>();
        controls.placer = manager->placer;
        controls.upgradeManager = *manager;
        state.sidebarControl = sidebar;
        return OfficeEditScreen({*manager, state, sidebar, *menu, picker, controls, fly});
    };
    Element& editor = Mount(ui.GetNode(), Widget::RuledBy<OfficeUISidebarControl>(std::function(declare)));

    manager->officeEdit = fly.GetNode();
    manager->officeEditorUi = editor.GetNode();
    manager->officeUISidebarControl = *editor.GetNode().Get<OfficeUISidebarControl>();
    // Read after the mount, since the screen is given the state and nothing earlier here sets its
    // buttons.
    manager->editButton = state.editModeButton;
    manager->destroyButton = state.destroyModeButton;
}

}  // namespace forecourt
