/*
 * Builds the list of floors and the round button that folds it out. The button asks the manager to
 * toggle, and the manager holds the list, the button and both of its icons. Clicks on a floor, on
 * hide-all and on show-all take one path, through ClickFloor to the OfficeFloorCheck.
 */
#include "content/screens/FloorButtons.h"

#include <fmt/core.h>

#include "content/screens/Theme.h"
#include "engine/canvas/Symbol.h"
#include "game/office/FloorButton.h"
#include "game/office/FloorsButtonManager.h"
#include "game/office/OfficeFloorCheck.h"

namespace forecourt {
namespace {

using namespace theme;

constexpr float columnWidth = 250;

// Takes a floor's number or one of the marks hideAll and showAll. Without an OfficeFloorCheck the
// click does nothing.
void ClickFloor(int floor) {
    if (OfficeFloorCheck* floors = OfficeFloorCheck::Instance()) floors->OnFloorButtonClicked(floor);
}

Widget FloorRow(FloorsButtonManager& manager, int floor) {
    return ListButton({Glyph("visibility"), Text(Verbatim(std::to_string(floor))).Grow()},
                      [floor] { ClickFloor(floor); })
        .Named(fmt::format("floor {}", floor))
        .With<Node>([&manager, floor](Node& button) {
            auto& eye = button.Add<FloorButton>();
            eye.eyeImage = button.GetInChildren<Symbol>();
            // The list is indexed by floor and grows only when it is too short. The size is
            // checked first because resizing for a lower floor would cut off the higher ones:
            // floor 0 alone would leave a single entry.
            if (manager.floorButtons.size() <= static_cast<std::size_t>(floor)) manager.floorButtons.resize(floor + 1);
            manager.floorButtons[floor] = eye;
        });
}

// Both icons share one place, and the one for the closed state shows first, in step with the list,
// which also starts hidden.
Widget Fold(FloorsButtonManager& manager) {
    return Clickable({Stack({Icon("chevron_right", iconSize + 4).Tinted(text).Hidden().Bind(manager.openedArrow),
                             Icon("layers", iconSize + 4).Tinted(text).Bind(manager.closedArrow)})},
                     [&manager] { manager.Toggle(); })
        .Named("floors")
        .Size(buttonHeight)
        .Background(panel)
        .Rounded(fullyRound)
        .Shadowed()
        .AlignSelf(Align::End)
        .Hidden()
        .Bind(manager.panel);
}

}  // namespace

Widget FloorButtonsScreen(FloorsButtonManager& manager) {
    Widgets floors;
    // The highest floor at the top, as they stand.
    for (int floor = OfficeFloorCheck::highestFloor; floor >= 0; --floor) floors.push_back(FloorRow(manager, floor));
    const Widget content =
        GlassPanel(
            {Caption("office_floors"), Column(std::move(floors)).Gap(gap / 2),
             SecondaryButton("visibility_off", "office_floors_hideAll", [] { ClickFloor(OfficeFloorCheck::hideAll); })
                 .Named("hide all floors"),
             SecondaryButton("visibility", "office_floors_showAll", [] { ClickFloor(OfficeFloorCheck::showAll); })
                 .Named("show all floors")})
            .Width(columnWidth + 2 * padding)
            .Hidden()
            .Bind(manager.content);
    return Column({Fold(manager), content})
        .Named("floor buttons")
        .Gap(gap)
        .At(anchor::right)
        .Margin(margin)
        .Navigable();
}

}  // namespace forecourt
