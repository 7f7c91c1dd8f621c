#include "content/models/props/Scrap.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "content/models/Palette.h"
#include "content/models/Site.h"
#include "content/models/cars/CarBody.h"
#include "content/models/cars/CarModel.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Behaviour.h"
#include "engine/system/PerRun.h"
#include "game/core/Layers.h"
#include "game/town/RustMetalPart.h"
#include "game/town/RustObject.h"

namespace forecourt::props {
namespace {

/// The panels that the hammer can dent and knock off, in the order of their ids, and what each is called.
constexpr std::array<std::pair<CarSlot, const char*>, 13> parts{{
    {CarSlot::FrontBumper, "front bumper"},
    {CarSlot::BackBumper, "back bumper"},
    {CarSlot::FrontLeftFender, "front left fender"},
    {CarSlot::FrontRightFender, "front right fender"},
    {CarSlot::BackLeftFender, "back left fender"},
    {CarSlot::BackRightFender, "back right fender"},
    {CarSlot::FrontLeftDoor, "front left door"},
    {CarSlot::FrontRightDoor, "front right door"},
    {CarSlot::BackLeftDoor, "back left door"},
    {CarSlot::BackRightDoor, "back right door"},
    {CarSlot::Hood, "hood"},
    {CarSlot::Roof, "roof"},
    {CarSlot::Trunk, "trunk"},
}};
constexpr int firstPartSlot = static_cast<int>(CarSlot::FrontBumper), lastPartSlot = static_cast<int>(CarSlot::Trunk);
static_assert(lastPartSlot - firstPartSlot + 1 == static_cast<int>(parts.size()));

/// Old cars of the town's kinds, gone soft on their springs.
constexpr std::array rustShapes{
    CarShape{.bumpers = CarShape::Bumpers::Chrome, .lamps = CarShape::Lamps::Round, .grille = CarShape::Grille::Bars},
    carStyle::hatchback,
    carStyle::estate,
    carStyle::pickup,
};

/// Where the coarse model takes over.
constexpr float farFrom = 24;
/// How much a flat tyre has sunk, as a share of its radius.
constexpr float flatShare = .22f;
/// The longest edge left on a panel, so that a dent can crumple it.
constexpr float crumpleEdge = .22f;
/// How far in a panel gives at a full dent.
constexpr float doorDent = .24f, bumperDent = .14f, hoodDent = .08f;

Vec3 Unit(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3();
}

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + .5f); }
std::array<std::uint8_t, 4> Bytes(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }

struct Triangle {
    std::array<Vertex, 3> corners;
    /// The id of the panel it belongs to, or -1 for the body.
    int part = -1;

    Vec3 Centre() const { return (corners[0].position + corners[1].position + corners[2].position) / 3.f; }
};

bool IsPanel(const Triangle& triangle) {
    const int slot = triangle.corners[0].slot;
    return slot >= firstPartSlot && slot <= lastPartSlot;
}

std::vector<Triangle> TrianglesOf(const Mesh& mesh) {
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        Triangle& triangle = triangles.emplace_back();
        for (int corner = 0; corner < 3; ++corner) triangle.corners[corner] = mesh.vertices[mesh.indices[i + corner]];
        if (IsPanel(triangle)) triangle.part = triangle.corners[0].slot - firstPartSlot;
    }
    return triangles;
}

Vertex Between(const Vertex& a, const Vertex& b) {
    Vertex middle = a;
    middle.position = (a.position + b.position) * .5f;
    middle.normal = Unit(a.normal + b.normal);
    middle.uv = (a.uv + b.uv) * .5f;
    return middle;
}

