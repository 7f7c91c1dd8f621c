/*
 * Builds the views of a car: a data sheet, a map of its body panels from above, a smaller map, and
 * a screen that puts sheet and map side by side. Each builder sets up the component it is given,
 * with its skill, colours and list entries, and binds widgets to that component's refs; filling in
 * the values is left to the component. The map is generated from one table of shapes, which
 * supplies both the drawing and the damage weights. The lists must not grow past their reserved
 * room, since widgets are bound to their elements.
 */
#include "content/screens/CarScreens.h"

#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "game/cars/CarDamagePanel.h"
#include "game/cars/CarInformationPanel.h"
#include "game/cars/CarNames.h"
#include "game/cars/CarPanel.h"
#include "game/core/SkillData.h"

namespace forecourt {
namespace {

constexpr Color dirtColor = Rgb(0xC8A27A);
// Shared by the sheet and the map, so that both look up the same skill.
constexpr const char* damageSkill = "showDamage";

std::string KitKey(CarData::CarKit kit) {
    std::string key = "kit_" + std::string(NameOf(kit));
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF. A kit named "DriftKit" gives "kit_driftkit", so the translation keys must be in
    // lower case.
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

// Half the size as corner radius makes a circle: 30 across gets a radius of 15.
Widget Swatch(float size, Ref<Element>& swatch) {
    return Stack().Size(size).Border(3, theme::text).Rounded(size / 2).Bind(swatch);
}

Widget Fact(const char* name, Ref<Label>& value) {
    return StatTile(name, BodyText().Bold().OneLine(theme::readableSize).Bind(value)).Width(0).Grow();
}

Widget Gauge(std::string icon, const char* name, Color color, Ref<Picture>& bar, Ref<Label>& value) {
    return Row({Glyph(std::move(icon), theme::quiet), QuietText(name).Width(110), Bar(color).Grow().Bind(bar),
                BodyText().Bold().Width(84).OneLine(theme::smallSize).TextAligned(TextAlign::End).Bind(value)})
        .Named(name)
        .Gap(12);
}

/// A remark may stand beside the price.
Widget PriceRow(const char* name, Ref<Label>& value, Ref<Label>* remark = nullptr) {
    // The spacer comes after the name and the remark and pushes the price to the far end, with or
    // without a remark. A null remark adds no label.
    Widgets parts{QuietText(name)};
    if (remark) parts.push_back(QuietText().Bind(*remark));
    parts.push_back(Spacer());
    parts.push_back(Heading().Tinted(theme::money).OneLine(theme::smallSize).Bind(value));
    return Row(std::move(parts)).Gap(theme::gap);
}

// Relies on CarSheet having reserved room for the eight kits listed here; a ninth needs a larger
// reserve there. A badge is made for every kit and starts hidden, so showing what a car has means
// switching badges on, with no rebuilding.
Widget Kits(CarInformationPanel& sheet) {
    Widgets badges;
    for (CarData::CarKit kit :
         {CarData::CarKit::ABS, CarData::CarKit::TCS, CarData::CarKit::ESP, CarData::CarKit::Turbo,
          CarData::CarKit::Nos, CarData::CarKit::DriftKit, CarData::CarKit::RacingKit, CarData::CarKit::MusicSet}) {
        // The badges are bound to the items, which must therefore not move.
        CarInformationPanel::CarInventoryItem& item = sheet.items.emplace_back(kit);
        badges.push_back(Badge(Translated(KitKey(kit))).Named(KitKey(kit)).Hidden().Bind(item.kitSlot));
    }
    return WrappingRow(std::move(badges)).Gap(10);
}

/// Where a panel lies on the plan of the drawing, and its weight in the car's damage.
struct PanelShape {
    CarPartID id;
    // In units of the plan, with the origin at the top left of the area inside the rim and before
    // the enlargement by `drawn`. The body therefore starts at negative coordinates.
    Rect rect;
    float weight;
};

// The panels other than the body lie within this width and height, 12 units apart where they are
// neighbours. The rim and 4 units more surround them, 12 on each side.
constexpr float mapWidth = 320, mapHeight = 436, rim = 8;
/// The drawing is made larger than its plan.
constexpr float drawn = 1.25f;

// The body is the rim round all the others. The weights add up to 1.
constexpr PanelShape panelShapes[] = {
    {CarPartID::Body, {{-rim - 4, -rim - 4}, {mapWidth + rim + 4, mapHeight + rim + 4}}, .04f},
    {CarPartID::FrontBumper, {{44, 0}, {276, 28}}, .06f},
    {CarPartID::FrontLeftFender, {{0, 40}, {76, 130}}, .06f},
    {CarPartID::Hood, {{88, 40}, {232, 130}}, .12f},
    {CarPartID::FrontRightFender, {{244, 40}, {320, 130}}, .06f},
    {CarPartID::FrontLeftDoor, {{0, 142}, {76, 222}}, .07f},
    {CarPartID::Roof, {{88, 142}, {232, 314}}, .12f},
    {CarPartID::FrontRightDoor, {{244, 142}, {320, 222}}, .07f},
    {CarPartID::BackLeftDoor, {{0, 234}, {76, 314}}, .07f},
    {CarPartID::BackRightDoor, {{244, 234}, {320, 314}}, .07f},
    {CarPartID::BackLeftFender, {{0, 326}, {76, 396}}, .06f},
    {CarPartID::Trunk, {{88, 326}, {232, 396}}, .08f},
    {CarPartID::BackRightFender, {{244, 326}, {320, 396}}, .06f},
    {CarPartID::BackBumper, {{44, 408}, {276, 436}}, .06f},
};

// Makes one panel of the map: its coloured shape goes to carPartImage and its share of damage to
// damageText, so the two can be changed separately.
Widget PanelPiece(const PanelShape& shape, CarDamagePanel::PartItem& item) {
    const bool isBody = shape.id == CarPartID::Body;
    // The hood, 144 by 90 on the plan, is drawn 180 by 112.5.
    const Vec2 size = shape.rect.Size() * drawn;
    // The body's share sits on its corner, where no other panel covers it.
    Widget share = Text({}, {.size = theme::smallSize, .weight = FontWeight::Bold, .color = theme::ink})
                       .OneLine()
                       .Padding({8, 2})
                       .Background(theme::text)
                       .Rounded(theme::fullyRound)
                       .Shadowed({.blur = 6})
                       .PassThrough()
                       .Hidden()
                       .Bind(item.damageText);
    share.At(isBody ? anchor::topLeft : anchor::centre, isBody ? Vec2(-6) : Vec2());
    Widgets layers;
    // Only a rim of the body shows its colour, as this dark plate covers the inside. The plate is
    // inset by 8 and its radius of 44 is the outer 52 less that 8, which keeps the rim even round
    // the corners. It goes in before the share, which would otherwise be hidden behind it.
    if (isBody) layers.push_back(Stack().At(anchor::whole).Margin(rim).Background(theme::ink).Rounded(44));
    layers.push_back(std::move(share));
    // Adding 12 moves the plan's corner from the body's -12 to 0, so nothing is placed outside the
    // map. The hood at 88, 40 becomes 100, 52 and is drawn at 125, 65.
    return Stack(std::move(layers))
        .Named("part " + std::string(NameOf(shape.id)))
        .At(anchor::topLeft, (shape.rect.min + Vec2(rim + 4)) * drawn)
        .Size(size.x, size.y)
        .Rounded(isBody ? 52 : 10)
        .Bind(item.carPartImage);
}

Widget Legend(Color color, const char* name) {
    return Row({Stack().Size(18).Background(color).Rounded(9), QuietText(name)}).Gap(8);
}

}  // namespace

Widget CarSheet(CarInformationPanel& sheet) {
    sheet.showCarDamageSkill = &SkillData::Find(damageSkill);
    // Must come before Kits runs below, for the badges are bound to these entries. It allows for
    // one build of a sheet.
    sheet.items.reserve(8);
    // Each price row has a column of its own, so that the component can hide what does not apply
    // without touching the others. The photo is bound as panel and as button on the same widget,
    // and its picture starts hidden until there is one to show.
    return Column({
                      Row({Title().OneLine(theme::textSize).Grow().Named("car name").Bind(sheet.carNameText),
                           Swatch(30, sheet.factoryColor), Swatch(44, sheet.currentColor)})
                          .Gap(12),
                      Row({Fact("car_year", sheet.yearText), Fact("car_info_mileage", sheet.mileageText),
                           Fact("car_info_gears", sheet.gearTypeText)})
                          .Gap(10),
                      Gauge("build", "car_info_damage", theme::bad, sheet.damageFillAmount, sheet.damageText),
                      Gauge("format_paint", "car_info_paint", theme::action, sheet.paintFillAmount, sheet.paintText),
                      Gauge("opacity", "car_info_dirt", dirtColor, sheet.dirtyFillAmount, sheet.dirtText),
                      Gauge("local_gas_station", "car_info_fuel", theme::good, sheet.fuelFillAmount, sheet.fuelText),
                      Kits(sheet),
                      Well({
                               Column({PriceRow("car_info_bought", sheet.buyPriceText, &sheet.buyPriceInfoText)})
                                   .Bind(sheet.buyPricePanel),
                               Column({PriceRow("car_info_spent", sheet.expenseIncurredText)})
                                   .Bind(sheet.expenseIncurredPanel),
                               Column({PriceRow("car_info_selling", sheet.sellPriceText)}).Bind(sheet.sellPricePanel),
                           })
                          .Padding({20, theme::gap}),
                      Clickable({PictureOf().Size(240, 150).Rounded(12).Hidden().Bind(sheet.carIcon)})
                          .Named("car photo")
                          .AlignSelf(Align::Start)
                          .Bind(sheet.iconPanel)
                          .Bind(sheet.iconButton),
                  })
        .Named("car sheet")
        .Gap(theme::gap)
        .Bind(sheet.mainPanel);
}

// Fills the component's parts and draws them in the order of the table. The body must stay first
// there, since it spans the whole map and would cover the panels drawn before it.
Widget DamageMap(CarDamagePanel& map) {
    map.showDamageSkill = &SkillData::Find(damageSkill);
    map.originalColor = theme::raised;
    // These two colours are the ones the legend below explains; change them together.
    map.changedColor = theme::bad;
    map.paintedColor = theme::action;
    map.parts.reserve(std::size(panelShapes));
    Widgets pieces;
    for (const PanelShape& shape : panelShapes) {
        // The piece is bound to this entry, so the reserve above has to cover the whole table, as
        // its size does. A part must be reachable at the same address for as long as its widgets
        // live.
        CarDamagePanel::PartItem& item = map.parts.emplace_back();
        item.part.id = shape.id;
        item.damageMultiplier = shape.weight;
        pieces.push_back(PanelPiece(shape, item));
    }
    // Held by the outer column and not by the drawing, so it covers the legend too. It starts
    // hidden; the component can put it up through lockPanel.
    const Widget cover = Stack({Column({Icon("lock", 64).Tinted(theme::quiet),
                                        QuietText("car_info_map_locked").TextAligned(TextAlign::Centre)})
                                    .At(anchor::centre)
                                    .Width(260)
                                    .Gap(theme::gap)
                                    .AlignChildren(Align::Centre)})
                             .Named("damage cover")
                             .At(anchor::whole)
                             .Background(theme::panel)
                             .Rounded(theme::controlRadius)
                             .Hidden()
                             .Bind(map.lockPanel);
    // Both sides of the surround, 24 in all. The map comes to 344 by 460 on the plan and 430 by
    // 575 as drawn, exactly the body's size.
    const float side = 2 * (rim + 4);
    return Column({
                      Stack(std::move(pieces))
                          .Named("damage map")
                          .Size((mapWidth + side) * drawn, (mapHeight + side) * drawn)
                          .AlignSelf(Align::Centre)
                          .OnHover([&map](bool on) { on ? map.OnPointerEnter() : map.OnPointerExit(); }),
                      Row({Legend(theme::bad, "car_info_damaged"), Legend(theme::action, "car_info_repainted")})
                          .Gap(theme::padding)
                          .Justify(Align::Centre),
                  })
        .Gap(theme::padding)
        .Holding({cover});
}

Widget SmallDamageMap(Ref<CarDamagePanel>& map, float scale, float height) {
    // This local `drawn` is the map's widget and hides the enlargement factor of the same name.
    const Widget drawn = Widget::RuledBy<CarDamagePanel>(DamageMap).Bind(map);
    // The pivot at the top centre keeps the upper edge in place while the map shrinks. At a scale
    // of .68 the 575 of the drawing come to 391, which is why the height of the box is given
    // separately and must be chosen to suit the scale.
    return Stack({Widget(drawn).At(anchor::top).Pivot({.5f, 0}).With<Element>([scale](Element& element) {
               element.scale = Vec2(scale);
           })})
        .Height(height);
}

// The sheet and the map are ruled by components of their own, which the CarPanel reaches through
// its two refs. The middle is left empty so that the car can be seen there.
Widget CarInfoScreen(CarPanel& panel) {
    const Widget sheet = Widget::RuledBy<CarInformationPanel>(CarSheet).Bind(panel.carInformationPanel);
    const Widget map = Widget::RuledBy<CarDamagePanel>(DamageMap).Bind(panel.carDamagePanel);
    return Stack({
                     SidePanel(anchor::leftSide, {sheet}),
                     SidePanel(anchor::rightSide,
                               {Heading("car_info_map"), Widget(map).Grow(),
                                SecondaryButton("arrow_back", "ui_back", [&] { panel.Back(); }).Named("back")}),
                 })
        .Named("car information")
        .At(anchor::whole)
        .OnCancel(PadGoesBack)
        .Hidden();
}

}  // namespace forecourt
