/*
 * Builds the list of part kinds for indoor furnishings. Each entry joins an identifier, the two
 * corners of its room and a function that draws the piece on a `Site`; `Interior` wraps these in a
 * `PartKind` with shared grid, turn and type settings. Nothing is drawn while the list is made: a
 * piece takes shape when its `build` is called with a node.
 */
#include "content/models/office/OfficeFurniture.h"
#include "content/models/office/PartKinds.h"
#include "content/models/props/Furniture.h"
#include "content/models/props/Motoring.h"
#include "content/models/props/Plants.h"

namespace forecourt::office {
namespace {

/// What the player sets down on any floor, on a fine grid; `from` and `to` are the corners of its room.
PartKind Interior(std::string identifier, Vec3 from, Vec3 to, void (*furnish)(const Site&)) {
    // The copy has to come before the move below, which may leave `identifier` empty.
    std::string name = identifier;
    // The room is pulled in by .02 at the sides and top and by .05 at the floor. The sofa's runs
    // from (-.98, .05, -.43) to (.98, .88, .43), so two sofas set exactly 2 apart have rooms that
    // stay .04 clear of each other.
    return {.identifier = std::move(identifier),
            .name = std::move(name),
            .type = "Interior objects",
            .gridStep = .25f,
            .storeyStep = 0,
            .turnStep = 45,
            .room = {from + Vec3(.02f, .05f, .02f), to - Vec3(.02f, .02f, .02f)},
            .build = [furnish](Node& part) { furnish(Site(part)); }};
}

/// A wheel on a turntable, for the tyres and rims on sale.
void DisplayStand(const Site& site) {
    props::IndoorBox(site, {-.45f, 0, -.45f}, {.45f, .12f, .45f}, palette::iron);
    props::IndoorBox(site, {-.4f, .12f, -.4f}, {.4f, .16f, .4f}, palette::trim);
    props::IndoorBox(site, {-.04f, .16f, -.04f}, {.04f, .45f, .04f}, palette::steel);
    props::Wheel(site.At({0, .8f, 0}), palette::steel);
    // Only the two plates get a solid here, up to .16, though the wheel's centre is at .8.
    site.Solid({-.45f, 0, -.45f}, {.45f, .16f, .45f});
}

/// Brochures and price lists on a slanted stand.
void BrochureStand(const Site& site) {
    props::IndoorBox(site, {-.3f, 0, -.2f}, {.3f, .04f, .2f}, palette::iron);
    props::IndoorBox(site, {-.03f, .04f, -.03f}, {.03f, 1, .03f}, palette::steel);
    props::IndoorBox(site, {-.3f, .95f, -.12f}, {.3f, 1.35f, .02f}, palette::teal);
    // Adding 2 keeps the colour index from going negative: the three values of x give .2, 2 and
    // 3.8, which the cast cuts to 0, 2 and 3.
    for (const float x : {-.18f, 0.f, .18f})
        props::IndoorBox(site, {x - .08f, 1, .02f}, {x + .08f, 1.25f, .04f},
                         palette::paints[static_cast<int>(x * 10 + 2) % 7]);
    site.Solid({-.3f, 0, -.2f}, {.3f, 1.35f, .2f});
}

}  // namespace

std::vector<PartKind> InteriorKinds() {
    // `furnish` is a plain function pointer, so a lambda in this list cannot capture; sizes and
    // colours are written out in its body.
    return {
        Interior("potted plant", {-.3f, 0, -.3f}, {.3f, 1.3f, .3f},
                 [](const Site& site) { props::PottedPlant(site, 1.1f); }),
        Interior("small plant", {-.2f, 0, -.2f}, {.2f, .8f, .2f},
                 [](const Site& site) { props::PottedPlant(site, .7f); }),
        Interior("sofa", {-1, 0, -.45f}, {1, .9f, .45f}, [](const Site& site) { props::Sofa(site, 2, palette::teal); }),
        Interior("armchair", {-.5f, 0, -.45f}, {.5f, .9f, .45f},
                 [](const Site& site) { props::Sofa(site, 1, palette::red); }),
        Interior("coffee table", {-.6f, 0, -.35f}, {.6f, .45f, .35f},
                 [](const Site& site) { props::Table(site, {1.2f, .7f}, palette::plank, .42f); }),
        Interior("display stand", {-.45f, 0, -.45f}, {.45f, 1.2f, .45f}, DisplayStand),
        Interior("brochure stand", {-.3f, 0, -.2f}, {.3f, 1.35f, .2f}, BrochureStand),
        Interior("shelving", {-1, 0, -.2f}, {1, 1.95f, .2f}, [](const Site& site) { props::Shelves(site, 2); }),
        Interior("tyre rack", {-1, 0, -.4f}, {1, 1.9f, .4f}, props::TyreRack),
        Interior("tool chest", {-.5f, 0, -.3f}, {.5f, 1.1f, .3f}, [](const Site& site) { props::ToolChest(site); }),
        Interior("counter", {-1, 0, -.32f}, {1, .95f, .32f},
                 [](const Site& site) { props::Counter(site, 2, palette::plank); }),
        Interior("water cooler", {-.3f, 0, -.3f}, {.3f, 1.4f, .3f}, WaterCooler),
        Interior("filing cabinet", {-.27f, 0, -.28f}, {.27f, 1.35f, .28f}, FilingCabinet),
        Interior("vending machine", {-.5f, 0, -.36f}, {.5f, 1.95f, .36f},
                 [](const Site& site) { props::VendingMachine(site, palette::red, "COLA"); }),
        Interior("floor lamp", {-.25f, 0, -.25f}, {.25f, 1.7f, .25f},
                 [](const Site& site) {
                     props::FloorLamp(site);
                     site.SolidPost({}, .15f, 1.6f);
                 }),
    };
}

}  // namespace forecourt::office