/// Splits every panel edge longer than `crumpleEdge` in half until none is left. An edge is split by its own length
/// alone, so that the faces on both sides of it split alike and leave no crack when they bend.
void Refine(std::vector<Triangle>& triangles) {
    for (int round = 0; round < 8; ++round) {
        std::vector<Triangle> finer;
        bool split = false;
        for (const Triangle& triangle : triangles) {
            const auto& c = triangle.corners;
            const auto isLong = [&](int from) {
                return glm::distance(c[from].position, c[(from + 1) % 3].position) > crumpleEdge;
            };
            const std::array<bool, 3> long_{isLong(0), isLong(1), isLong(2)};
            const int count = long_[0] + long_[1] + long_[2];
            if (triangle.part < 0 || count == 0) {
                finer.push_back(triangle);
                continue;
            }
            split = true;
            const auto add = [&](const Vertex& a, const Vertex& b, const Vertex& d) {
                finer.push_back({{a, b, d}, triangle.part});
            };
            if (count == 3) {
                const Vertex ab = Between(c[0], c[1]), bc = Between(c[1], c[2]), ca = Between(c[2], c[0]);
                add(c[0], ab, ca), add(ab, c[1], bc), add(ca, bc, c[2]), add(ab, bc, ca);
                continue;
            }
            // Turned so that the first long edge starts at a.
            int first = 0;
            while (!long_[first] || (count == 2 && !long_[(first + 1) % 3])) ++first;
            const Vertex &a = c[first], &b = c[(first + 1) % 3], &d = c[(first + 2) % 3];
            const Vertex ab = Between(a, b);
            if (count == 1) {
                add(a, ab, d), add(ab, b, d);
                continue;
            }
            const Vertex bd = Between(b, d);
            add(ab, b, bd), add(a, ab, bd), add(a, bd, d);
        }
        triangles = std::move(finer);
        if (!split) return;
    }
}

/// Points sorted into cubes, for finding the panel nearest to a piece of trim.
class Grid {
public:
    static constexpr float cell = .08f;

    void Add(Vec3 point, int part) { cells[Key(point)].push_back({point, part}); }

    /// The part with a point nearest to `point`, and how far that is; -1 when none is within a cell.
    std::pair<int, float> Nearest(Vec3 point, int onlyPart = -1, int exceptPart = -1) const {
        std::pair<int, float> best{-1, cell};
        const glm::ivec3 at = CellOf(point);
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 1; ++y)
                for (int z = -1; z <= 1; ++z) {
                    const auto found = cells.find(Key(at + glm::ivec3(x, y, z)));
                    if (found == cells.end()) continue;
                    for (const auto& [other, part] : found->second) {
                        if ((onlyPart >= 0 && part != onlyPart) || part == exceptPart) continue;
                        const float away = glm::distance(point, other);
                        if (away < best.second) best = {part, away};
                    }
                }
        return best;
    }

private:
    static glm::ivec3 CellOf(Vec3 point) { return glm::ivec3(glm::floor(point / cell)); }
    static std::int64_t Key(glm::ivec3 at) {
        return (std::int64_t(at.x + 512) << 40) | (std::int64_t(at.y + 512) << 20) | std::int64_t(at.z + 512);
    }
    static std::int64_t Key(Vec3 point) { return Key(CellOf(point)); }

    std::unordered_map<std::int64_t, std::vector<std::pair<Vec3, int>>> cells;
};

/// Seams, handles and lamp rims go with the panel they sit on.
void GiveTrimToPanels(std::vector<Triangle>& triangles) {
    Grid panels;
    for (const Triangle& triangle : triangles)
        if (triangle.part >= 0)
            for (const Vertex& corner : triangle.corners) panels.Add(corner.position, triangle.part);
    for (Triangle& triangle : triangles) {
        if (triangle.part >= 0 || triangle.corners[0].slot != 0 || triangle.corners[0].surface == Surface::Glass)
            continue;
        const int part = panels.Nearest(triangle.Centre()).first;
        if (part < 0) continue;
        const bool sitsOnIt = std::ranges::all_of(triangle.corners, [&](const Vertex& corner) {
            return panels.Nearest(corner.position, part).first == part;
        });
        if (sitsOnIt) triangle.part = part;
    }
}

