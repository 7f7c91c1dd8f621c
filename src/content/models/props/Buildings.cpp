/*
 * Puts up houses, terraces, sheds and garages from plain blocks and the parts in BuildingParts.h,
 * each reaching back to negative z from a site at the middle of its front. House is the core: it
 * sets the block, then hands the front, the back, the free sides and the roof to helpers, each
 * with a site moved and turned to its own wall. Terrace works out a place and a style for each
 * name and leaves the building to House. Windows and eaves both take their heights from SillOf, so
 * they move together when a storey changes.
 */
#include "content/models/props/Buildings.h"

#include "content/models/props/BuildingParts.h"
#include "content/models/props/StreetFurniture.h"

namespace forecourt::props {
namespace {

constexpr float storeyHeight = 2.9f, sillHeight = 1.1f, shopExtraHeight = .5f;

/// The height of the window sills on a floor.
float SillOf(const HouseStyle& style, int floor) {
    // A dwelling has its sills at 1.1 m and 4 m. A shop's taller ground floor lifts only the
    // floors above it, so its next sill is at 4.5 m.
    return sillHeight + storeyHeight * static_cast<float>(floor) +
           (floor > 0 && !style.shop.empty() ? shopExtraHeight : 0);
}

void Porch(const Site& site, const HouseStyle& style) {
    // The quarter turn makes the ridge run out from the wall, so the first size is the porch's
    // depth: 1.2 m, centred at z = .6 to begin at the wall.
    GableRoof(site.At({0, 2.5f, .6f}, 90), {1.2f, 2}, {style.tiles, palette::trim, .6f, .2f});
    for (float x : {-.9f, .9f}) Pole(site.At({x, 0, 1.1f}), 2.45f);
}

void Front(const Site& site, const HouseStyle& style) {
    const float column = style.width * .31f;
    for (int floor = 0; floor < style.floors; ++floor)
        for (float x : {-column, 0.f, column}) {
            // The door takes the middle of a dwelling's ground floor, and ShopFront takes the
            // whole ground floor of a shop.
            if (floor == 0 && (x == 0 || !style.shop.empty())) continue;
            Window(site.At({x, SillOf(style, floor), 0}),
                   {.shutters = style.hasShutters ? std::optional(style.accent) : std::nullopt,
                    .hasFlowers = style.hasFlowers && floor == (style.shop.empty() ? 0 : 1)});
        }
    // ShopFront has its own door and awning, so a shop gets no lamp or porch, even with hasPorch
    // set.
    if (!style.shop.empty()) return ShopFront(site, style.width, style.shop, style.accent);
    Door(site, style.accent);
    WallLamp(site.At({.95f, 2, 0}));
    if (style.hasPorch) Porch(site, style);
}

void PlainSide(const Site& site, float length, const HouseStyle& style) {
    for (int floor = 0; floor < style.floors; ++floor)
        for (float side : {-1, 1})
            Window(site.At({side * length * .23f, SillOf(style, floor), 0}), {.litChance = .45f});
}

void Roof(const Site& top, const HouseStyle& style) {
    const bool isGable = style.roof == RoofKind::GableToStreet;
    // A house of 7.6 m by 8 m rises 3.19 m with its gable to the street, and otherwise 2.51 m,
    // from its shorter side.
    const float span = isGable ? style.width : std::min(style.width, style.depth);
    const RoofStyle roof{style.tiles, style.wall, span * (isGable ? .42f : .33f)};
    switch (style.roof) {
        case RoofKind::EavesToStreet: GableRoof(top, {style.width, style.depth}, roof); break;
        case RoofKind::Hip: HipRoof(top, {style.width, style.depth}, roof); break;
        case RoofKind::GableToStreet:
            // The turn points the ridge at the street and so swaps width and depth. The site is
            // the middle of the house, which puts the attic window's wall half a depth forward.
            GableRoof(top.At({}, 90), {style.depth, style.width}, roof);
            Window(top.At({0, .45f, style.depth / 2}), {.size = {.7f, .9f}, .litChance = .3f});
            break;
    }
    Chimney(top.At({style.width * (top.Luck() < .5f ? -.2f : .2f), 0, -.8f}), roof.rise + .7f);
}

}  // namespace

HouseStyle HouseStyle::ByChance(const Site& site) {
    constexpr std::array roofs{RoofKind::EavesToStreet, RoofKind::GableToStreet, RoofKind::Hip};
    // Each trait draws with its own number, so that one can change without disturbing the rest.
    return {.width = 7.4f + 1.6f * site.Luck(1),
            .depth = 7 + site.Luck(2),
            .floors = site.Luck(3) < .3f ? 1 : 2,
            .wall = site.Pick(palette::walls, 4),
            .tiles = site.Pick(palette::roofs, 5),
            .accent = site.Pick(palette::accents, 6),
            .roof = site.Pick(roofs, 7),
            .hasShutters = site.Luck(8) < .6f,
            .hasFlowers = site.Luck(9) < .4f,
            .hasPorch = site.Luck(10) < .4f};
}

// This is .4 above the floor level over the last storey: 6.2 m for two floors, and 3.8 m for a
// one-floor shop, just the height of ShopFront.
float HouseStyle::EavesHeight() const { return SillOf(*this, floors) - sillHeight + .4f; }

void House(const Site& site, const HouseStyle& style) {
    const float half = style.width / 2, height = style.EavesHeight();
    const Site middle = site.At({0, 0, -style.depth / 2});
    site.Block({-half, -.1f, -style.depth}, {half, height, 0}, style.wall);
    // The plinth stands .03 out from the walls, so that their faces don't coincide.
    site.FlatDetail().Ink(palette::stone).Box({-half - .03f, -.1f, -style.depth - .03f}, {half + .03f, .45f, .03f});
    site.Fine().Ink(palette::steel).Tube({half - .15f, 0, .08f}, {half - .15f, height, .08f}, .05f, .05f, 4);
    Front(site, style);
    PlainSide(site.At({0, 0, -style.depth}, 180), style.width, style);
    if (style.isFreeAtPlusX) PlainSide(middle.At({half, 0, 0}, 90), style.depth, style);
    if (style.isFreeAtMinusX) PlainSide(middle.At({-half, 0, 0}, -90), style.depth, style);
    Roof(middle.At({0, height, 0}), style);
}

void Terrace(const Site& site, float length, const std::vector<std::string_view>& shops, float depth) {
    const float width = length / static_cast<float>(shops.size());
    // Neighbours step through the palette, so no two of them are alike.
    const auto start = static_cast<std::size_t>(site.Luck() * 12);
    for (std::size_t i = 0; i < shops.size(); ++i) {
        const std::size_t look = start + i;
        // Gables and eaves alternate along the row, and one draw for the whole terrace decides
        // which comes first.
        const bool isGable = (i + (site.Luck(1) < .5f)) % 2;
        // The row starts at +x: three houses on 24 m stand at x = 8, 0 and -8. That is why the
        // first is free at +x and the last at -x. Eaves fronts are set back by .25.
        const Site front = site.At({length / 2 - width * (static_cast<float>(i) + .5f), 0, isGable ? 0 : -.25f});
        House(front, {.width = width,
                      .depth = depth,
                      .floors = front.Luck() < .3f ? 3 : 2,
                      .wall = palette::walls[look % palette::walls.size()],
                      .tiles = palette::roofs[look % palette::roofs.size()],
                      .accent = palette::accents[(look + 1) % palette::accents.size()],
                      .roof = isGable ? RoofKind::GableToStreet : RoofKind::EavesToStreet,
                      .hasShutters = !isGable,
                      .hasFlowers = front.Luck(1) < .35f,
                      .isFreeAtPlusX = i == 0,
                      .isFreeAtMinusX = i + 1 == shops.size(),
                      .shop = shops[i]});
    }
}

void Shed(const Site& site, Color color, Vec2 size) {
    constexpr float height = 2.1f;
    site.Block({-size.x / 2, 0, -size.y}, {size.x / 2, height, 0}, color);
    site.FlatDetail()
        .Ink(palette::trim)
        .Wall({-.5f, 0}, {.5f, 1.95f}, .02f)
        .Ink(color.Shaded(.7f))
        .Wall({-.42f, 0}, {.42f, 1.87f}, .03f);
    // The ridge runs from front to back, so the sizes are swapped here, while the rise still
    // follows the width.
    GableRoof(site.At({0, height, -size.y / 2}, 90), {size.y, size.x}, {palette::roofs[1], color, size.x * .28f, .25f});
}

void Garage(const Site& site, Color wall, Color door) {
    constexpr Vec2 size{3.8f, 6};
    constexpr float height = 2.6f;
    site.Block({-size.x / 2, 0, -size.y}, {size.x / 2, height, 0}, wall);
    GarageDoor(site, {2.8f, 2.15f}, door);
    GableRoof(site.At({0, height, -size.y / 2}, 90), {size.y, size.x}, {site.Pick(palette::roofs), wall, 1.1f, .3f});
}

}  // namespace forecourt::props
