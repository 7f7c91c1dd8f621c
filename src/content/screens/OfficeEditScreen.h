#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class BuildingMenu;
class FlyCam;
class HorizontalBuildingMenu;
class OfficeEditControls;
class OfficeStateManager;
class OfficeUISidebarControl;
class OfficeUpgradeManager;

/// The rules that the editor's widgets work and fill.
struct OfficeEditor {
    OfficeUpgradeManager& manager;
    OfficeStateManager& state;
    OfficeUISidebarControl& sidebar;
    BuildingMenu& menu;
    HorizontalBuildingMenu& picker;
    OfficeEditControls& controls;
    FlyCam& flyCam;
};

/// Office edit mode over the flying view: the sidebar with the part shop, the sign and the plots at the left, the
/// controls for a part in hand at the right, and the part picker and the keys along the bottom.
Widget OfficeEditScreen(const OfficeEditor& editor);

}  // namespace forecourt