/// Most of the glass is gone: what is left of a broken pane is a few teeth along its frame.
void BreakWindows(std::vector<Triangle>& triangles, int variant) {
    std::vector<Triangle> kept;
    for (Triangle triangle : triangles) {
        if (triangle.corners[0].surface != Surface::Glass) {
            kept.push_back(triangle);
            continue;
        }
        const Vec3 centre = triangle.Centre();
        const bool isWindscreen = std::abs(centre.x) < .35f && centre.z > 0;
        const Vec3 pane(std::round(centre.x * 2), 0, std::round(centre.z * 1.5f));
        if (isWindscreen || Scatter(pane + Vec3(0, variant, 0)) > .75f) {
            kept.push_back(triangle);
            continue;
        }
        if (Scatter(centre * 7.f) > .5f) continue;
        // A tooth from the lowest corner.
        auto& c = triangle.corners;
        const int low = static_cast<int>(
            std::ranges::min_element(c, {}, [](const Vertex& corner) { return corner.position.y; }) - c.begin());
        for (Vertex& corner : c)
            corner.position = glm::mix(c[low].position, corner.position, .25f + .3f * Scatter(centre * 3.f));
        kept.push_back(triangle);
    }
    triangles = std::move(kept);
}

/// The inside of the panels and the pillars, so that a hole or a lost window shows a hollow body and not the yard.
void AddInsides(std::vector<Triangle>& triangles, Color paint) {
    const auto inside = Bytes(Lerp(paint, Rgb(0x3a2418), .72f));
    const std::size_t count = triangles.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Triangle& outer = triangles[i];
        if (outer.corners[0].surface != Surface::Paint || outer.corners[0].slot > lastPartSlot) continue;
        Triangle inner{{outer.corners[0], outer.corners[2], outer.corners[1]}, outer.part};
        for (Vertex& corner : inner.corners) {
            corner.position -= corner.normal * .018f;
            corner.normal = -corner.normal;
            corner.surface = Surface::Matte;
            corner.slot = 0;
            corner.color = inside;
        }
        triangles.push_back(inner);
    }
}

/// Sagging seats on the cabin floor, torn at the driver's.
void DrawSeats(MeshBuilder& pen, const CarShape& shape, Color cloth) {
    const Bounds room = CabinSpace(shape);
    const float floor = room.min.y, length = room.max.z - room.min.z, inner = room.max.x - .04f;
    const float front = room.max.z - length * .3f;
    pen.Ink(cloth);
    for (const float side : {-1.f, 1.f}) {
        const float from = side < 0 ? -inner : .06f, to = side < 0 ? -.06f : inner;
        pen.Box({from, floor, front - .5f}, {to, floor + .24f, front});
        pen.Box({from + .02f, floor + .2f, front - .62f}, {to - .02f, floor + .78f, front - .46f});
    }
    if (shape.back != CarShape::Back::OpenBed && room.max.z - room.min.z > 1.4f) {
        const float back = room.min.z + .15f;
        pen.Box({-inner, floor, back + .1f}, {inner, floor + .22f, back + .6f});
        pen.Box({-inner, floor + .18f, back}, {inner, floor + .72f, back + .14f});
    }
    pen.Ink(Rgb(0xd9c9a0))
        .Box({-inner + .12f, floor + .245f, front - .32f}, {-inner + .3f, floor + .25f, front - .12f});
}

