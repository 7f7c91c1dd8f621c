#include "content/places/BuildingPlots.h"

#include <array>

#include <fmt/core.h>

#include "content/models/Site.h"
#include "content/models/office/OfficeParts.h"
#include "content/models/props/Plants.h"
#include "content/models/props/Signs.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/office/OfficeArea.h"

namespace forecourt {
namespace {

constexpr Color tint = palette::teal, marking = palette::yellow;
constexpr float pegApart = 6;
constexpr int garageStoreys = 7;

/// A node of its own, switched on and off as a whole, that starts hidden.
Site Look(const Site& office, std::string name) {
    Node& node = office.Point(std::move(name));
    node.SetActive(false);
    return Site(node);
}

/// The four sides of a plot, from the corner at `from`.
std::array<std::pair<Vec2, Vec2>, 4> Sides(const OfficePlot& plot) {
    const auto [from, to] = plot;
    return {{{from, {to.x, from.y}}, {{to.x, from.y}, to}, {to, {from.x, to.y}}, {{from.x, to.y}, from}}};
}

/// A painted line round the plot, with surveyor's pegs along it.
void Boundary(const Site& area, const OfficePlot& plot) {
    for (const auto& [from, to] : Sides(plot)) {
        area.Line(from, to, marking, .15f);
        const float length = glm::distance(from, to);
        const int pegs = std::max(1, static_cast<int>(length / pegApart));
        for (int peg = 0; peg < pegs; ++peg) {
            const Vec2 at = glm::mix(from, to, static_cast<float>(peg) / static_cast<float>(pegs));
            MeshBuilder& pen = area.Detail();
            pen.Ink(palette::plank).Box({at.x - .04f, 0, at.y - .04f}, {at.x + .04f, .7f, at.y + .04f}, .8f);
            pen.Ink(palette::red).Box({at.x - .045f, .55f, at.y - .045f}, {at.x + .045f, .68f, at.y + .045f});
        }
    }
}

/// The spare land's weeds, bushes and sign, wherever it lies beyond what `plot` covers.
void Leftovers(const Site& area, const OfficePlot& plot, const OfficePlot& whole) {
    if (plot.from.y <= whole.from.y) return;
    const Vec2 from(whole.from.x, whole.from.y), to(whole.to.x, plot.from.y - .5f);
    props::Weeds(area, from + .4f, to - .4f, static_cast<int>((to.x - from.x) * (to.y - from.y) / 8));
    Strew(area, {from.x, from.y + .2f}, {to.x, from.y + 1.2f}, 7,
          [](const Site& spot) { props::FloweringBush(spot, .6f + .5f * spot.Luck()); });
    for (const float x : {-16.f, -6.f, 7.f}) props::AnyTree(area.At({x, 0, from.y + .6f}), 1.5f);
    if (plot.from.y > -6)
        props::PoleSign(area.At({-14, 0, -6.5f}), {{"ROOM", "TO GROW"}, {2.6f, 1.4f}, palette::green}, 1.1f);
}

/// Glass tinted over the ground, with its edge lit, as one sees in a plan what a purchase adds.
void Preview(const Site& area, const OfficePlot& adds) {
    constexpr float top = .25f;
    area.FlatBody()
        .Ink(tint.WithAlpha(.28f), Surface::Glass)
        .Box({adds.from.x, .03f, adds.from.y}, {adds.to.x, top, adds.to.y});
    for (const auto& [from, to] : Sides(adds)) {
        const Site side = area.Along(from, to);
        side.FlatDetail()
            .Ink(marking, Surface::Glow)
            .Box({0, top - .03f, -.05f}, {glm::distance(from, to), top + .01f, .05f});
    }
}

void Outline(const Site& area, const OfficePlot& plot) {
    for (const auto& [from, to] : Sides(plot)) {
        area.Line(from, to, tint, .3f);
        area.Along(from, to)
            .FlatDetail()
            .Ink(tint, Surface::Glow)
            .Box({0, .02f, -.04f}, {glm::distance(from, to), .12f, .04f});
    }
}

/// The lines between the cells, where parts that stand freely snap.
void Grid(const Site& area, const OfficePlot& plot) {
    constexpr float cell = office::cellSize, width = .05f;
    MeshBuilder& pen = area.FlatDetail().Ink(palette::neon.WithAlpha(.6f), Surface::Glow);
    for (float x = plot.from.x; x <= plot.to.x + .01f; x += cell)
        pen.Box({x - width, .035f, plot.from.y}, {x + width, .05f, plot.to.y});
    for (float z = plot.from.y; z <= plot.to.y + .01f; z += cell)
        pen.Box({plot.from.x, .035f, z - width}, {plot.to.x, .05f, z + width});
}

/// An owned car standing on the plot, in the built office or beside it, is in the garage, at any storey the office
/// may reach.
void GarageVolume(const Site& area, const OfficePlot& plot) {
    constexpr float height = garageStoreys * office::storeyPitch;
    const Vec2 middle = (plot.from + plot.to) / 2.f, size = plot.to - plot.from;
    Node& volume = area.Point("garage volume", {middle.x, 0, middle.y}).SetLayer(layer::ignoreRays);
    volume.Add<Collider>(BoxShape{{size.x, height, size.y}}, axis::up * (height / 2)).SetTrigger(true);
    volume.Add<OfficeArea>();
}

}  // namespace

void BuildingPlots(const Site& office) {
    const OfficePlot& whole = officePlots.back();
    for (int level = 0; level < static_cast<int>(officePlots.size()); ++level) {
        const OfficePlot& plot = officePlots[static_cast<std::size_t>(level)];
        const int number = level + 1;
        const Site construction = Look(office, fmt::format("construction area {}", number));
        // A new game's office stands on the first level, until the edit-mode rules say otherwise.
        construction.GetNode().SetActive(level == 0);
        Boundary(construction, plot);
        Leftovers(construction, plot, whole);
        // Under its level's area, so that only the grid of the land bought shows.
        Grid(Look(construction, fmt::format("free build area {}", number)), plot);
        GarageVolume(construction, plot);

        // The ground a level adds lies behind and beside what the level before it had.
        const Site upgrade = Look(office, fmt::format("upgrade area {}", number));
        if (level == 0) {
            Preview(upgrade, plot);
        } else {
            const OfficePlot& before = officePlots[static_cast<std::size_t>(level - 1)];
            if (plot.from.y < before.from.y) Preview(upgrade, {plot.from, {plot.to.x, before.from.y}});
            if (plot.from.x < before.from.x)
                Preview(upgrade, {{plot.from.x, before.from.y}, {before.from.x, plot.to.y}});
        }
        Outline(Look(office, fmt::format("current upgrade area {}", number)), plot);
    }
}

}  // namespace forecourt
