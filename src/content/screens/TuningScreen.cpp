/*
 * Builds the tuning bay's side panel with its five pages: kits, suspension, lights, plate and
 * wheels. Controls report a change or a press to TuningPanel, which reaches the widgets through
 * the fields they are bound to here. Kits are ruled by a TuningSlot for each row and an RC_BuyKit
 * for the basket, while the other four pages end in the same row of buttons from Buttons. Several
 * bound fields are lists, so the order in which the widgets are built decides the index that the
 * panel knows them by. The panel has to outlive the screen, as the callbacks refer to it.
 */
#include "content/screens/TuningScreen.h"

#include <fmt/core.h>

#include "content/models/cars/CarModel.h"
#include "content/models/cars/CarPlate.h"
#include "content/screens/Hud.h"
#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "engine/canvas/ColorPicker.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Selector.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/TextField.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Node.h"
#include "game/cars/CarNames.h"
#include "game/cars/CarTuning.h"
#include "game/office/RC_BuyKit.h"
#include "game/office/TuningArea.h"
#include "game/office/TuningPanel.h"
#include "game/office/TuningSlot.h"
#include "game/player/CameraController.h"

namespace forecourt {
namespace {

using Kit = CarData::CarKit;

constexpr float panelWidth = 700, choiceSize = 112, plateChoiceHeight = 64;

/// What the robot and the widget names call a kit: "turbo", "racingkit".
std::string CodeOf(Kit kit) { return TuningSlot::NameKey(kit).substr(4); }

// A kit without a case of its own gets the general "build" icon, so a new one works before it has
// a picture.
const char* IconOf(Kit kit) {
    switch (kit) {
        case Kit::DefaultKit: return "tire_repair";
        case Kit::RacingKit: return "sports_score";
        case Kit::DriftKit: return "rotate_right";
        case Kit::ABS: return "back_hand";
        case Kit::TCS: return "speed";
        case Kit::ESP: return "explore";
        case Kit::Turbo: return "air";
        case Kit::Nos: return "local_fire_department";
        default: return "build";
    }
}

/// A price on a button, in the button's own ink.
Widget PriceOn(Color ink, Ref<Label>& label) { return Heading().Tinted(ink).OneLine(theme::smallSize).Bind(label); }

// One row for a kit, with a TuningSlot that rules it. The index counts across all groups, while
// wheelKit is the number among the wheel kits, or -1 for a kit that isn't one of them.
Widget KitSlot(TuningPanel& panel, Kit kit, int index, int wheelKit, std::vector<Ref<TuningSlot>>& group) {
    // CodeOf drops the first four characters of the kit's key, so a nine-letter key leaves five. A
    // key shorter than four would make substr throw.
    const std::string code = CodeOf(kit);
    // The builder gets the slot as its argument and catches the kit, the numbers and the code by
    // value, so it doesn't depend on this function's parameters still being there. Only the panel
    // is caught by reference.
    return Widget::RuledBy<TuningSlot>(std::function<Widget(TuningSlot&)>([&panel, kit, index, wheelKit,
                                                                           code](TuningSlot& slot) {
               slot.kit = kit;
               slot.index = index;
               slot.tuningPanel = panel;
               // The row holds the parts for every state of the kit at once: not for this car,
               // fitted, to be used, to be bought. All of those start hidden, and the slot has a
               // bound field for each, to show what applies.
               Widgets row{
                   Glyph(IconOf(kit), theme::action),
                   BodyText(Translated(TuningSlot::NameKey(kit))).OneLine(theme::smallSize).Grow().Bind(slot.kitName),
                   Row({Glyph("block", theme::quiet), QuietText("ui_tuning_not_for_car").OneLine()})
                       .Gap(8)
                       .Hidden()
                       .Bind(slot.notAddablePanel),
                   Badge("ui_tuning_fitted", theme::good.WithAlpha(.22f)).Hidden().Bind(slot.fittedMark),
               };
               // Only wheel kits can be swapped for one another, so the others get no such button
               // and their slot.addButton stays unbound. Code that uses it has to allow for that.
               if (wheelKit >= 0)
                   row.push_back(
                       SecondaryButton("ui_tuning_use", [&panel, wheelKit] { panel.SelectWheelKits(wheelKit); })
                           .Named("use " + code)
                           .Height(theme::controlHeight)
                           .Hidden()
                           .Bind(slot.addButton));
               // Bound twice, as the button and as its text, so the slot can both show it and
               // write on it. The least width keeps the buttons of different rows alike when their
               // texts are short.
               row.push_back(SecondaryButton("add_shopping_cart", {}, [&slot] { slot.Buy(); })
                                 .Named("buy " + code)
                                 .Height(theme::controlHeight)
                                 .MinWidth(170)
                                 .Hidden()
                                 .Bind(slot.buyButton)
                                 .Bind(slot.buyButtonText));
               return Row(std::move(row))
                   .Named("kit " + code)
                   .Gap(14)
                   .MinHeight(theme::controlHeight)
                   .Padding({16, 4})
                   .Background(theme::well)
                   .Rounded(theme::controlRadius);
           }))
        .Bind(group);
}

Widget Basket(TuningPanel& panel) {
    // The basket's buttons call the RC_BuyKit that rules it and not the panel, so the basket needs
    // its own link to the panel, set before anything can be pressed.
    return Widget::RuledBy<RC_BuyKit>(std::function<Widget(RC_BuyKit&)>([&panel](RC_BuyKit& basket) {
               basket.tuningPanel = panel;
               return Well({
                   Row({Glyph("shopping_cart", theme::action),
                        Column({BodyText("ui_tuning_basket").Bold(),
                                QuietText().OneLine(theme::smallSize).Bind(basket.kitNamesText)})
                            .Grow(),
                        Price().Named("basket total").Bind(basket.buyKitPriceText)})
                       .Gap(14),
                   ButtonRow({VideoButton("ui_tuning_free", [&basket] { basket.WatchVideo(); })
                                  .Named("basket video")
                                  .Bind(basket.watchVideoBtn),
                              PrimaryButton("shopping_cart_checkout", "ui_tuning_buy_all",
                                            [&basket] { basket.BuyWithPrice(); })
                                  .Named("buy basket")
                                  .Bind(basket.buyWithPriceBtn)}),
               });
           }))
        .Bind(panel.basket);
}

Widget KitsPage(TuningPanel& panel) {
    // The counts match the three loops below, 3, 3 and 2, so that the lists needn't move their
    // elements while the rows are being bound. A kit added to a loop needs its count raised too.
    panel.wheelKits.reserve(3);
    panel.steerWheelKit.reserve(3);
    panel.otherKit.reserve(2);
    int index = 0;
    Widgets rows{Caption("ui_tuning_wheel_kits")};
    // The index runs on from group to group while wheelKit starts at 0 here: DriftKit gets 2 and
    // 2, ABS gets 3 and -1, and Nos ends with 7. Moving a kit or a group changes the numbers that
    // its slot is given.
    for (int wheelKit = 0; const Kit kit : {Kit::DefaultKit, Kit::RacingKit, Kit::DriftKit})
        rows.push_back(KitSlot(panel, kit, index++, wheelKit++, panel.wheelKits));
    rows.push_back(Caption("ui_tuning_aids"));
    for (const Kit kit : {Kit::ABS, Kit::TCS, Kit::ESP})
        rows.push_back(KitSlot(panel, kit, index++, -1, panel.steerWheelKit));
    rows.push_back(Caption("ui_tuning_engine"));
    for (const Kit kit : {Kit::Turbo, Kit::Nos}) rows.push_back(KitSlot(panel, kit, index++, -1, panel.otherKit));
    // The basket stands outside the scrolling list, so its total and buttons stay in view however
    // far the kits are scrolled.
    return Column({ScrollList(std::move(rows)).Gap(10), Basket(panel)}).Gap(theme::gap).Grow();
}

/// Put back, get it for a video, or pay: the last row of every option's page.
struct OptionButtons {
    // Becomes part of the widgets' names: "light" gives "restore light", "light video" and "buy
    // light".
    const char* name;
    // The pages fill this struct by position, and all three callbacks have one type. Two of them
    // in the wrong order would still compile, and a button would do another's work.
    Callback restore, watch, buy;
    // References to the panel's own fields, so that binding fills those and not copies. They have
    // to be given in the order restore, video, buy, then the video's price before the plain one.
    Ref<Element>&restoreButton, &videoGroup, &buyButton;
    Ref<Label>&videoPrice, &price;
};

Widget Buttons(const OptionButtons& option) {
    // A std::string is needed because "buy " + option.name would try to add two pointers, which
    // doesn't compile.
    const std::string name = option.name;
    return ButtonRow({
        IconButton("undo", option.restore).Named("restore " + name).Bind(option.restoreButton),
        VideoButton("ui_tuning_free", option.watch)
            .Named(name + " video")
            .Holding({PriceOn(theme::text.WithAlpha(.75f), option.videoPrice)})
            .Bind(option.videoGroup),
        PrimaryButton("ui_tuning_buy", option.buy)
            .Named("buy " + name)
            .Holding({PriceOn(theme::ink, option.price)})
            .Bind(option.buyButton),
    });
}

// Grows to the full height of the pages' stack, which gives the Spacer in each page room to push
// the buttons to the bottom.
Widget Page(Widgets children) { return Column(std::move(children)).Gap(theme::gap).Grow(); }

Widget SuspensionPage(TuningPanel& panel) {
    const Slider::Range range{CarTuning::leastSuspension, CarTuning::mostSuspension};
    // This helper is used only within the function and may catch everything by reference. The
    // callback it hands on lives as long as the slider, so it catches the panel alone.
    const auto slider = [&](const char* name, Ref<Slider>& bound) {
        // The new value is dropped. Either slider calls the same method, and the panel has both of
        // them bound, to read front and rear together.
        return SliderBar(range, [&panel](float) { panel.UpdateSuspensions(); }).Named(name).Bind(bound);
    };
    return Page({
        Caption("ui_tuning_ride_height"),
        Well({SettingRow("ui_tuning_front", slider("front", panel.frontSuspension)),
              SettingRow("ui_tuning_rear", slider("rear", panel.rearSuspension))}),
        Row({Glyph("lightbulb", theme::quiet), QuietText("ui_tuning_ride_hint").Width(0).Grow()}).Gap(10),
        Spacer(),
        Buttons({"suspension", [&] { panel.RestoreSuspension(); }, [&] { panel.WatchVideo_Suspenstion(); },
                 [&] { panel.BuySuspensions(); }, panel.suspensionRestoreBttn, panel.rc_suspention,
                 panel.suspensionBuyBttn, panel.rc_suspensionPriceTxt, panel.suspensionPriceTxt}),
    });
}

Widget LightsPage(TuningPanel& panel) {
    return Page({
        Caption("ui_tuning_headlights"),
        ColorPickerView().Named("headlight colour").Bind(panel.headLightPicker),
        Row({Glyph("lightbulb", theme::quiet), QuietText("ui_tuning_lights_hint").Width(0).Grow()}).Gap(10),
        Spacer(),
        Buttons({"light", [&] { panel.RestoreLight(); }, [&] { panel.WatchVideo_Light(); }, [&] { panel.BuyLight(); },
                 panel.lightRestoreBttn, panel.rc_lights, panel.lightBuyBttn, panel.rc_lightPriceTxt,
                 panel.lightPriceTxt}),
    });
}

/// A plate style as a small plate of its colours, ringed while it is chosen.
Widget PlateStyleButton(TuningPanel& panel, int style) {
    // The button is painted in the ink and ground of the style it stands for, so a change to
    // PlateColoursOf shows here without further work.
    const PlateColours colours = PlateColoursOf(style);
    // The label counts from 1 with two digits, while the widget's name and UpdatePlateType count
    // from 0: style 0 reads "01" and style 9 reads "10". Verbatim marks the number as text to show
    // as it is, not a key to translate. The ring lets presses through to the button, starts hidden
    // and joins plateTypeMarks.
    return Clickable({Text(Verbatim(fmt::format("{:02}", style + 1)),
                           {.size = theme::smallSize, .weight = FontWeight::Bold, .color = colours.ink}),
                      Stack()
                          .At(anchor::whole)
                          .Rounded(10)
                          .Border(4, theme::action)
                          .PassThrough()
                          .Hidden()
                          .Bind(panel.plateTypeMarks)},
                     [&panel, style] { panel.UpdatePlateType(style); })
        .Named(fmt::format("plate style {}", style))
        .Height(plateChoiceHeight)
        .Background(colours.ground)
        .Border(2, colours.ink.WithAlpha(.5f))
        .Rounded(10);
}

Widget PlatePage(TuningPanel& panel) {
    // Room for all the marks before the first is bound, so the list needn't move them. The loop
    // below binds them in order, which makes a mark's index the number of its style.
    panel.plateTypeMarks.reserve(plateStyleCount);
    Widgets styles;
    for (int style = 0; style < plateStyleCount; ++style) styles.push_back(PlateStyleButton(panel, style));
    return Page({
        Caption("ui_tuning_plate_number"),
        TextInput("ui_tuning_plate_hint", 8)
            .Named("plate number")
            .Height(theme::buttonHeight)
            .With<TextField>([&panel](TextField& field) {
                // The text that comes with the event is ignored, since the panel has the field
                // itself bound as plateField.
                field.changed.Add([&panel](const std::string&) { panel.UpdatePlateNumber(); });
            })
            .Bind(panel.plateField),
        Caption("ui_tuning_plate_style"),
        Grid(5, std::move(styles)).Gap(10),
        Spacer(),
        Buttons({"plate", [&] { panel.RestorePlate(); }, [&] { panel.WatchVideo_Plate(); }, [&] { panel.BuyPlate(); },
                 panel.plateRestoreBttn, panel.rc_plate, panel.plateBuyBttn, panel.rc_platePriceTxt,
                 panel.platePriceTxt}),
    });
}

/// A wheel design drawn from its side: the tyre, the rim and its spokes.
void PaintWheel(Overlay& overlay, const Rect& rect, int design) {
    // The design's number is turned into spokes, their width and a colour, so the button shows the
    // design's own look without a picture file.
    const WheelLook look = WheelLookOf(design);
    const Vec2 centre = rect.Centre();
    // Measured by the shorter side, so the wheel stays round and inside a button of any shape.
    // With 112 as the shorter side the tyre's radius is about 40 and the rim's about 27.
    const float tyre = std::min(rect.Size().x, rect.Size().y) * .36f, rim = tyre * .68f;
    // An inner radius of 0 makes a full disc. The order matters from here on, since each part
    // covers the last: tyre, dark inside, the rim's ring, spokes, hub.
    overlay.Arc({centre, 0, tyre}, Rgb(0x1c1d21));
    overlay.Arc({centre, 0, rim}, Rgb(0x111114));
    overlay.Arc({centre, rim * .9f, rim}, look.color);
    for (int spoke = 0; spoke < look.spokes; ++spoke) {
        // The float comes first, so the division isn't cut to whole degrees: 7 spokes stand 51.4
        // degrees apart. A design with no spokes skips the loop and so the division.
        const float angle = glm::radians(360.f * spoke / look.spokes);
        // Starts at the top and goes clockwise, as y runs down: spoke 0 points to (0, -1), and the
        // second of four to (1, 0).
        const Vec2 towards{std::sin(angle), -std::cos(angle)};
        // Ends at .92 of the rim, just inside the ring that begins at .9, so there is no gap and
        // nothing sticks out. The least width of 3 keeps thin spokes visible on a small button.
        overlay.Line(centre, centre + towards * rim * .92f, std::max(3.f, rim * look.spokeWidth * .9f), look.color);
    }
    // Covers the point where the spokes cross, in a darker shade to set it apart from them.
    overlay.Arc({centre, 0, rim * .27f}, look.color.Shaded(.85f));
}

Widget WheelButton(TuningPanel& panel, int design) {
    // The painter catches the design by value because it runs whenever the button is drawn, long
    // after this call. Both layers over the button let presses through, or they would take them
    // from it.
    return Clickable({Stack()
                          .At(anchor::whole)
                          .Painted([design](Overlay& overlay, const Rect& rect) { PaintWheel(overlay, rect, design); })
                          .PassThrough(),
                      Stack()
                          .At(anchor::whole)
                          .Rounded(theme::controlRadius)
                          .Border(4, theme::action)
                          .PassThrough()
                          .Hidden()
                          .Bind(panel.wheelModelMarks)},
                     [&panel, design] { panel.UpdateWheelModel(design); })
        .Named(fmt::format("wheel {}", design))
        .Height(choiceSize)
        .Background(theme::control)
        .Rounded(theme::controlRadius);
}

Widget WheelsPage(TuningPanel& panel) {
    // As with the plates, the marks are bound in the order of the designs, so mark 3 belongs to
    // design 3.
    panel.wheelModelMarks.reserve(wheelDesignCount);
    Widgets designs;
    for (int design = 0; design < wheelDesignCount; ++design) designs.push_back(WheelButton(panel, design));
    return Page({
        Caption("ui_tuning_wheel_design"),
        Grid(4, std::move(designs)).Gap(12),
        Spacer(),
        Buttons({"wheels", [&] { panel.RestoreWheel(); }, [&] { panel.WatchVideo_Wheel(); },
                 [&] { panel.BuyWheelModel(); }, panel.wheelRestoreBttn, panel.rc_wheel, panel.wheelBuyBttn,
                 panel.rc_wheelPriceTxt, panel.wheelPriceTxt}),
    });
}

/// Steps the bay's camera on to its next view of the car.
Widget ViewButton(TuningPanel& panel) {
    return IconButton("videocam",
                      [&panel] {
                          // Looked up at each press and not when the screen is built, as the
                          // panel's area and its camera can be missing or change in between.
                          // Without either, the press does nothing.
                          if (!panel.area || !panel.area->showCarCam) return;
                          // The camera may have no CameraModeSwitch, and then there are no views
                          // to step through.
                          if (auto* views = panel.area->showCarCam->Get<CameraModeSwitch>()) views->Next();
                      })
        .Named("next view")
        .Background(theme::panel)
        .Shadowed();
}

}  // namespace

Widget TuningScreen(TuningPanel& panel) {
    // One place for each page below. A new page needs this count raised, a tab caption, and an
    // entry at the same position in the stack.
    panel.panels.reserve(5);
    const auto close = [&] { panel.Close(); };
    // The order of the pages has to be that of the tab captions, because SelectPanel gets the
    // tab's number and the pages are known by the order of their binding: tab 2 is the lights in
    // both lists.
    const Widget pages = Stack({
                                   KitsPage(panel).Bind(panel.panels),
                                   SuspensionPage(panel).Bind(panel.panels),
                                   LightsPage(panel).Bind(panel.panels),
                                   PlatePage(panel).Bind(panel.panels),
                                   WheelsPage(panel).Bind(panel.panels),
                               })
                             .Grow();
    // The side panel takes 700 at the right and the rest stays clear for the view of the car. The
    // cash and the camera button are its siblings, so they are placed against the whole canvas and
    // stay put when the tabs change.
    return Stack({SidePanel(anchor::rightSide,
                            {
                                TitleBar("ui_tuning_title", close),
                                Tabs({"ui_tuning_kits", "ui_tuning_suspension", "ui_tuning_lights", "ui_tuning_plate",
                                      "ui_tuning_wheels"},
                                     [&](int id) { panel.SelectPanel(id); })
                                    .Bind(panel.tabs),
                                pages,
                            })
                      .Width(panelWidth),
                  CashPill().At(anchor::top).Margin(theme::margin),
                  ViewButton(panel).At(anchor::bottomLeft).Margin(theme::margin)})
        .Named("tuning")
        .At(anchor::whole)
        .Modal()
        .OnCancel(PadGoesBack)
        .Hidden();
}

}  // namespace forecourt
