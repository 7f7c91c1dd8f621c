#pragma once

#include <memory>
#include <string>

#include "content/models/Palette.h"
#include "engine/physics/Shape.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Node.h"

namespace forecourt {

struct Prop;

/// What a walker hears underfoot.
enum class Footing { Asphalt, Paving, Grass, Gravel, Wood, Metal, Tile };

/// A spot to build on: a frame in which to draw scenery, make it solid, light it and name its points. Whatever is
/// built on a site faces +z, so one who looks at its front has +x to the left. Sites are cheap values; what was drawn
/// on them becomes scenery when the last one of their family is gone.
///
///     void BuildKiosk(const Site& site) {
///         site.Ground({-4, -4}, {4, 2}, Footing::Paving, palette::paving);
///         site.Block({-1.5f, 0, -2}, {1.5f, 2.6f, 0}, palette::cream);
///         site.Detail().Ink(palette::red, Surface::Lamp).Text("NEWS", {0, 2.2f, .02f}, .3f);
///         props::Bench(site.At({3, 0, -1}, -90));
///         site.Point("customer", {0, 0, 1}, 180);
///     }
class Site {
public:
    /// Where paint on the ground lies, clear of every patch under it.
    static constexpr float paintHeight = .02f;

    /// Starts a family of sites, and gives `root` the scenery that they share.
    explicit Site(Node& root);

    // Frames and nodes

    Site At(Vec3 position, float yaw = 0) const;
    /// A site at `from` whose +x points to `to`, for what runs along a line.
    Site Along(Vec2 from, Vec2 to) const;
    /// The same spot, whose pens and models are seen only from within the box between two opposite corners, or from
    /// within the boxes named before it: for an inside that its walls hide from everywhere else.
    Site SeenFrom(Vec3 from, Vec3 to) const;
    /// As `At`, with a node of its own that holds its points and solids.
    Site Part(std::string name, Vec3 position = {}, float yaw = 0) const;
    /// A node for the game to find by name, or to hang behaviours and moving meshes on.
    Node& Point(std::string name, Vec3 position = {}, float yaw = 0) const;
    /// The node of the nearest `Part`.
    Node& GetNode() const { return *node; }
    /// Where a point of this site lies in the family's root.
    Vec3 ToRoot(Vec3 point = {}) const { return place * Vec4(point, 1); }
    /// A number from 0 to 1 that is always the same for this spot and `salt`.
    float Luck(float salt = 0) const { return Scatter(ToRoot() + axis::up * salt); }
    const auto& Pick(const auto& list, float salt = 0) const {
        return list[static_cast<std::size_t>(Luck(salt) * static_cast<float>(std::size(list)))];
    }

    // Each of these hands out a fresh pen. What one pen draws is culled as one, so take a new pen for each thing.

    /// Seen from anywhere: walls, roofs, large signs. Every triangle here is paid for all over town.
    MeshBuilder& Body() const;
    /// Seen from 80 m: frames, posts, lettering, whatever is as large as a person.
    MeshBuilder& Detail() const;
    /// Seen from 35 m: sills, furniture, small things.
    MeshBuilder& Fine() const;
    /// As `Body`, `Detail` and `Fine`, without a shadow: for the ground and what lies flat on it or on a wall.
    MeshBuilder& FlatBody() const;
    MeshBuilder& FlatDetail() const;
    MeshBuilder& FlatFine() const;
    /// Stands a ready-made model here.
    void Add(const Prop& prop, float size = 1) const;

    // What stops walkers and cars. None of it is drawn.

    /// A box between two opposite corners.
    Node& Solid(Vec3 from, Vec3 to) const;
    Node& SolidPost(Vec3 foot, float radius, float height) const;
    Node& Solid(Shape shape, Vec3 position = {}) const;
    /// A solid to walk on.
    void Floor(Vec3 from, Vec3 to, Footing footing) const;
    void Floor(Shape shape, Footing footing) const;
    /// A slope between two (x, z) corners that rises from 0 at `from`'s z to `height` at `to`'s.
    void Ramp(Vec2 from, Vec2 to, float height, Footing footing) const;

    // Drawn and solid at once

    /// A patch of ground between two (x, z) corners. It lies a hair above the patches that were there before it.
    /// Returns its height.
    float Ground(Vec2 from, Vec2 to, Footing footing, Color color) const;
    /// A painted line on the ground.
    void Line(Vec2 from, Vec2 to, Color color = palette::marking, float width = .12f) const;
    /// A box of the `Body`, darker towards its foot, with its contact shadow.
    void Block(Vec3 from, Vec3 to, Color color) const;

    // Light on the ground: full over the (x, z) rectangle of `halfSize`, and fading over `blur` metres beyond.

    /// Shows while the lamps are lit.
    void LightPool(Vec3 centre, Vec2 halfSize, float blur, Color light = palette::lampLight.Shaded(.7f)) const;
    /// A contact shadow.
    void Shade(Vec3 centre, Vec2 halfSize, float blur, float darkness = .3f) const;

private:
    struct Works;

    MeshBuilder& Pen(float viewDistance, bool castsShadow) const;

    std::shared_ptr<Works> works;
    Node* node;
    /// This frame in the root, and in `node`.
    Mat4 place;
    Pose local;
    /// In the family's root; none for what is seen from anywhere.
    std::vector<Bounds> seenFrom;
};

/// How far the pens of a site are seen, for ready-made models that are to be culled along with them.
inline constexpr float detailDistance = 80, fineDistance = 35;

/// The point on the ground at (x, z).
constexpr Vec3 OnGround(Vec2 point, float y = 0) { return {point.x, y, point.y}; }

/// Calls `visit(x)` for the middles of the equal pieces, each about `step` long, that fill `from` to `to`.
void Spread(float from, float to, float step, std::invocable<float> auto&& visit) {
    const int count = std::max(1, static_cast<int>(std::round(std::abs(to - from) / step)));
    for (int i = 0; i < count; ++i)
        visit(from + (to - from) * (static_cast<float>(i) + .5f) / static_cast<float>(count));
}

/// Calls `visit(spot)` for `count` sites that chance places and turns between two (x, z) corners of `site`.
void Strew(const Site& site, Vec2 from, Vec2 to, int count, std::invocable<const Site&> auto&& visit) {
    for (float i = 0; i < static_cast<float>(count); ++i) {
        const Vec2 share(site.Luck(i + from.x), site.Luck(-i - 1 + from.y));
        visit(site.At(OnGround(glm::mix(from, to, share)), site.Luck(i + .5f) * 360));
    }
}

/// Calls `visit(start, end)` for the equal pieces, none longer than `longest`, that fill `from` to `to`.
void Divide(float from, float to, float longest, std::invocable<float, float> auto&& visit) {
    const int count = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / longest)));
    const auto at = [&](int i) { return from + (to - from) * static_cast<float>(i) / static_cast<float>(count); };
    for (int i = 0; i < count; ++i) visit(at(i), at(i + 1));
}

}  // namespace forecourt
