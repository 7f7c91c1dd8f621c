/*
 * Builds the wall parts that hold windows, each as a function that fills a node with a mesh and
 * makes it solid. Masonry is laid around the holes first, then each hole is framed and glazed, and
 * the pillars go in before the mesh is shown. The showroom window has no masonry and ends in the
 * same steps. The list at the end pairs names with builders.
 */
#include "content/models/office/PartKinds.h"

namespace forecourt::office {
namespace {

constexpr float half = cellSize / 2, face = wallThickness / 2;
constexpr float frame = .07f, depth = face + .04f;

/// A framed, glazed hole, with `mullions` upright bars evenly across it and a ledge under it outside.
void Glazing(MeshBuilder& pen, const Hole& hole, int mullions, Color color = palette::trim) {
    const auto [from, to] = hole;
    for (const float x : {from.x, to.x}) Bar(pen, {x - frame, from.y}, {x + frame, to.y}, depth, color);
    // These get .02 more depth than the uprights they cross, so that the faces do not coincide at
    // the corners.
    for (const float y : {from.y, to.y})
        Bar(pen, {from.x - frame, y - frame}, {to.x + frame, y + frame}, depth + .02f, color);
    // Bars part the width into mullions + 1 equal panes: two between -1.2 and 1.2 stand at -.4 and
    // .4, and 0 draws none.
    for (int bar = 1; bar <= mullions; ++bar) {
        const float x = Lerp(from.x, to.x, static_cast<float>(bar) / static_cast<float>(mullions + 1));
        Bar(pen, {x - .03f, from.y}, {x + .03f, to.y}, .04f, color);
    }
    pen.Ink(color.Shaded(.92f)).Box({from.x - .1f, from.y - .08f, face}, {to.x + .1f, from.y - .02f, face + .12f});
    Pane(pen, from, to);
}

Node::Builder Windowed(std::vector<Hole> holes, int mullions, WallFinish finish = {}, Color color = palette::trim) {
    // Captured by value, since the builder runs after these arguments are gone.
    return [=](Node& part) {
        MeshBuilder pen;
        MasonryAround(pen, holes, finish);
        for (const Hole& hole : holes) Glazing(pen, hole, mullions, color);
        Pillars(pen);
        Show(part, pen);
        // Glass stops one as a wall does.
        WallSolid(part);
    };
}

/// Glass from the floor to the top, behind a kick plate and a transom.
void ShowroomWindow(Node& part) {
    MeshBuilder pen;
    Bar(pen, {-half, 0}, {half, .22f});
    Bar(pen, {-half, transom - .04f}, {half, transom + .04f}, .05f);
    Pane(pen, {-half, 0}, {half, storeyHeight});
    Pillars(pen);
    Show(part, pen);
    WallSolid(part);
}

}  // namespace

std::vector<PartKind> WindowKinds() {
    const WallFinish painted{.outside = palette::walls[0], .inside = Rgb(0xf0e6d2), .panelling = palette::navy};
    return {
        WallKind("window", Windowed({{{-.9f, 1.05f}, {.9f, transom}}}, 1)),
        WallKind("showroom window", ShowroomWindow),
        WallKind("wide window", Windowed({{{-1.2f, .8f}, {1.2f, 2.3f}}}, 2, painted, palette::iron)),
        WallKind("twin windows", Windowed({{{-1.05f, .55f}, {-.4f, 2.75f}}, {{.4f, .55f}, {1.05f, 2.75f}}}, 0,
                                          {.outside = palette::walls[5], .inside = Rgb(0xf3e6cc)})),
        WallKind("high window", Windowed({{{-1.2f, 2}, {1.2f, 2.75f}}}, 3, {}, palette::teal)),
    };
}

}  // namespace forecourt::office
