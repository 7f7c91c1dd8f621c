#pragma once

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "kits/building/BuildingPlacer.h"
#include "kits/building/LayoutSaver.h"
#include "kits/building/PartRegistry.h"
#include "support/BuildingPlot.h"
#include "support/Rig.h"

namespace forecourt {

/// A plot of flat ground with a registry, a saver and a placer, looked down on from high above, and a small kit of
/// parts: 3 m floor cells with a wall socket on each edge, walls for them, a hall two cells long and a crate.
class Plot : public testing::Test, public Rig {
protected:
    using Rig::Run;
    static constexpr int previewLayer = 7;

    Plot() {
        camera = &AddGroundSeenFromAbove(Root());
        site = &Root().AddChild("site");
        registry = &Root().AddChild("registry").Add<PartRegistry>();
        registry->kinds = {Floor(), Wall(), Hall(), CrateKind()};
        registry->parent = site;
        saver = &Root().AddChild("saver").Add<LayoutSaver>();
        placer = &Root().AddChild("placer").Add<BuildingPlacer>();
        placer->camera = camera;
        placer->previewLayer = previewLayer;
    }

    const PartKind& Kind(std::string_view identifier) const { return *registry->FindKind(identifier); }
    BuildingPart& Place(std::string_view identifier, Vec3 position, float yaw = 0) {
        return registry->Place(Kind(identifier), {site->ToWorld(position), site->Rotation() * Yaw(yaw)});
    }
    /// Aims the placer from the camera at a point of the world.
    void AimAt(Vec3 point) { AimFromAbove(*camera, *placer, point); }
    /// Enters PLACE with that kind, and has its preview follow the aim.
    BuildingPart& PreviewAt(std::string_view identifier, Vec3 point) {
        placer->Select(Kind(identifier));
        if (placer->CurrentMode() != BuildMode::PLACE) placer->ChangeMode(BuildMode::PLACE);
        AimAt(point);
        Frame();
        return *placer->Preview();
    }
    /// Plays past the wait between placements.
    void AwaitPlacing() { Run(placer->placeInterval + .05f); }

    static Color TintOf(const BuildingPart& part) {
        return part.GetNode().GetInChildren<MeshRenderer>()->GetMaterial().color;
    }
    static float LocalYaw(const BuildingPart& part) { return part.GetNode().LocalEuler().y; }

    Node* site = nullptr;
    PartRegistry* registry = nullptr;
    LayoutSaver* saver = nullptr;
    Camera* camera = nullptr;
    BuildingPlacer* placer = nullptr;

private:
    static void Socket(Node& node, Vec3 at, float yaw) {
        node.AddChild("wall socket", at, yaw).Add<PartSocket>().fitting = "wall";
    }
    static PartKind Floor() {
        return {.identifier = "floor",
                .name = "Floor",
                .type = "Floor",
                .gridStep = 3,
                .storeyStep = 3.7f,
                .room = {{-1.48f, -.3f, -1.48f}, {1.48f, .03f, 1.48f}},
                .build = [](Node& node) {
                    AddSolidBox(node, {0, -.135f, 0}, {3, .33f, 3});
                    Socket(node, {0, 0, 1.5f}, 0);
                    Socket(node, {1.5f, 0, 0}, 90);
                    Socket(node, {0, 0, -1.5f}, 180);
                    Socket(node, {-1.5f, 0, 0}, 270);
                }};
    }
    static PartKind Wall() {
        return {.identifier = "wall",
                .name = "Wall",
                .type = "Wall",
                .socket = "wall",
                .room = {{-1.45f, 0, -.1f}, {1.45f, 3.4f, .1f}},
                .build = [](Node& node) { AddSolidBox(node, {0, 1.7f, 0}, {3, 3.4f, .2f}); }};
    }
    static PartKind Hall() {
        return {.identifier = "hall",
                .name = "Hall",
                .type = "Floor",
                .gridStep = 3,
                .storeyStep = 3.7f,
                .room = {{-2.98f, -.3f, -1.48f}, {2.98f, .03f, 1.48f}},
                .build = [](Node& node) { AddSolidBox(node, {0, -.135f, 0}, {6, .33f, 3}); }};
    }
};

inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = .01f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace forecourt
