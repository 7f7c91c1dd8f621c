/*
 * Checks mesh building, lettering, camera rays and particle emission by what they compute, without
 * drawing anything. Solids are judged by their signed volume, which reveals holes and reversed
 * triangles in one number. The camera and emitter tests set up a Rig of their own, since they need
 * nodes and time that passes.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Lettering.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleEmitter.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// Comes out right only for a closed surface whose triangles all face outwards.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // Signed volume of the tetrahedron between the triangle and the origin. A triangle wound
        // the wrong way subtracts its share instead of adding it.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // The corners are given in reverse on purpose: Box has to sort them or the solid turns inside
    // out.
    const SharedMesh box = MeshBuilder().Box({1, 2, 3}, {}).Build();
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> draw;
        // Worked out by hand: the appended box is 6 scaled by 2 in each direction, so 6 x 8 = 48,
        // and the cylinder's axis is 5 long, as 3, 4 and 5 make a right triangle.
        float volume;
    } cases[] = {
        {"box", [](MeshBuilder& pen) { pen.Box({}, {1, 2, 3}); }, 6},
        {"appended", [&](MeshBuilder& pen) { pen.Append(*box, Place({}, 30, 2)); }, 48},
        {"ball", [](MeshBuilder& pen) { pen.Ball({}, {1, 2, 1}, 64); }, 8 * pi / 3},
        {"cylinder", [](MeshBuilder& pen) { pen.Cylinder({}, {0, 3, 4}, 1, 64); }, 5 * pi},
        {"L prism", [](MeshBuilder& pen) { pen.Prism({{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, 2, 0); }, 6},
    };
    for (const auto& one : cases) {
        MeshBuilder pen;
        // Drawn once as it is and once mirrored, hence twice the volume; without reversed winding
        // the copy would cancel the original. The shift away from the origin matters because the
        // sum for a surface with a hole depends on where it lies.
        pen.Mirrored([&] { pen.At(Vec3(3, 4, 5), [&] { one.draw(pen); }); });
        EXPECT_NEAR(VolumeOf(*pen.Build()), 2 * one.volume, one.volume * .02f) << one.name;
    }
}

TEST(Lettering, EveryCharacterHasStrokesInsideItsBox) {
    for (char character : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZz0123456789.,:;!?'\"-+=_/()<>*#%&$@")) {
        const std::string text(1, character);
        EXPECT_FALSE(StrokesOf(text).empty()) << character;
        for (const Stroke& stroke : StrokesOf(text)) {
            const Vec2 reach = glm::max(glm::abs(stroke.from), glm::abs(stroke.to));
            EXPECT_TRUE(reach.x < .34f && reach.y <= .5f) << character;
        }
    }
}

TEST(Camera, ARayThroughAScreenPointLeadsBackToIt) {
    Rig rig;
    Camera& camera = rig.Root().AddChild("camera", {3, 2, 500}, 70).Add<Camera>();
    const auto [origin, direction] = camera.ScreenPointToRay({200, 100});
    // The camera is level, so a pixel in the upper half must look upwards: screen y counts down
    // from the top.
    EXPECT_GT(direction.y, 0);
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(origin + direction * 20.f)), Vec2(200, 100)), .1f);
    // A negative z marks a point behind the camera, whose x and y say nothing useful.
    EXPECT_LT(camera.WorldToScreenPoint(origin - direction).z, 0);
}

TEST(ParticleEmitter, CatchesUpWithUndrawnTimeButNotWithWhatIsOver) {
    Rig rig;
    auto& emitter =
        rig.Root().AddChild("emitter").Add<ParticleEmitter>(ParticleStyle{.rate = 100, .burst = 500, .duration = 6});
    emitter.Play();
    rig.Run(5);
    EXPECT_TRUE(emitter.IsPlaying());
    // The burst of 500 has died out by now. At 100 a second, 82 are those from roughly the last
    // 0.8 s.
    EXPECT_NEAR(emitter.Advance().size(), 82, 15);
    // Eight seconds in all, past the 6 s of emission and the life of the last particles.
    rig.Run(3);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_TRUE(emitter.Advance().empty());
}

}  // namespace
}  // namespace forecourt
