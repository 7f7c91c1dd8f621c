/*
 * Sets up the plot for building tests: a slab to build on, a camera that looks straight down at
 * it, and boxes that both collide and draw. AimFromAbove counts on the downward view that
 * AddGroundSeenFromAbove gives the camera.
 */
#include "support/BuildingPlot.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "kits/building/BuildingPart.h"
#include "kits/building/BuildingPlacer.h"

namespace forecourt {

namespace {
constexpr float cameraHeight = 40;
}

Camera& AddGroundSeenFromAbove(Node& root) {
    // Centred half its thickness down, the slab reaches from y = -1 to y = 0.
    root.AddChild("ground", {0, -.5f, 0}).Add<Collider>(BoxShape{{80, 1, 80}});
    return root.AddChild("camera", {0, cameraHeight, 0}).SetEulerAngles({90, 0, 0}).Add<Camera>();
}

void AimFromAbove(Camera& camera, BuildingPlacer& placer, Vec3 point) {
    // The camera moves first, because the screen point worked out next depends on where it stands.
    camera.GetNode().SetPosition(point + Vec3(0, cameraHeight, 0));
    placer.aim = Vec2(camera.WorldToScreenPoint(point));
}

void AddSolidBox(Node& node, Vec3 centre, Vec3 size) {
    node.Add<Collider>(BoxShape{size}, centre);
    MeshBuilder pen;
    pen.Box(centre - size / 2.f, centre + size / 2.f);
    node.Add<MeshRenderer>(pen.Build());
}

PartKind CrateKind() {
    return {.identifier = "crate",
            .name = "Crate",
            .type = "Interior objects",
            .gridStep = .25f,
            .room = {{-.5f, 0, -.5f}, {.5f, 1, .5f}},
            .build = [](Node& node) { AddSolidBox(node, {0, .5f, 0}, Vec3(1)); }};
}

}  // namespace forecourt
