#include <numbers>

#include "content/models/office/BuildingKit.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scenery.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"

namespace forecourt::office {
namespace {

constexpr int thumbnailSide = 128;
/// Far under the town, where nothing else is within the lens's reach.
constexpr Vec3 studioAt{0, -3000, 0};
constexpr float fieldOfView = 28, lensReach = 80;
constexpr Color backdrop = Rgb(0xdfe6ec);
/// From the front, a little to the right and above, as one sees a part in a catalogue.
/// From the front, a little to the right and above, as one sees a part in a catalogue: high enough to see the treads
/// of the stairs. The sun stands behind the lens, over its other shoulder.
const Vec3 viewpoint = glm::normalize(Vec3(-.7f, .9f, 1)), sunAt = glm::normalize(Vec3(.4f, .8f, .6f));

/// Everything a part draws, as one mesh in the part's own space. It is built asleep, so that nothing it holds wakes.
SharedMesh Likeness(const PartKind& kind, Node& asleep) {
    Node& part = asleep.AddChild(kind.name, kind.build);
    const Mat4 toPart = glm::inverse(part.Matrix());
    MeshBuilder pen;
    for (const MeshRenderer* renderer : part.GetAllInChildren<MeshRenderer>())
        if (renderer->GetMesh()) pen.Append(*renderer->GetMesh(), toPart * renderer->GetNode().Matrix());
    for (Scenery* scenery : part.GetAllInChildren<Scenery>())
        for (const Scenery::Chunk& chunk : scenery->Chunks())
            pen.Append(*chunk.merged.near, toPart * scenery->GetNode().Matrix());
    part.Destroy();
    return pen.Build();
}

/// A round, pale floor under the part, so that it does not float.
SharedMesh Plinth(const Bounds& bounds) {
    const Vec2 reach(bounds.Size().x, bounds.Size().z);
    MeshBuilder pen;
    pen.Ink(backdrop.Shaded(.9f))
        .Disc({bounds.Centre().x, bounds.min.y - .01f, bounds.Centre().z}, glm::length(reach) * .6f + .2f, 24);
    return pen.Build();
}

}  // namespace

void TakeThumbnails(std::vector<PartKind>& kinds) {
    Renderer* renderer = FindPerRun<Renderer>();
    if (!renderer) return;
    Node& studio = Scenes::Root().AddChild("thumbnail studio", studioAt);
    Node& asleep = studio.AddChild("asleep");
    asleep.SetActive(false);
    Node& lens = studio.AddChild("lens");
    lens.SetActive(false);
    Camera& camera = lens.Add<Camera>();
    camera.onScreen = false;
    camera.fieldOfView = fieldOfView;
    camera.farClip = lensReach;
    camera.background = backdrop;

    // Every thumbnail is lit as by day, whatever the hour.
    Lighting& lighting = PerRun<Lighting>();
    const Lighting hour = lighting;
    lighting = Lighting::Day();
    lighting.sunDirection = sunAt;
    for (PartKind& kind : kinds) {
        const SharedMesh likeness = Likeness(kind, asleep);
        if (likeness->indices.empty()) continue;
        const Bounds& bounds = likeness->bounds;
        Node& model = studio.AddChild("model");
        model.Add<MeshRenderer>(likeness).castsShadow = false;
        model.AddChild("plinth").Add<MeshRenderer>(Plinth(bounds)).castsShadow = false;
        const float radius = glm::length(bounds.Size()) / 2;
        const float distance = radius / std::sin(glm::radians(fieldOfView / 2)) * .92f;
        lens.SetLocalPosition(bounds.Centre() + viewpoint * distance).LookAt(studio.ToWorld(bounds.Centre()));
        camera.nearClip = std::max(.05f, distance - radius * 2);
        kind.thumbnail = std::make_shared<Texture>(renderer->Photograph(camera, {thumbnailSide, thumbnailSide}));
        model.Destroy();
    }
    lighting = hour;
    studio.Destroy();
}

}  // namespace forecourt::office