/// A steel wheel on a tyre gone flat, its outer face to +x.
void DrawFlatWheel(MeshBuilder& pen, const CarShape& shape, Vec3 hub, float side, int sides) {
    const float radius = shape.wheelRadius, face = .11f, rim = radius * .62f;
    MeshBuilder wheel;
    wheel.SetPlace(Compose({}, Quat(axis::up, axis::right)));
    wheel.Ink(palette::rubber)
        .Lathe({{radius - .02f, -face},
                {radius, -face * .6f},
                {radius, face * .6f},
                {radius - .02f, face},
                {rim, face - .01f}},
               sides);
    wheel.Ink(Rgb(0x7a6a60)).Lathe({{rim, face - .008f}, {rim * .85f, face + .01f}, {rim * .35f, face + .02f}}, sides);
    wheel.Ink(palette::rust).Disc({0, face + .021f, 0}, rim * .33f, sides / 2 + 2);
    const SharedMesh drawn = wheel.Build();
    Mesh flat = *drawn;
    // Squashed at the foot, where the rubber bulges out sideways.
    const float floor = -radius * (1 - flatShare);
    for (Vertex& vertex : flat.vertices) {
        const float below = std::max(floor - vertex.position.y, 0.f);
        vertex.position.y = std::max(vertex.position.y, floor);
        vertex.position.x *= 1 + below / radius * 1.6f * (vertex.color[0] < 80);
    }
    pen.Append(flat, Compose(hub, side > 0 ? Quat() : Yaw(180)));
}

/// The wheels sit lower than a sound car's, and one corner lower still.
Mat4 Stance(int variant) {
    const float lean = variant % 2 ? 1.4f : -1.1f, nod = variant % 3 == 0 ? 1.2f : -.8f;
    return Compose({}, Euler({nod, 90, lean}));
}

/// A rust car's meshes and where its panels are, in the space of its node: drawn once for each kind.
struct RustModel {
    SharedMesh mesh, far;
    std::array<Bounds, parts.size()> panels;
    std::array<Vec3, parts.size()> dents;
    Bounds whole;
    /// What the hammer hits where it misses a panel: inside every panel, so that a blow on one lands on it.
    Bounds shell;
};

float DentDepth(CarSlot slot) {
    switch (slot) {
        case CarSlot::FrontBumper:
        case CarSlot::BackBumper: return bumperDent;
        case CarSlot::Hood:
        case CarSlot::Trunk: return hoodDent;
        default: return doorDent;
    }
}

/// From 1 at the middle of a hollow to 0 at its edge, creased so that the sheet folds rather than bows.
float Crumple(Vec3 point, Vec3 hollow, float radius, float seed) {
    const float share = glm::distance(point, hollow) / radius;
    if (share >= 1) return 0;
    const float bowl = (1 - share * share) * (1 - share * share);
    const Vec3 fold = Unit(Vec3(Scatter(Vec3(seed)) - .5f, Scatter(Vec3(seed, 1, 0)) - .5f, .6f));
    const float crease = std::abs(glm::fract(glm::dot(point, fold) * 5.5f + seed) * 2 - 1);
    return bowl * (.6f + .55f * crease);
}

/// Puts the faces where the car stands, each following the joint of its panel.
Mesh Assemble(const std::vector<Triangle>& triangles, const Mat4& place) {
    const Mat3 turn(place);
    Mesh mesh;
    for (const Triangle& triangle : triangles)
        for (Vertex corner : triangle.corners) {
            corner.position = place * Vec4(corner.position, 1);
            corner.normal = Unit(turn * corner.normal);
            corner.joint = static_cast<std::uint8_t>(triangle.part + 1);
            mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back(corner);
            mesh.bounds.Include(corner.position);
        }
    return mesh;
}

void AddWheels(std::vector<Triangle>& triangles, const CarShape& shape, int sides) {
    MeshBuilder pen;
    for (const float z : {shape.FrontAxle(), shape.BackAxle()})
        for (const float side : {-1.f, 1.f})
            DrawFlatWheel(pen, shape, {side * (shape.width / 2 - .115f), shape.wheelRadius, z}, side, sides);
    for (const Triangle& triangle : TrianglesOf(*pen.Build())) triangles.push_back({triangle.corners, -1});
}

