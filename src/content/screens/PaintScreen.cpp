/*
 * Builds the widget tree of the paint booth and ties it to a PaintPanel, which holds the state:
 * the lambdas here call its methods, and Bind hands it the widgets to work with. PaintScreen
 * stacks three pages, one for each tab, and each page ends in the same pair of video and pay
 * buttons. The lists that the pages bind to get their room reserved first, since references to
 * their entries are handed out while they fill. The PaintPanel has to outlive the widgets.
 */
#include "content/screens/PaintScreen.h"

#include "content/screens/Hud.h"
#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Selector.h"
#include "game/office/ColorSlot.h"
#include "game/office/PaintPanel.h"

namespace forecourt {
namespace {

constexpr float bigSwatch = 64, smallSwatch = 52, swatchRing = 4;
/// A car has fourteen panels, and each of them may have been repainted.
constexpr int partSlots = 14;
/// As many as fit in one row of the panel.
constexpr int librarySlots = 8;

// Two widgets in one: the outer carries the ColorSlot and is bound to the caller's slot, the inner
// is the disc, bound to the slot's colorBody. The name is captured by copy, as the builder is a
// function that can outlast this call.
Widget Swatch(PaintPanel& panel, Ref<ColorSlot>& slot, std::string name, float size) {
    return Widget::RuledBy<ColorSlot>(std::function<Widget(ColorSlot&)>([&panel, name, size](ColorSlot& swatch) {
               swatch.paintPanel = panel;
               return Clickable({}, [&swatch] { swatch.Click(); })
                   .Named(name)
                   .Size(size)
                   .Rounded(theme::fullyRound)
                   .Border(swatchRing, theme::text.WithAlpha(.85f))
                   .Shadowed({.blur = 8, .offset = {0, 3}})
                   .Bind(swatch.colorBody);
           }))
        .Bind(slot);
}

/// A swatch with what it is beside it.
Widget NamedSwatch(PaintPanel& panel, Ref<ColorSlot>& slot, const char* key, std::string name) {
    // The text starts from no width and grows into what the disc leaves. The row does the same, so
    // two of them side by side share a line evenly whatever their texts.
    return Row({Swatch(panel, slot, std::move(name), bigSwatch), QuietText(key).Width(0).Grow()})
        .Gap(14)
        .Width(0)
        .Grow();
}

Widget Library(PaintPanel& panel) {
    Widgets row;
    // Swatch gets a reference to the slot just added. Without the room reserved, a later
    // emplace_back could move the list and leave the earlier references dangling.
    panel.librarySlots.reserve(librarySlots);
    for (int at = 0; at < librarySlots; ++at)
        row.push_back(
            Swatch(panel, panel.librarySlots.emplace_back(), "library colour " + std::to_string(at), smallSwatch));
    // Eight swatches of 52 with seven gaps of 18 take 416 + 126 = 542 across, and a ninth would
    // bring that to 612.
    return Row(std::move(row)).Gap(18);
}

/// The video that does the job for nothing, and the pay button with its price on it, in the order of every bay.
Widget JobButtonsOf(PaintPanel::JobButtons& job, const char* pay, const char* name, Callback onPay, Callback onVideo) {
    // Paying says what and how much, so it takes the larger share.
    return ButtonRow({VideoButton("paint_free", std::move(onVideo))
                          .Named(std::string(name) + " video")
                          .Width(0)
                          .Grow(2)
                          .Bind(job.video),
                      PrimaryButton(pay, std::move(onPay))
                          .Width(0)
                          .Grow(3)
                          .Named(name)
                          .Holding({Heading().Tinted(theme::ink).OneLine(theme::smallSize).Bind(job.price)})
                          .Bind(job.pay)});
}

/// An undo button before a job's video and pay buttons.
Widget UndoableJob(Ref<Control>& undo, const char* undoName, Callback onUndo, PaintPanel::JobButtons& job,
                   const char* pay, const char* name, Callback onPay, Callback onVideo) {
    // The undo button keeps its own width and the pair takes the rest, split two to three: of 500
    // to share out, 200 go to the video and 300 to paying.
    return Row({IconButton("undo", std::move(onUndo)).Named(undoName).Bind(undo),
                JobButtonsOf(job, pay, name, std::move(onPay), std::move(onVideo)).Width(0).Grow()})
        .Gap(12);
}

// The lambdas capture a reference by reference, which means the PaintPanel itself and not the
// parameter, so they still work after this function has returned.
Widget WholeCar(PaintPanel& panel) {
    return Column({
                      ColorPickerView([&](Color color) { panel.UpdateColorPalette(color); }).Bind(panel.colorPicker),
                      Row({NamedSwatch(panel, panel.defColorSlot, "paint_current", "current colour"),
                           NamedSwatch(panel, panel.factorySlot, "paint_factory", "factory colour")})
                          .Gap(theme::gap),
                      Library(panel),
                      Spacer(),
                      UndoableJob(
                          panel.paintCarRestoreBttn, "restore colour", [&] { panel.RestorePaint(); },
                          panel.rcbtns_carPaint, "paint_pay", "paint car", [&] { panel.ClickPaint(); },
                          [&] { panel.WatchVideo_PaintCar(); }),
                  })
        .Gap(theme::gap)
        .Grow()
        .Bind(panel.panels);
}

Widget PartRow(PaintPanel::PartSlot& slot) {
    return Row({Glyph("format_paint", theme::quiet), BodyText().Width(0).Grow().Bind(slot.name)})
        .Gap(14)
        .Padding({18, 12})
        .Background(theme::well)
        .Rounded(theme::controlRadius)
        .Bind(slot.row);
}

Widget Parts(PaintPanel& panel) {
    Widgets rows;
    // PartRow binds to the name and the row inside a slot, so the slots must not move while the
    // rest are added.
    panel.parts.reserve(partSlots);
    for (int at = 0; at < partSlots; ++at) rows.push_back(PartRow(panel.parts.emplace_back()));
    return Column({
                      Caption("paint_parts"),
                      QuietText("paint_parts_text"),
                      Row({Glyph("verified", theme::good), BodyText("paint_no_parts").Width(0).Grow()})
                          .Gap(14)
                          .Named("nothing to repaint")
                          .Bind(panel.noPaintablePartsObj),
                      ScrollList(std::move(rows)),
                      JobButtonsOf(
                          panel.rcbtns_partsPaint, "paint_repaint", "repaint parts", [&] { panel.ClickPaintParts(); },
                          [&] { panel.WatchVideo_PaintParts(); }),
                  })
        .Gap(theme::gap)
        .Grow()
        .Bind(panel.panels);
}

// The lambda drops the slider's value: both sliders call the same method, and the panel has the
// two bound Refs to read them together.
Widget PolishSlider(const char* key, const char* low, const char* high, Ref<Slider>& slider, PaintPanel& panel) {
    return Column({
                      BodyText(key).Bold(),
                      SliderBar({}, [&](float) { panel.UpdateMetallicSliders(); }).Named(key).MinWidth(0).Bind(slider),
                      Row({QuietText(low).Grow(), QuietText(high)}),
                  })
        .Gap(8);
}

Widget Polish(PaintPanel& panel) {
    return Column(
               {
                   Caption("paint_polish"),
                   QuietText("paint_polish_text"),
                   Well({PolishSlider("paint_smoothness", "paint_matte", "paint_glossy", panel.smoothesSlider, panel),
                         PolishSlider("paint_metallic", "paint_plain", "paint_flake", panel.metallicSlider, panel)})
                       .Padding(theme::padding)
                       .Gap(theme::padding),
                   Spacer(),
                   UndoableJob(
                       panel.polishRestoreBttn, "restore polish", [&] { panel.RestorePolish(); },
                       panel.rcbtns_polishCar, "paint_polish_pay", "polish car", [&] { panel.ClickPolish(); },
                       [&] { panel.WatchVideo_Polish(); }),
               })
        .Gap(theme::gap)
        .Grow()
        .Bind(panel.panels);
}

}  // namespace

Widget PaintScreen(PaintPanel& panel) {
    // Each of the three pages binds to this list, so a fourth needs more room here. A braced list
    // is evaluated from left to right, so the pages bind in the order car, parts, polish. That is
    // also the order of the tabs, whose id goes to SelectPanel; keep the two alike.
    panel.panels.reserve(3);
    const Widget side = SidePanel(
        anchor::rightSide,
        {
            TitleBar("paint_title", [&] { panel.Back(); }),
            Tabs({"paint_tab_car", "paint_tab_parts", "paint_tab_polish"}, [&](int id) { panel.SelectPanel(id); })
                .Bind(panel.tabs),
            Row({Glyph("lock", theme::quiet), QuietText("paint_cheaper").Width(0).Grow()})
                .Gap(10)
                .Named("paint skill hint")
                .Bind(panel.informationSlots),
            Stack({WholeCar(panel), Parts(panel), Polish(panel)}).Grow(),
        });
    return Stack({side, CashPill().At(anchor::top).Margin(theme::margin)})
        .Named("paint booth")
        .At(anchor::whole)
        .Modal()
        .OnCancel(PadGoesBack)
        .Hidden();
}

}  // namespace forecourt
