/*
 * Builds the furnishing view as one tree of widgets and binds its parts to fields of the
 * DecorationPanel, which can then show, hide and fill them. Presses travel the other way, as calls
 * that carry at most an index: area, room, part, variant, then a purchase that names nothing, so
 * the panel has to remember the earlier choices. The variants, the sign editor and the market
 * share one place at the right and start hidden. Building also fills the panel's slot lists, so a
 * panel is meant to be built for once, with those lists still empty.
 */
#include "content/screens/DecorationScreen.h"

#include <fmt/core.h>

#include "content/screens/Hud.h"
#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Symbol.h"
#include "engine/canvas/TextField.h"
#include "game/core/KellHelper.h"
#include "game/office/DecorationPanel.h"
#include "game/office/Office.h"
#include "game/office/SignPanel.h"

namespace forecourt {
namespace {

using namespace theme;

/// As many as the largest area has; the panel hides those beyond.
constexpr int roomSlots = 4, partSlots = 6, variantSlots = 6, itemSlots = 6;
// Six variants do not fit in one row: 6 * 96 plus five gaps of 14 makes 646, more than the 560 of
// the details panel, so they wrap.
constexpr float variantSide = 96, partSide = 84, detailsWidth = 560;

// Both area buttons bind to the same managerBttns and differ by id, 0 for the office and 1 for the
// house. The id is copied into the callback but the panel is held by reference, so the panel must
// outlive the button.
Widget AreaButton(DecorationPanel& panel, int id, std::string name, std::string icon, const char* key) {
    return SecondaryButton(std::move(icon), key, [&panel, id] { panel.SelectManager(id); })
        .Named(std::move(name))
        .Width(0)
        .Grow()
        .Bind(panel.managerBttns);
}

// The chair is the same first symbol for each tile, and the panel reaches it through slot.icon.
// The icon follows the side, 48 for a side of 96 and 42 for 84, while the owned mark stays 30 wide
// and is pushed 6 right and 6 up, over the tile's corner. The slot must not move in memory
// afterwards, since its own fields are what is bound.
Widget Tile(DecorationPanel::IconButton& slot, std::string name, float side, Callback onClick) {
    return Clickable({Icon("chair", side * .5f).Tinted(ink).Bind(slot.icon), Stack({Icon("check", 22).Tinted(ink)})
                                                                                 .Size(30)
                                                                                 .Background(good)
                                                                                 .Rounded(fullyRound)
                                                                                 .At(anchor::topRight, {6, -6})
                                                                                 .Hidden()
                                                                                 .Bind(slot.owned)},
                     std::move(onClick))
        .Named(std::move(name))
        .Size(side)
        .Background(paper)
        .Rounded(controlRadius)
        .Border(3, text.WithAlpha(.7f))
        .Shadowed({.blur = 6, .offset = {0, 2}})
        .Bind(slot.face)
        .Bind(slot.button);
}

/// What is chosen in the list, at the other side of the view.
Widget Details(Widgets children) {
    return GlassPanel(std::move(children)).At(anchor::right).Margin(margin).Width(detailsWidth);
}

Widget Parts(DecorationPanel& panel) {
    Widgets tiles;
    // Space for the full count is taken first: a vector that has to grow moves its elements, and
    // the slots already given to Tile would then be left behind. The reserve and the loop must
    // therefore use the same count.
    panel.furnitures.reserve(partSlots);
    for (int id = 0; id < partSlots; ++id)
        tiles.push_back(Tile(panel.furnitures.emplace_back(), fmt::format("part {}", id), partSide,
                             [&panel, id] { panel.SelectedMainFurniture(id); }));
    return WrappingRow(std::move(tiles)).Named("parts").Gap(12).Padding({8, 4}).Hidden().Bind(panel.furnitureMainPanel);
}

Widget Rooms(DecorationPanel& panel) {
    Widgets rows;
    // Reserved as in Parts, because room refers into the list and its label and button are bound
    // while later rooms are still being added.
    panel.rooms.reserve(roomSlots);
    for (int id = 0; id < roomSlots; ++id) {
        DecorationPanel::RoomButton& room = panel.rooms.emplace_back();
        rows.push_back(ListButton({Glyph("meeting_room", quiet), BodyText().Width(0).Grow().Bind(room.label),
                                   Glyph("expand_more", quiet)},
                                  [&panel, id] { panel.SelectedRoom(id); })
                           .Named(fmt::format("room {}", id))
                           .Bind(room.button));
    }
    // The order of rows is the order in the list, so the parts stand between the last room and the
    // market. It is a single row for the four rooms, not one under each.
    rows.push_back(Parts(panel));
    rows.push_back(ListButton({Glyph("storefront", action), BodyText("decoration_market").Width(0).Grow(),
                               Glyph("chevron_right", quiet)},
                              [&panel] { panel.SelectMarket(); })
                       .Named("market")
                       .Bind(panel.marketBttn));
    return ScrollList(std::move(rows));
}

Widget Variants(DecorationPanel& panel) {
    Widgets tiles;
    panel.furnituresTypes.reserve(variantSlots);
    // The panel gets its two icon colours from the theme here. A new tile has an ink icon on
    // paper, which is the light case.
    panel.iconOnLight = ink;
    panel.iconOnDark = text;
    for (int id = 0; id < variantSlots; ++id)
        tiles.push_back(Tile(panel.furnituresTypes.emplace_back(), fmt::format("variant {}", id), variantSide,
                             [&panel, id] { panel.SelectFurniture(id); }));
    // Showing furniturePanel alone offers no purchase, because the buy button inside it starts
    // hidden and has to be shown as well.
    return Details({
                       Caption().Bind(panel.partName),
                       QuietText("decoration_variants_text"),
                       WrappingRow(std::move(tiles)).Gap(14),
                       PrimaryButton("decoration_buy", [&panel] { panel.Click_Buy(); })
                           .Named("buy")
                           .Holding({Heading().Tinted(ink).OneLine(smallSize).Bind(panel.buyPrice)})
                           .Hidden()
                           .Bind(panel.buyButton),
                   })
        .Named("variants")
        .Hidden()
        .Bind(panel.furniturePanel);
}

Widget Market(DecorationPanel& panel) {
    Widgets tiles;
    panel.marketItemSlots.reserve(itemSlots);
    for (int id = 0; id < itemSlots; ++id)
        tiles.push_back(Tile(panel.marketItemSlots.emplace_back(), fmt::format("item {}", id), variantSide,
                             [&panel, id] { panel.SelectMarketItem(id); }));
    // Using an item and putting it away call the same method, so the press does not tell which way
    // to switch; that has to come from the panel's state. The two buttons are bound to separate
    // fields so that either can be shown without the other.
    return Details({
                       Caption("decoration_market"),
                       QuietText("decoration_market_text"),
                       WrappingRow(std::move(tiles)).Gap(14),
                       Heading().Named("item name").Hidden().Bind(panel.marketItemName),
                       PrimaryButton("decoration_buy", [&panel] { panel.Click_BuyMarketItem(); })
                           .Named("buy item")
                           .Holding({Heading().Tinted(ink).OneLine(smallSize).Bind(panel.marketPrice)})
                           .Hidden()
                           .Bind(panel.marketBuyBttn),
                       SecondaryButton("toggle_on", "decoration_use", [&panel] { panel.Click_UseMarketItem(); })
                           .Named("use item")
                           .Hidden()
                           .Bind(panel.marketUseBttn),
                       SecondaryButton("toggle_off", "decoration_put_away", [&panel] { panel.Click_UseMarketItem(); })
                           .Named("put item away")
                           .Hidden()
                           .Bind(panel.marketNotUseBttn),
                   })
        .Named("market items")
        .Hidden()
        .Bind(panel.marketPanel);
}

}  // namespace

Widget SignEditor(SignPanel& editor) {
    // The text field reports through its changed event, so the listener is added to the TextField
    // part itself. The inner callback refers to the SignPanel and not to this local function, and
    // so still works after SignEditor has returned.
    const auto onName = [&editor](TextField& field) {
        field.changed.Add([&editor](const std::string& name) { editor.ChangeName(name); });
    };
    // The Ref is taken by reference so that Bind fills the editor's own slider field; by value it
    // would fill a copy.
    const auto slider = [](const char* key, std::string name, Slider::Range range, std::function<void(float)> onChange,
                           Ref<Slider>& bound) {
        return Column({BodyText(key).Bold(), SliderBar(range, std::move(onChange)).Named(std::move(name)).Bind(bound)})
            .Gap(8);
    };
    // The fee is formatted once, while the editor is built, unlike the bound prices of the
    // variants and the market.
    return Column({
                      Caption("sign_title"),
                      TextInput("sign_name_hint", 24).Named("sign name").Bind(editor.nameField).With<TextField>(onName),
                      slider(
                          "sign_size", "sign size", {.4f, 1.2f}, [&editor](float size) { editor.ChangeSize(size); },
                          editor.sizeSlider),
                      slider(
                          "sign_space", "sign spacing", {.4f, 1}, [&editor](float space) { editor.ChangeSpace(space); },
                          editor.spaceSlider),
                      ColorPickerView([&editor](Color color) { editor.ChangeColor(color); }),
                      PrimaryButton("sign_update", [&editor] { editor.ClickUpdateButton(); })
                          .Named("update sign")
                          .Holding({Heading(Literal(KellHelper::GetFormatWithDollar(Office::signFee)))
                                        .Tinted(ink)
                                        .OneLine(smallSize)}),
                  })
        .Gap(gap);
}

Widget DecorationScreen(DecorationPanel& panel) {
    const Widget side =
        SidePanel(anchor::leftSide, {
                                        TitleBar("decoration_title", [&panel] { panel.Close(); }),
                                        Row({AreaButton(panel, 0, "office area", "store", "decoration_office"),
                                             AreaButton(panel, 1, "house area", "home", "decoration_house")})
                                            .Gap(12),
                                        Rooms(panel).Grow(),
                                    });
    // RuledBy gives SignEditor its SignPanel, while panel.signPanel is bound to the frame around
    // it. The DecorationPanel can thus show or hide the editor without touching its fields.
    const Widget sign =
        Details({Widget::RuledBy<SignPanel>(SignEditor)}).Named("sign editor").Hidden().Bind(panel.signPanel);
    return Stack({side, Variants(panel), sign, Market(panel), CashPill().At(anchor::top).Margin(margin)})
        .Named("decoration")
        .At(anchor::whole)
        .Modal()
        .OnCancel(PadGoesBack)
        .Hidden();
}

}  // namespace forecourt
