/*
 * Lays out the car wash's two interfaces: a modal side panel for the bay, and an overlay for
 * washing by hand. Small helpers build the sections and bind the changing elements to fields of
 * WashPanel or HandCleaner, which can then reach them without searching the tree. Presses travel
 * the other way, through handlers that hold those objects by reference, so the objects must
 * outlive the widgets.
 */
#include "content/screens/WashScreen.h"

#include "content/screens/Hud.h"
#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "content/screens/TouchControls.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "game/office/WashPanel.h"
#include "game/player/HandCleaner.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

// Binds the row into a list rather than a single field, so the hints are told apart by their place
// in it.
Widget Hint(const char* key, std::vector<Ref<Element>>& slots) {
    return Row({Glyph("lock", theme::quiet), QuietText(key).Width(0).Grow()}).Gap(10).Hidden().Bind(slots);
}

/// How dirty the car comes in.
Widget Dirt(WashPanel& panel) {
    return Column({
                      Well({
                               Row({Glyph("water_drop", theme::bad), BodyText("ui_wash_dirt").Grow(),
                                    Heading().Named("car dirt").Bind(panel.dirtText)})
                                   .Gap(12),
                               Bar(theme::bad).Height(14).Bind(panel.dirtBar),
                           })
                          .Gap(12),
                      QuietText("ui_wash_about"),
                  })
        .Gap(theme::gap)
        .Bind(panel.carisDirty);
}

/// How far the brushes have come.
Widget Progress(WashPanel& panel) {
    // The well and the line under it have separate bindings, so either can be hidden without the
    // other.
    return Column({
                      Well({
                               Row({Spinner(), BodyText("ui_wash_running").Grow(),
                                    Heading().Tinted(theme::good).Named("wash progress").Bind(panel.totalWashText)})
                                   .Gap(12),
                               Bar(theme::good).Height(14).Bind(panel.bar),
                           })
                          .Gap(12)
                          .Bind(panel.totalRepairButton),
                      QuietText("ui_wash_leave").Bind(panel.carClearing),
                  })
        .Gap(theme::gap);
}

// The row's binding covers both ways to pay, while the pay button has one more of its own.
Widget Payment(WashPanel& panel) {
    return ButtonRow(
               {
                   VideoButton("ui_wash_video", [&] { panel.WatchVideo_Wash(); })
                       .Named("wash video")
                       .Holding({QuietText().Tinted(theme::text).Bind(panel.rc_WashPriceText)}),
                   PrimaryButton("local_car_wash", "ui_wash_pay", [&] { panel.ClickWash(); })
                       .Named("wash")
                       .Holding({Heading().Tinted(theme::ink).OneLine(theme::smallSize).Bind(panel.washPriceText)})
                       .Bind(panel.repairButton),
               })
        .Bind(panel.rcButtons);
}

// Turns holding into a number for the tool: 1 while pressed, 0 on release.
Widget Button(const char* icon, const char* name, HandCleaner& tool) {
    return HandItemButton(icon)
        .Named(name)
        .Background(theme::video)
        .OnHold([&tool](bool held) { tool.ButtonValue(held ? 1 : 0); })
        .Hidden();
}

}  // namespace

Widget WashScreen(WashPanel& panel) {
    // Two hints are bound into this list below. Making room first keeps the second from
    // reallocating the vector and moving the entry of the first; a third hint needs a larger
    // number. The hints are made in the order written, speed before price.
    panel.informationSlots.reserve(2);
    return Stack({SidePanel(anchor::rightSide,
                            {
                                TitleBar("ui_wash_title", [&] { panel.Back(); }),
                                Dirt(panel),
                                Progress(panel),
                                Hint("ui_wash_speed_locked", panel.informationSlots),
                                Hint("ui_wash_price_locked", panel.informationSlots),
                                Spacer(),
                                Payment(panel),
                            }),
                  Widget(CashPill()).At(anchor::topLeft).Margin(theme::margin)})
        .Named("wash panel")
        .At(anchor::whole)
        .Modal()
        .OnCancel(PadGoesBack)
        .Hidden();
}

Widget HandWashControls(UI_Manager& ui, HandCleaner& sponge, HandCleaner& washer) {
    // Under the prompt that aiming at a car brings up, so that neither hides the other.
    const auto dirtBar = [&] {
        // A lambda, because each tool needs a pill of its own; the two calls give two pills at the
        // same spot.
        return Pill({Glyph("water_drop", theme::quiet), Bar(theme::bad).Size(220, 14)})
            .Named("panel dirt")
            .At(anchor::centre, {0, 200})
            .PassThrough()
            .Hidden();
    };
    // The elements here are bound twice: the pills to two fields of their tool, the buttons to the
    // UI_Manager and to the tool, so both can reach them.
    return Stack({
                     Widget(dirtBar()).Bind(sponge.barPanel).Bind(sponge.bar),
                     Widget(dirtBar()).Bind(washer.barPanel).Bind(washer.bar),
                     Button("cleaning_services", "scrub", sponge).Bind(ui._SpongeButton).Bind(sponge.button),
                     Button("local_car_wash", "spray", washer).Bind(ui._GunButton).Bind(washer.button),
                 })
        .At(anchor::whole)
        .PassThrough();
}

}  // namespace forecourt