RustModel DrawRustModel(int variant) {
    const CarShape& shape = rustShapes[static_cast<std::size_t>(variant) % rustShapes.size()];
    const Color paint = palette::paints[static_cast<std::size_t>(variant) % palette::paints.size()];
    const Mat4 place = Compose({0, -shape.wheelRadius * flatShare, 0}) * Stance(variant);

    // From afar: the same panels, which go when they come off, but no dents, glass or seats.
    std::vector<Triangle> triangles = TrianglesOf(*CarBodyMesh(shape, CarDetail::Far));
    GiveTrimToPanels(triangles);
    AddWheels(triangles, shape, 8);
    RustModel model;
    model.far = std::make_shared<const Mesh>(Assemble(triangles, place));

    triangles = TrianglesOf(*CarBodyMesh(shape, CarDetail::Near));
    BreakWindows(triangles, variant);
    AddInsides(triangles, paint);
    Refine(triangles);
    GiveTrimToPanels(triangles);
    AddWheels(triangles, shape, 12);
    MeshBuilder pen;
    DrawSeats(pen, shape, variant % 2 ? Rgb(0x8a5a3c) : Rgb(0x6e6258));
    for (const Triangle& triangle : TrianglesOf(*pen.Build())) triangles.push_back({triangle.corners, -1});

    Mesh mesh = Assemble(triangles, place);
    for (const Vertex& vertex : mesh.vertices)
        if (vertex.joint > 0) model.panels[vertex.joint - 1].Include(vertex.position);
    model.whole = mesh.bounds;
    const float height = shape.height - shape.wheelRadius * flatShare;
    model.shell = Bounds::Around({0, height / 2, 0}, {shape.length - .12f, height - .06f, shape.width - .16f});

    // A dent pins the panel's rim to its neighbours and sinks the middle in two or three creased hollows.
    Grid others;
    for (const Vertex& vertex : mesh.vertices)
        if (vertex.surface == Surface::Paint) others.Add(vertex.position, vertex.joint);
    for (int id = 0; id < static_cast<int>(parts.size()); ++id) {
        Vec3 inwards{};
        for (const Vertex& vertex : mesh.vertices)
            if (vertex.joint == id + 1 && vertex.surface == Surface::Paint) inwards -= vertex.normal;
        inwards = Unit(inwards);
        const Bounds& panel = model.panels[id];
        const float seed = static_cast<float>(variant * 17 + id);
        const Vec3 size = panel.Size();
        // The hollows lie on the sheet, clear of its rim.
        std::vector<Vec3> middle;
        for (const Vertex& vertex : mesh.vertices)
            if (vertex.joint == id + 1 && vertex.surface == Surface::Paint &&
                others.Nearest(vertex.position, -1, id + 1).first < 0)
                middle.push_back(vertex.position);
        if (middle.empty()) middle.push_back(panel.Centre());
        std::vector<Vec3> hollows;
        for (int hollow = 0; hollow < 3; ++hollow)
            hollows.push_back(middle[static_cast<std::size_t>(Scatter(Vec3(seed, hollow, 1)) * .999f * middle.size())]);
        model.dents[id] = hollows[0];
        const float radius = std::clamp(glm::length(size) * .36f, .25f, .5f);
        const float depth = DentDepth(parts[id].first);
        mesh.blendShapes.emplace_back();
        for (const Vertex& vertex : mesh.vertices) {
            Vec3 offset{};
            if (vertex.joint == id + 1) {
                float give = 0;
                for (int hollow = 0; const Vec3& at : hollows)
                    give = std::max(give, Crumple(vertex.position, at, radius * (hollow++ ? .7f : 1.f), seed));
                // Its rim stays on the body; a rim next to no other panel is free to fold in.
                const auto [neighbour, away] = others.Nearest(vertex.position, -1, id + 1);
                const float pin = neighbour >= 0 ? std::min(away / Grid::cell, 1.f) : 1;
                offset = inwards * (depth * give * pin);
            }
            mesh.blendShapes.back().push_back(offset);
        }
    }
    model.mesh = std::make_shared<const Mesh>(std::move(mesh));
    return model;
}

const RustModel& RustModelOf(int variant) {
    auto& made = PerRun<std::map<int, RustModel>>();
    const auto found = made.find(variant);
    if (found != made.end()) return found->second;
    return made.emplace(variant, DrawRustModel(variant)).first->second;
}

