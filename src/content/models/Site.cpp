/*
 * Turns calls on a site into drawn scenery, colliders and lights. Copies of a Site share one
 * Works, which collects pens and ground patches and hands the finished meshes to the Scenery when
 * the last copy goes. A site carries two frames: `place`, in the root, for what is drawn, and
 * `local`, in its node, for points and solids. The root's scenery must therefore outlive the whole
 * family.
 */
#include "content/models/Site.h"

#include <deque>

#include "content/sounds/Footsteps.h"
#include "engine/physics/Collider.h"
#include "engine/render/Scenery.h"
#include "game/core/Layers.h"
#include "game/player/FootstepsObj.h"

namespace forecourt {
namespace {

constexpr float anyDistance = std::numeric_limits<float>::infinity();
// Each overlapping layer adds 2 mm, so nine stacked patches reach .018 and still lie below
// Site::paintHeight at .02.
constexpr float patchThickness = .002f, groundDepth = 1;
constexpr float longestGroundTile = 24, longestGroundBox = 48;

// Indexed by the value of Footing, so this list must keep that enum's order and length. Asphalt
// and Paving share one sound.
const AudioClipLibrary& StepsOn(Footing footing) {
    using enum sounds::Ground;
    constexpr std::array grounds{Paving, Paving, Grass, Gravel, Wood, Metal, Tile};
    return sounds::Footsteps(grounds[static_cast<std::size_t>(footing)]);
}

}  // namespace

/// What a family of sites shares while it is being built on.
struct Site::Works {
    struct Drawing {
        MeshBuilder pen;
        float viewDistance;
        bool castsShadow;
        std::vector<Bounds> seenFrom;
    };

    explicit Works(Scenery& scenery) : scenery(scenery) {}
    // Runs when the last site of the family is destroyed. Until then nothing drawn with a pen is
    // in the scenery.
    ~Works() {
        for (auto& [pen, viewDistance, castsShadow, seenFrom] : drawings)
            scenery.Add(Prop{
                .near = pen.Build(), .viewDistance = viewDistance, .castsShadow = castsShadow, .seenFrom = seenFrom});
    }

    /// The height at which a patch clears all that were laid before it.
    float Lay(Bounds patch) {
        // Starts from the root's ground at 0. A first patch tops out at .002, one that overlaps it
        // at .004, and one clear of both at .002 again.
        float height = 0;
        for (const Bounds& other : patches)
            if (other.Overlaps(patch)) height = std::max(height, other.max.y);
        patch.max.y = height + patchThickness;
        return patches.emplace_back(patch).max.y;
    }

