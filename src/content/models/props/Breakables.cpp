/*
 * Builds a crate and a pyramid of cans that come apart when run into. The crate hands Planks to
 * its Breakable as the replacement, and the pyramid stands still as kinematic bodies until its
 * Tripwire fires. Loose pieces of both kinds come from AddLooseThing, and the crash sound from
 * AddCrash. Tripwire can also be used on its own with any callback.
 */
#include "content/models/props/Breakables.h"

#include "content/models/Palette.h"
#include "content/sounds/Things.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/town/Breakable.h"

namespace forecourt::props {

namespace {

/// Paths take no notice of it, so none goes round a thing that is no longer there.
constexpr int looseLayer = layer::interaction;
constexpr float crateSide = .75f;
// Lies flat against a side, with its thickness along z.
constexpr Vec3 slatSize{crateSide - .04f, .2f, .04f};

class Wire final : public Behaviour {
public:
    explicit Wire(std::function<void()> tripped) : tripped(std::move(tripped)) {}

private:
    void OnTriggerEnter(Collider& other) override {
        // Things without a body or with a kinematic one do not count, so the cans standing inside
        // the box leave the wire alone.
        if (other.GetBody() && !other.GetBody()->IsKinematic()) tripped();
    }

    std::function<void()> tripped;
};

AudioSource& AddCrash(Node& node, float pitch) {
    return node.Add<AudioSource>(Sound{.clip = sounds::Breaking(), .pitch = pitch, .spatialBlend = 1});
}

/// Calls `visit(pose, ink)` for each slat of a crate's sides.
void ForEachSlat(auto&& visit) {
    // Twelve slats, three on each side, growing lighter upwards. The whole crate and its planks
    // both use these poses, so the planks start just where the drawn slats were.
    for (const float yaw : {0, 90, 180, 270})
        for (const float y : {.12f, .37f, .62f})
            visit(Pose{Yaw(yaw) * Vec3(0, y, crateSide / 2), Yaw(yaw)}, palette::plank.Shaded(.9f + y * .3f));
}

SharedMesh CrateMesh() {
    // The core ends at 0.355, which is where the inner faces of the slats begin: they are centred
    // on 0.375 and 0.04 thick.
    constexpr float inner = crateSide / 2 - .02f;
    MeshBuilder pen;
    pen.Ink(palette::wood).Box({-inner, 0, -inner}, {inner, crateSide - .04f, inner});
    for (const float z : {-.25f, 0.f, .25f})
        pen.Ink(palette::plank).Box({-inner, crateSide - .04f, z - .1f}, {inner, crateSide, z + .1f});
    ForEachSlat([&](const Pose& pose, Color ink) {
        pen.At(Compose(pose.position, pose.rotation), [&] { pen.Ink(ink).Box(-slatSize / 2.f, slatSize / 2.f); });
    });
    // On two opposite sides, 5 mm before the slats' outer faces at 0.395.
    for (const float yaw : {0, 180})
        pen.At(Place({}, yaw), [&] { pen.Ink(palette::red).Text("FRAGILE", {0, .37f, crateSide / 2 + .025f}, .09f); });
    return pen.Build();
}

// Returns the body, so that the caller can set its mass or hold it still.
RigidBody& AddLooseThing(Node& parent, std::string name, const Pose& pose, SharedMesh mesh, Shape shape) {
    Node& node = parent.AddChild(std::move(name)).SetLayer(looseLayer).SetLocalPose(pose);
    node.Add<MeshRenderer>(std::move(mesh));
    node.Add<Collider>(std::move(shape));
    return node.Add<RigidBody>().SetDrag(.4f, 2);
}

void Planks(Node& heap) {
    constexpr float tidiedAfterSeconds = 30;
    ForEachSlat([&](const Pose& pose, Color ink) {
        // Each plank needs a mesh of its own, because its shade is baked in.
        AddLooseThing(heap, "plank", pose, MeshBuilder().Ink(ink).Box(-slatSize / 2.f, slatSize / 2.f).Build(),
                      BoxShape{slatSize})
            .SetMass(2);
    });
    AudioSource& crash = AddCrash(heap, .8f);
    crash.After(0, [&crash] { crash.Play(); });
    // The planks are children of the heap and go with it, as does the sound.
    crash.After(tidiedAfterSeconds, [&heap] { heap.Destroy(); });
}

}  // namespace

void FlimsyCrate(Node& place) {
    place.AddChild("flimsy crate", [](Node& crate) {
        crate.SetLayer(looseLayer).Add<MeshRenderer>(CrateMesh());
        // The box is centred on its collider, so it is lifted by half a side to stand on the
        // ground.
        crate.Add<Collider>(BoxShape{Vec3(crateSide)}, axis::up * (crateSide / 2));
        crate.Add<Breakable>().replacement = Planks;
    });
}

void CanPyramid(Node& place) {
    constexpr int rows = 4;
    constexpr float radius = .1f, height = .26f, pitch = .23f;
    MeshBuilder pen;
    // Drawn about its middle to fit the cylinder shape that collides. The bands of colour differ
    // by 3 mm in radius, so that the outer ones show.
    pen.Ink(palette::steel).Cylinder({0, -height / 2, 0}, {0, height / 2, 0}, radius - .003f, 8);
    pen.Ink(palette::red).Tube({0, -.11f, 0}, {0, .11f, 0}, radius, radius, 8);
    pen.Ink(palette::yellow).Tube({0, -.04f, 0}, {0, .04f, 0}, radius + .003f, radius + .003f, 8);
    place.AddChild("can pyramid", [can = pen.Build()](Node& node) {
        auto& pyramid = node.Add<BrakableObject>();
        for (float row = 0; row < rows; ++row)
            for (float column = 0; column < rows - row; ++column) {
                // Rows hold 4, 3, 2 and 1 cans, ten in all. The bottom row is at x -0.345, -0.115,
                // 0.115 and 0.345, and the next is shifted by half a pitch to stand over the gaps.
                const Vec3 at((column - (rows - row - 1) / 2) * pitch, (row + .5f) * height + .02f, 0);
                // Kinematic, so the stack cannot topple by itself before it is hit.
                pyramid.rigidbodies.emplace_back(
                    AddLooseThing(node, "can", {at, {}}, can, CylinderShape{radius, height}).SetKinematic(true));
            }
        Tripwire(node, {-.6f, 0, -.3f}, {.6f, 1, .3f}, [&pyramid, &crash = AddCrash(node, 1.4f)] {
            // The first can tells whether the pyramid still stands. Once it moves freely, further
            // trips, even by flying cans, do nothing.
            if (!pyramid.rigidbodies.front()->IsKinematic()) return;
            pyramid.Broke2();
            crash.Play();
        });
    });
}

// The corners may come in either order, since the size is taken without sign. From (-0.6, 0, -0.3)
// to (0.6, 1, 0.3) gives a box of 1.2 by 1 by 0.6 centred at (0, 0.5, 0).
Node& Tripwire(Node& place, Vec3 from, Vec3 to, std::function<void()> tripped) {
    return place.AddChild("tripwire", [&](Node& node) {
        node.SetLayer(layer::ignoreRays).SetLocalPosition((from + to) / 2.f);
        node.Add<Collider>(BoxShape{glm::abs(to - from)}).SetTrigger(true);
        node.Add<Wire>(std::move(tripped));
    });
}

}  // namespace forecourt::props
