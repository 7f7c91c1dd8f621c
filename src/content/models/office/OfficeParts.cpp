/*
 * Draws walls, frames, glass and pillars into a pen, and adds box colliders to a part.
 * `AroundHoles` cuts a wall into rectangles, and both `MasonryAround` and `WallSolidAround` run
 * through it, so that for the same holes the mesh and the solids agree.
 */
#include "content/models/office/OfficeParts.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/FootstepsObj.h"

namespace forecourt::office {
namespace {

constexpr float half = cellSize / 2, face = wallThickness / 2;

/// Calls `piece(from, to)` for the pieces of wall round the holes: full height between them, below and above each.
void AroundHoles(std::span<const Hole> holes, auto&& piece) {
    // A doorway from (-.5, 0) to (.5, 2.55) gives three pieces: the left from x = -1.5 to -.5, the
    // lintel from y = 2.55 to 3.4, and the right from x = .5 to 1.5. Empty pieces are skipped, and
    // a wall without holes is one piece.
    float x = -half;
    for (const auto& [from, to] : holes) {
        if (from.x > x) piece(Vec2(x, 0), Vec2(from.x, storeyHeight));
        if (from.y > 0) piece(Vec2(from.x, 0), Vec2(to.x, from.y));
        if (to.y < storeyHeight) piece(Vec2(from.x, to.y), Vec2(to.x, storeyHeight));
        x = to.x;
    }
    if (x < half) piece(Vec2(x, 0), Vec2(half, storeyHeight));
}

}  // namespace

void MasonryAround(MeshBuilder& pen, std::span<const Hole> holes, const WallFinish& finish) {
    AroundHoles(holes, [&](Vec2 from, Vec2 to) { Masonry(pen, from, to, finish); });
}

void WallSolidAround(Node& part, std::span<const Hole> holes) {
    AroundHoles(holes, [&](Vec2 from, Vec2 to) { WallSolid(part, from, to); });
}

void Masonry(MeshBuilder& pen, Vec2 from, Vec2 to, const WallFinish& finish) {
    const auto shadeAt = [](float y) { return Lerp(.84f, 1.f, y / storeyHeight); };
    // The ink already carries the shade of the top, so the foot's is divided by it. A piece from 0
    // to 1.7 has `top` .92 and `foot` about .913, which multiply back to .84; a piece above it
    // starts at .92 again.
    const float top = shadeAt(to.y), foot = shadeAt(from.y) / top;
    pen.Ink(finish.outside.Shaded(top)).Wall(from, to, face, foot);
    // Only pieces that stand on the floor get the band, cut to the piece where a sill is lower
    // than .4.
    if (from.y == 0) pen.Ink(finish.plinth).Wall(from, {to.x, std::min(to.y, .4f)}, face + .02f);
    pen.At(Compose({}, {}, {1, 1, -1}), [&] {
        pen.Ink(finish.inside.Shaded(top), Surface::Indoor).Wall(from, to, face, foot);
        if (from.y == 0)
            pen.Ink(finish.panelling, Surface::Indoor)
                .Wall(from, {to.x, std::min(to.y, finish.panellingHeight)}, face + .008f, .7f);
    });
}

void Bar(MeshBuilder& pen, Vec2 from, Vec2 to, float depth, Color color) {
    pen.Ink(color).Box({from, 0}, {to, depth});
    pen.Ink(color.Shaded(.9f), Surface::Indoor).Box({from, -depth}, {to, 0}, .85f);
}

void Pane(MeshBuilder& pen, Vec2 from, Vec2 to) {
    pen.Ink(Rgb(0xbfe2ec).WithAlpha(.08f), Surface::Glass).Wall(from, to, .01f);
    pen.At(Compose({}, {}, {1, 1, -1}), [&] { pen.Wall(from, to, .01f); });
}

void Pillars(MeshBuilder& pen, Color color) {
    constexpr float radius = face + .03f;
    pen.Mirrored([&] {
        pen.Ink(color).Box({half - radius, 0, 0}, {half + radius, storeyHeight, radius}, .85f);
        pen.Ink(color.Shaded(.9f), Surface::Indoor)
            .Box({half - radius, 0, -radius}, {half + face, storeyHeight, 0}, .85f);
    });
}

Node& Solid(Node& part, Vec3 from, Vec3 to) {
    // The node sits at the box's middle, so the collider needs no offset; `abs` below lets the
    // corners come in any order.
    Node& solid = part.AddChild("solid", (from + to) / 2.f);
    solid.Add<Collider>(BoxShape{glm::abs(to - from)});
    return solid;
}

Node& Walkway(Node& part, Vec3 from, Vec3 to, sounds::Ground ground) {
    Node& solid = Solid(part, from, to);
    solid.Add<FootstepsObj>(sounds::Footsteps(ground));
    return solid;
}

void WallSolid(Node& part, Vec2 from, Vec2 to) { Solid(part, {from, -face}, {to, face}); }

MeshRenderer& Show(Node& node, MeshBuilder& pen, bool castsShadow) {
    auto& renderer = node.Add<MeshRenderer>(pen.Build());
    renderer.castsShadow = castsShadow;
    return renderer;
}

}  // namespace forecourt::office