/// Shows each panel's dent in its light as well as its shape: the faces that a dent has tilted take the light as
/// they now lie, so that a crumple reads as facets; and the paint is scraped down to bare metal once it has been hit.
class DentLook final : public Behaviour {
public:
    Ref<MeshRenderer> renderer;
    SharedMesh rest, far;
    std::array<Vec3, parts.size()> dents;

private:
    void OnUpdate() override {
        bool changed = false;
        for (int id = 0; id < static_cast<int>(parts.size()); ++id) {
            const float weight = renderer->GetBlendShapeWeight(id);
            if (weight != shown[id]) shown[id] = weight, changed = true;
            Material& material = renderer->GetMaterial(static_cast<int>(parts[id].first));
            if (weight > 0 && !material.isDamaged) {
                material.isDamaged = true;
                material.dentCentre = dents[id];
            }
        }
        if (changed) renderer->SetMesh(Relit()).AddDetailLevel(far, farFrom);
    }

    /// The rest mesh with the normals of its faces as the dents have turned them.
    SharedMesh Relit() const {
        auto mesh = std::make_shared<Mesh>(*rest);
        std::vector<Vec3> now(mesh->vertices.size());
        for (std::size_t i = 0; i < now.size(); ++i) now[i] = mesh->vertices[i].position;
        for (std::size_t shape = 0; shape < mesh->blendShapes.size(); ++shape)
            if (const float weight = shown[shape] / RustObject::fullDent; weight > 0)
                for (std::size_t i = 0; i < now.size(); ++i) now[i] += mesh->blendShapes[shape][i] * weight;
        // The mesh is a soup of faces, three corners each.
        for (std::size_t i = 0; i + 2 < now.size(); i += 3) {
            Vertex* corners = &mesh->vertices[i];
            if (now[i] == corners[0].position && now[i + 1] == corners[1].position && now[i + 2] == corners[2].position)
                continue;
            const auto faceOf = [](Vec3 a, Vec3 b, Vec3 c) { return Unit(glm::cross(b - a, c - a)); };
            Vec3 was = faceOf(corners[0].position, corners[1].position, corners[2].position);
            Vec3 is = faceOf(now[i], now[i + 1], now[i + 2]);
            if (glm::dot(was, corners[0].normal + corners[1].normal + corners[2].normal) < 0) was = -was, is = -is;
            for (int corner = 0; corner < 3; ++corner) {
                Vertex& vertex = corners[corner];
                // Tilted further than it is, and darker the deeper it lies, so that a hollow shows in any light.
                vertex.normal = Unit(vertex.normal + (is - was) * 1.8f);
                const float depth = std::min(glm::distance(now[i + corner], vertex.position) / hollowShade, 1.f);
                for (int channel = 0; channel < 3; ++channel)
                    vertex.color[channel] = static_cast<std::uint8_t>(vertex.color[channel] * (1 - .65f * depth));
            }
        }
        return mesh;
    }

    static constexpr float hollowShade = .2f;
    std::array<float, parts.size()> shown{};
};

ParticleStyle SettlingDust() {
    ParticleStyle dust = ParticleStyle::Smoke();
    dust.rate = 40;
    dust.duration = 5.5f;
    dust.area = {3.6f, .2f, 1.6f};
    dust.startColor = Rgb(0xb09a7a, .6f);
    dust.endColor = Rgb(0xd8c8a8, 0);
    return dust;
}

