#include "content/models/props/Scrap.h"

#include <array>

#include "content/models/Palette.h"
#include "content/models/Site.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Layers.h"
#include "game/town/RustMetalPart.h"
#include "game/town/RustObject.h"

namespace forecourt::props {
namespace {

constexpr float length = 2.05f, halfWidth = .85f, sill = .2f, waist = .64f, roofTop = 1.04f;
constexpr Color hullRust = Rgb(0x6e3a22);

/// A panel: a sheet of small cells over a parallelogram, so that a dent can crumple it, and the box the hammer hits.
struct Panel {
    const char* name;
    Vec3 corner, along, across;
    /// Points out of the car; a dent pushes the other way.
    Vec3 outwards;
};

/// Hood, roof, boot, both sides' doors, both bumpers: x runs along the car, z across.
constexpr std::array panels{
    Panel{"hood", {.82f, waist + .015f, -.8f}, {.88f, -.04f, 0}, {0, 0, 1.6f}, axis::up},
    Panel{"roof", {-1.1f, roofTop - .035f, -.68f}, {1.32f, 0, 0}, {0, 0, 1.36f}, axis::up},
    Panel{"boot", {-1.98f, .635f, -.8f}, {.46f, .005f, 0}, {0, 0, 1.6f}, axis::up},
    Panel{"left doors", {-1.25f, sill + .04f, halfWidth + .03f}, {2.1f, 0, 0}, {0, .38f, 0}, axis::forward},
    Panel{"right doors", {.85f, sill + .04f, -halfWidth - .03f}, {-2.1f, 0, 0}, {0, .38f, 0}, axis::back},
    Panel{"front bumper", {length + .06f, .14f, .82f}, {0, 0, -1.64f}, {0, .22f, 0}, axis::right},
    Panel{"rear bumper", {-length - .06f, .14f, -.82f}, {0, 0, 1.64f}, {0, .22f, 0}, axis::left},
};
constexpr int cells = 6;
constexpr float dentDepth = .16f;

/// How far a point of a sheet gives at a full dent: most at two hollows, none at its rim.
float Give(Vec2 share, int panel) {
    const Vec2 hollows[] = {{.3f + .1f * static_cast<float>(panel % 3), .45f},
                            {.72f, .6f - .08f * static_cast<float>(panel % 2)}};
    float give = 0;
    for (const Vec2& hollow : hollows) give = std::max(give, 1 - glm::distance(share, hollow) * 2.4f);
    const float rim = std::min({share.x, share.y, 1 - share.x, 1 - share.y}) * 6;
    return std::clamp(give, 0.f, 1.f) * std::clamp(rim, 0.f, 1.f);
}

void DrawSheet(MeshBuilder& pen, const Panel& panel) {
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            const auto at = [&](int a, int b) {
                return panel.corner + panel.along * (static_cast<float>(a) / cells) +
                       panel.across * (static_cast<float>(b) / cells);
            };
            pen.Polygon({at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)}, panel.outwards);
        }
}

void DrawHull(MeshBuilder& pen, Color paint, int variant) {
    const float sag = .05f * static_cast<float>(variant % 3);
    pen.Ink(Lerp(paint, hullRust, .55f), Surface::Paint)
        .Prism(
            {{-length, .1f}, {length, .1f}, {length + .04f, .42f}, {1.7f, .6f}, {.8f, waist}, {-length + .05f, .62f}},
            -halfWidth, halfWidth);
    pen.Ink(palette::iron)
        .Prism({{-1.5f, waist - .02f}, {.8f, waist - .02f}, {.25f, roofTop - .05f - sag}, {-1.1f, roofTop - .05f}},
               -.72f, .72f);
    pen.Ink(Lerp(paint, palette::stone, .3f), Surface::Paint);
    for (const float side : {-1.f, 1.f}) {
        pen.At(Compose({}, {}, {1, 1, side}), [&] {
            pen.Wall({-.42f, waist}, {-.3f, roofTop - .07f}, .73f);
            for (const float axle : {-1.3f, 1.3f}) {
                pen.Ink(palette::rubber)
                    .Polygon({{axle - .44f, .08f, halfWidth + .035f},
                              {axle + .44f, .08f, halfWidth + .035f},
                              {axle + .26f, .5f, halfWidth + .035f},
                              {axle - .26f, .5f, halfWidth + .035f}},
                             axis::forward);
                pen.Ink(palette::rust).Cylinder({axle, .22f, .72f}, {axle, .22f, .9f}, .2f, 7);
            }
        });
    }
    pen.Ink(palette::cream, Surface::Lamp).Box({length + .02f, .38f, .5f}, {length + .1f, .48f, .75f});
    pen.Ink(palette::red, Surface::Lamp).Box({-length - .08f, .4f, -.75f}, {-length + .02f, .5f, -.5f});
}

