/*
 * Builds the widget tree of the repair panel and hands its elements to fields of RepairPanel
 * through Bind. From then on the panel fills in texts and bars and shows or hides blocks through
 * those fields. The part rows, the progress block, the hints and the screen itself start hidden.
 * Presses travel the other way, as handlers that call the panel by reference, so it has to outlive
 * the widgets.
 */
#include "content/screens/RepairScreen.h"

#include "content/screens/CarScreens.h"
#include "content/screens/Hud.h"
#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "game/cars/CarDamagePanel.h"
#include "game/cars/CarPart.h"
#include "game/office/RepairPanel.h"

namespace forecourt {
namespace {

// One width for every row, so the bars line up however long the part's name is.
constexpr float partBarWidth = 200;

Widget PartSlot(RepairPanel::PartSlot& slot) {
    return Row({Glyph("build", theme::quiet), BodyText().Width(0).Grow().Lines(2, theme::readableSize).Bind(slot.name),
                Bar(theme::good).Width(partBarWidth).Bind(slot.fill)})
        .Gap(12)
        .AlignChildren(Align::Centre)
        .Hidden()
        .Bind(slot.slot);
}

Widget Parts(RepairPanel& panel) {
    Widgets rows;
    // Sized before any row is made, because each row binds to fields inside the vector's elements;
    // growing it later could move them away from the references already given out.
    panel.partSlots.resize(carPartCount - 1);
    // The index only makes the names, which run from "part 0" to "part " followed by carPartCount
    // - 2.
    for (int index = 0; RepairPanel::PartSlot & slot : panel.partSlots)
        rows.push_back(PartSlot(slot).Named("part " + std::to_string(index++)));
    return ScrollList(std::move(rows));
}

// The whole block is bound as totalRepairButton, so its caption, text and bar come and go
// together.
Widget Progress(RepairPanel& panel) {
    return Well({Row({QuietText("ui_repair_progress").Grow(),
                      Heading().Tinted(theme::good).Named("repair progress").Bind(panel.totalRepairText)})
                     .AlignChildren(Align::Centre),
                 Bar(theme::good).Bind(panel.totalRepairBar)})
        .Hidden()
        .Bind(panel.totalRepairButton);
}

// Takes a list and not a single Ref, so that both locked hints can share one field of the panel.
Widget Hint(const char* key, std::vector<Ref<Element>>& slots) {
    return Row({Glyph("lock", theme::quiet), QuietText(key).Width(0).Grow()}).Gap(10).Hidden().Bind(slots);
}

Widget Choices(RepairPanel& panel) {
    return ButtonRow(
        {VideoButton("ui_repair_free", [&] { panel.WatchVideo_Repair(); })
             .Named("repair video")
             .Holding({QuietText().Tinted(theme::text).OneLine(theme::smallSize).Bind(panel.rc_repairPriceText)})
             .Bind(panel.watchVideoToRepairBtn),
         PrimaryButton("ui_repair_pay", [&] { panel.Click_Repair(); })
             .Named("repair")
             .Holding({Heading().Tinted(theme::ink).OneLine(theme::smallSize).Bind(panel.repairPriceText)})
             .Bind(panel.repairButton)});
}

}  // namespace

Widget RepairScreen(RepairPanel& panel) {
    // Makes room for the two hints below; reserve leaves the size as it was, so no empty entries
    // are added.
    panel.informationSlots.reserve(2);
    return Stack({SidePanel(anchor::rightSide,
                            {
                                TitleBar("ui_repair_title", [&] { panel.Back(); }),
                                SmallDamageMap(panel.carDamagePanel, .5f, 290),
                                Caption("ui_repair_parts"),
                                Parts(panel),
                                Progress(panel),
                                Hint("ui_repair_speed_locked", panel.informationSlots),
                                Hint("ui_repair_price_locked", panel.informationSlots),
                                Choices(panel),
                            }),
                  Row({CashPill()}).At(anchor::top).Margin(theme::margin)})
        .Named("repair panel")
        .At(anchor::whole)
        .OnCancel(PadGoesBack)
        .Hidden();
}

}  // namespace forecourt