void PaintRust(MeshRenderer& renderer, int variant) {
    const Color paint = palette::paints[static_cast<std::size_t>(variant) % palette::paints.size()];
    const Color faded = Lerp(paint, palette::stone, .28f);
    for (int slot = static_cast<int>(CarSlot::Body); slot <= lastPartSlot; ++slot) {
        Material& material = renderer.GetMaterial(slot);
        material.color = faded.Shaded(.92f + .16f * Scatter(Vec3(variant, slot, 5)));
        material.smoothness = .35f, material.metallic = .1f;
        material.isRust = true;
        material.dirt = .25f;
    }
    // A door from another car, in primer or someone else's paint.
    const int odd = static_cast<int>(CarSlot::FrontLeftDoor) + variant % 4;
    renderer.GetMaterial(odd).color =
        variant % 2 ? Rgb(0x7d807c)
                    : Lerp(palette::paints[(variant + 2) % palette::paints.size()], palette::stone, .3f);
    renderer.GetMaterial(0).dirt = .6f;
    for (int slot = static_cast<int>(CarSlot::HeadLights); slot <= static_cast<int>(CarSlot::InteriorLight); ++slot)
        renderer.GetMaterial(slot).dirt = .5f;
}

/// Scrap: a bent panel, a wheel rim, an exhaust or a bumper, with its box.
MeshBuilder& DrawScrap(MeshBuilder& pen, int kind, Vec3& size) {
    switch (kind % 4) {
        case 0: {
            // A folded sheet of a door, painted on one face and bare on the other.
            size = {.56f, .16f, .4f};
            const Color paint = palette::paints[static_cast<std::size_t>(kind / 4) % palette::paints.size()];
            const std::vector<Vec2> fold{{-.28f, -.05f}, {-.02f, .07f}, {.08f, .02f}, {.28f, .06f}};
            for (std::size_t at = 1; at < fold.size(); ++at) {
                const Vec2 a = fold[at - 1], b = fold[at];
                const Vec3 up = Unit(Vec3(a.y - b.y, b.x - a.x, 0));
                const float skew = .04f * static_cast<float>(at % 2);
                pen.Ink(paint, Surface::Paint)
                    .Polygon({{a.x, a.y, -.2f + skew}, {b.x, b.y, -.2f}, {b.x, b.y, .2f}, {a.x, a.y, .2f - skew}}, up);
                pen.Ink(Rgb(0x5a3a28))
                    .Polygon({{a.x, a.y - .01f, -.2f + skew},
                              {b.x, b.y - .01f, -.2f},
                              {b.x, b.y - .01f, .2f},
                              {a.x, a.y - .01f, .2f - skew}},
                             -up);
            }
            break;
        }
        case 1:
            // A steel rim, with the stud holes in its dish.
            size = {.46f, .46f, .2f};
            pen.SetPlace(Compose({}, Quat(axis::up, axis::forward)));
            pen.Ink(Rgb(0x8a8580), Surface::Chrome)
                .Lathe({{.2f, -.09f}, {.22f, -.08f}, {.19f, -.06f}, {.19f, .06f}, {.22f, .08f}, {.2f, .09f}}, 12);
            pen.Ink(Rgb(0x77706a)).Lathe({{.19f, .02f}, {.12f, .04f}, {.05f, .05f}, {0, .05f}}, 10);
            pen.Ink(palette::rust).Lathe({{0, -.03f}, {.05f, -.03f}, {.12f, -.02f}, {.19f, .0f}}, 10);
            pen.Ink(palette::rubber);
            for (int hole = 0; hole < 4; ++hole) {
                const float angle = glm::half_pi<float>() * hole;
                pen.Disc({.085f * std::cos(angle), .052f, .085f * std::sin(angle)}, .018f, 6);
            }
            pen.SetPlace({});
            break;
        case 2:
            // A length of exhaust, bent up to its silencer.
            size = {.7f, .2f, .2f};
            pen.Ink(Rgb(0x6a5a50)).Tube({-.35f, -.04f, 0}, {-.05f, -.04f, 0}, .03f, .03f, 6);
            pen.Tube({-.05f, -.04f, 0}, {.08f, .02f, .02f}, .03f, .03f, 6);
            pen.Ink(palette::rust).Cylinder({.08f, .02f, .02f}, {.34f, .02f, .02f}, .08f, 8);
            pen.Ink(palette::iron).Cylinder({-.36f, -.04f, 0}, {-.33f, -.04f, 0}, .05f, 6);
            break;
        default:
            // A bumper bar, bowed where it was struck.
            size = {.9f, .12f, .16f};
            pen.Ink(Rgb(0xd6dade), Surface::Chrome);
            pen.Box({-.45f, -.05f, -.06f}, {-.1f, .05f, .04f});
            pen.Box({-.1f, -.05f, -.03f}, {.15f, .05f, .07f});
            pen.Box({.15f, -.05f, -.06f}, {.45f, .05f, .04f});
            pen.Ink(palette::rust).Box({-.3f, -.052f, -.062f}, {-.18f, .052f, .02f});
    }
    return pen;
}

}  // namespace