/// Scrap: a bent sheet, a rim or a length of pipe, with its box.
MeshBuilder& DrawScrap(MeshBuilder& pen, int kind, Vec3& size) {
    switch (kind % 3) {
        case 0:
            size = {.5f, .1f, .36f};
            pen.Ink(Lerp(palette::rust, palette::steel, .3f))
                .Prism({{-.25f, -.04f}, {.05f, .05f}, {.25f, -.02f}, {.25f, .02f}, {.05f, .08f}, {-.25f, 0}}, -.18f,
                       .18f);
            break;
        case 1:
            size = {.46f, .46f, .16f};
            pen.Ink(palette::steel).Cylinder({0, 0, -.07f}, {0, 0, .07f}, .22f, 8);
            pen.Ink(palette::rust).Cylinder({0, 0, -.08f}, {0, 0, .08f}, .09f, 6);
            break;
        default:
            size = {.6f, .12f, .12f};
            pen.Ink(palette::rust).Tube({-.3f, 0, 0}, {.3f, 0, 0}, .05f, .05f, 6);
            pen.Ink(palette::iron).Box({-.32f, -.06f, -.06f}, {-.26f, .06f, .06f});
    }
    return pen;
}

/// Shows each panel's dent in its shading as well as its shape: a crumpled, scraped bowl once it has been hit.
class DentLook final : public Behaviour {
public:
    Ref<MeshRenderer> renderer;

private:
    void OnUpdate() override {
        for (int id = 0; const Panel& panel : panels) {
            const float weight = renderer->GetBlendShapeWeight(id);
            Material& material = renderer->GetMaterial(id + 1);
            if (weight > 0 && !material.isDamaged) {
                material.isDamaged = true;
                material.dentCentre = panel.corner + panel.along * .4f + panel.across * .45f - panel.outwards * .05f;
            }
            ++id;
        }
    }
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

}  // namespace

RustObject& RustCar(Node& parent, int variant) {
    const Color paint = palette::paints[static_cast<std::size_t>(variant) % palette::paints.size()];
    // The model runs along x; the car faces forward.
    Node& body = parent.AddChild("rust car", {}, -90);
    body.Add<Collider>(BoxShape{{2 * length, waist + .05f, 2 * halfWidth}}, Vec3(0, (waist + .05f) / 2, 0));
    body.Add<NavObstacle>();

    MeshBuilder pen;
    DrawHull(pen, paint, variant);
    std::vector<Node*> joints{&body};
    auto& rust = body.Add<RustObject>();
    for (int id = 0; const Panel& panel : panels) {
        pen.Joint(id + 1).Slot(id + 1).Ink(Lerp(paint, palette::stone, .12f + .06f * static_cast<float>(id % 3)),
                                           Surface::Paint);
        DrawSheet(pen, panel);
        const Vec3 centre = panel.corner + (panel.along + panel.across) / 2.f;
        Node& part = body.AddChild(panel.name, centre);
        const Vec3 extent = glm::abs(panel.along) + glm::abs(panel.across) + glm::abs(panel.outwards) * .06f;
        part.Add<Collider>(BoxShape{extent + Vec3(.02f)}, panel.outwards * .02f);
        auto& hittable = part.Add<RustPartObject>();
        hittable.rust = rust;
        hittable.id = id++;
        joints.push_back(&part);
    }
    pen.Joint(0).Slot(0);
    for (int id = 0; const Panel& panel : panels) {
        pen.BlendShape([&, id](const Vertex& vertex) {
            if (vertex.joint != id + 1) return Vec3();
            const Vec3 from = vertex.position - panel.corner;
            const Vec2 share(glm::dot(from, panel.along) / glm::dot(panel.along, panel.along),
                             glm::dot(from, panel.across) / glm::dot(panel.across, panel.across));
            return -panel.outwards * (dentDepth * Give(share, id));
        });
        ++id;
    }
    auto& renderer = body.Add<MeshRenderer>(pen.Build());
    renderer.SetJoints(joints);
    renderer.viewDistance = detailDistance;
    rust.mesh = renderer;
    // Rusted from below all over, and each panel shaded as crumpled once it has taken a blow.
    for (int slot = 0; slot <= static_cast<int>(panels.size()); ++slot) {
        Material& material = renderer.GetMaterial(slot);
        material.isRust = true;
    }
    body.Add<DentLook>().renderer = renderer;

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
    node.Add<MeshRenderer>(DrawScrap(pen, kind, size).Build()).viewDistance = fineDistance;
    node.Add<Collider>(BoxShape{size});
    node.Add<RigidBody>().SetMass(4).SetDrag(.2f, 3).SetRestingSpeeds(.15f, 1.5f);
    return node.Add<RustMetalPart>();
}

std::vector<std::function<RustMetalPart&(Node&)>> ScrapKinds() {
    return {[](Node& parent) -> RustMetalPart& { return ScrapPiece(parent, 0); },
            [](Node& parent) -> RustMetalPart& { return ScrapPiece(parent, 1); },
            [](Node& parent) -> RustMetalPart& { return ScrapPiece(parent, 2); }};
}

}  // namespace forecourt::props