    Scenery& scenery;
    // A deque, because callers hold references to earlier pens while new ones are added. A vector
    // would move them as it grows.
    std::deque<Drawing> drawings;
    std::vector<Bounds> patches;
};

Site::Site(Node& root)
    : works(std::make_shared<Works>(root.AddChild("scenery").SetLayer(layer::backdrop).Add<Scenery>())), node(&root) {}

// Moves both frames by the same step. If only one changed, drawings and colliders would drift
// apart.
Site Site::At(Vec3 position, float yaw) const {
    Site moved = *this;
    moved.place = place * Place(position, yaw);
    moved.local = {local.position + local.rotation * position, local.rotation * Yaw(yaw)};
    return moved;
}

Site Site::SeenFrom(Vec3 from, Vec3 to) const {
    Site within = *this;
    within.seenFrom.push_back(Bounds{glm::min(from, to), glm::max(from, to)}.Transformed(place));
    return within;
}

// A positive yaw turns +x towards -z, hence the negated z difference. From (0, 0) to (0, 5) gives
// -90 degrees, which turns +x to +z.
Site Site::Along(Vec2 from, Vec2 to) const {
    return At(OnGround(from), glm::degrees(std::atan2(from.y - to.y, to.x - from.x)));
}

Site Site::Part(std::string name, Vec3 position, float yaw) const {
    Site part = At(position, yaw);
    part.node = &Point(std::move(name), position, yaw);
    // The new node already stands at this pose, so the frame within it starts from nothing.
    // Keeping the old one would apply the offset twice.
    part.local = {};
    return part;
}

Node& Site::Point(std::string name, Vec3 position, float yaw) const {
    return node->AddChild(std::move(name))
        .SetLocalPose({local.position + local.rotation * position, local.rotation * Yaw(yaw)});
}

MeshBuilder& Site::Pen(float viewDistance, bool castsShadow) const {
    works->drawings.push_back({{}, viewDistance, castsShadow, seenFrom});
    return works->drawings.back().pen.SetPlace(place);
}

MeshBuilder& Site::Body() const { return Pen(anyDistance, true); }
MeshBuilder& Site::Detail() const { return Pen(detailDistance, true); }
MeshBuilder& Site::Fine() const { return Pen(fineDistance, true); }
MeshBuilder& Site::FlatBody() const { return Pen(anyDistance, false); }
MeshBuilder& Site::FlatDetail() const { return Pen(detailDistance, false); }
MeshBuilder& Site::FlatFine() const { return Pen(fineDistance, false); }

void Site::Add(const Prop& prop, float size) const {
    Prop placed = prop;
    // The site's boxes replace the prop's own. Without them, the prop keeps what it came with.
    if (!seenFrom.empty()) placed.seenFrom = seenFrom;
    works->scenery.Add(placed, place * Place({}, 0, size));
}

Node& Site::Solid(Shape shape, Vec3 position) const {
    Node& solid = Point("solid", position);
    solid.Add<Collider>(std::move(shape));
    return solid;
}

Node& Site::Solid(Vec3 from, Vec3 to) const { return Solid(BoxShape{glm::abs(to - from)}, (from + to) / 2.f); }

Node& Site::SolidPost(Vec3 foot, float radius, float height) const {
    return Solid(CylinderShape{radius, height}, foot + axis::up * (height / 2));
}

void Site::Floor(Shape shape, Footing footing) const { Solid(std::move(shape)).Add<FootstepsObj>(StepsOn(footing)); }

void Site::Floor(Vec3 from, Vec3 to, Footing footing) const {
    Divide(from.x, to.x, longestGroundBox, [&](float x0, float x1) {
        Divide(from.z, to.z, longestGroundBox, [&](float z0, float z1) {
            const Vec3 start(x0, from.y, z0), end(x1, to.y, z1);
            At((start + end) / 2.f).Floor(BoxShape{glm::abs(end - start)}, footing);
        });
    });
}

// Six points make the wedge: a flat base at 0 and an upright end at `to`'s z.
void Site::Ramp(Vec2 from, Vec2 to, float height, Footing footing) const {
    HullShape wedge;
    for (float x : {from.x, to.x})
        wedge.points.insert(wedge.points.end(), {{x, 0, from.y}, {x, 0, to.y}, {x, height, to.y}});
    Floor(std::move(wedge), footing);
}

float Site::Ground(Vec2 from, Vec2 to, Footing footing, Color color) const {
    // Patches that only touch stay level with each other.
    constexpr float seam = .01f;
    // Drawing and collider keep the full size; only the overlap test uses this shrunken box.
    const Bounds inside{OnGround(glm::min(from, to) + seam), OnGround(glm::max(from, to) - seam)};
    // Lay answers in the root's height, while Flat and the return value need this site's, so the
    // site's own height is taken off.
    const float height = works->Lay(inside.Transformed(place)) - ToRoot().y;
    Divide(from.x, to.x, longestGroundTile, [&](float x0, float x1) {
        Divide(from.y, to.y, longestGroundTile,
               [&](float z0, float z1) { FlatBody().Ink(color, Surface::Ground).Flat({x0, z0}, {x1, z1}, height); });
    });
    Floor(OnGround(from, -groundDepth), OnGround(to, height), footing);
    return height;
}

void Site::Line(Vec2 from, Vec2 to, Color color, float width) const {
    Along(from, to)
        .FlatDetail()
        .Ink(color, Surface::Ground)
        .Flat({0, -width / 2}, {glm::distance(from, to), width / 2}, paintHeight);
}

void Site::Block(Vec3 from, Vec3 to, Color color) const {
    constexpr float footShade = .86f;
    const Vec3 half = glm::abs(to - from) / 2.f;
    Body().Ink(color).Box(from, to, footShade);
    Solid(from, to);
    // The blur grows with height up to a limit: a box 1 m tall gets .8, and from 1.8 m up it stays
    // at 1.2.
    Shade((from + to) / 2.f, {half.x, half.z}, std::min(half.y + .3f, 1.2f));
}

void Site::LightPool(Vec3 centre, Vec2 halfSize, float blur, Color light) const {
    works->scenery.AddLightPool(place * Place(centre), halfSize, blur, light);
}

void Site::Shade(Vec3 centre, Vec2 halfSize, float blur, float darkness) const {
    works->scenery.AddShade(place * Place(centre), halfSize, blur, darkness);
}

}  // namespace forecourt