RustObject& RustCar(Node& parent, int variant) {
    const RustModel& model = RustModelOf(variant);
    // The panels run along the node's x, so that its forward points across the car.
    Node& body = parent.AddChild("rust car", {}, -90);
    body.Add<Collider>(BoxShape{model.shell.Size()}, model.shell.Centre());
    body.Add<NavObstacle>();

    auto& rust = body.Add<RustObject>();
    std::vector<Node*> joints{&body};
    for (int id = 0; id < static_cast<int>(parts.size()); ++id) {
        const Bounds& panel = model.panels[id];
        Node& part = body.AddChild(parts[id].second, panel.Centre());
        // A little proud of the body, so that a blow on the panel lands on it.
        part.Add<Collider>(BoxShape{glm::max(panel.Size() + Vec3(.04f), Vec3(.08f))});
        auto& hittable = part.Add<RustPartObject>();
        hittable.rust = rust;
        hittable.id = id;
        joints.push_back(&part);
    }
    auto& renderer = body.Add<MeshRenderer>(model.mesh);
    renderer.AddDetailLevel(model.far, farFrom);
    renderer.SetJoints(joints);
    renderer.viewDistance = detailDistance;
    renderer.contactShadow = {model.whole.Size().x + .2f, model.whole.Size().z + .3f};
    PaintRust(renderer, variant);
    rust.mesh = renderer;
    auto& look = body.Add<DentLook>();
    look.renderer = renderer;
    look.rest = model.mesh;
    look.far = model.far;
    look.dents = model.dents;

    auto& outline = body.Add<Outline>();
    outline.SetEnabled(false);
    rust.outlinable = outline;
    Node& dust = body.AddChild("dust");
    dust.SetLocalRotation(Euler({-90, 0, 0}));
    rust.doneEffect = dust.Add<ParticleEmitter>(SettlingDust());
    rust.doneEffect->Stop();
    rust.metalParts = ScrapKinds();
    return rust;
}

std::vector<std::function<RustObject&(Node&)>> RustCarKinds() {
    std::vector<std::function<RustObject&(Node&)>> kinds;
    for (int variant = 0; variant < static_cast<int>(palette::paints.size()); ++variant)
        kinds.emplace_back([variant](Node& parent) -> RustObject& { return RustCar(parent, variant); });
    return kinds;
}

RustMetalPart& ScrapPiece(Node& parent, int kind) {
    Node& node = parent.AddChild("scrap metal").SetLayer(layer::interaction);
    MeshBuilder pen;
    Vec3 size;
    auto& renderer = node.Add<MeshRenderer>(DrawScrap(pen, kind, size).Build());
    renderer.viewDistance = fineDistance;
    renderer.GetMaterial().isRust = true;
    renderer.GetMaterial().smoothness = .3f;
    node.Add<Collider>(BoxShape{size});
    node.Add<RigidBody>().SetMass(4).SetDrag(.2f, 3).SetRestingSpeeds(.15f, 1.5f);
    return node.Add<RustMetalPart>();
}

std::vector<std::function<RustMetalPart&(Node&)>> ScrapKinds() {
    std::vector<std::function<RustMetalPart&(Node&)>> kinds;
    for (int kind = 0; kind < 8; ++kind)
        kinds.emplace_back([kind](Node& parent) -> RustMetalPart& { return ScrapPiece(parent, kind); });
    return kinds;
}

}  // namespace forecourt::props
