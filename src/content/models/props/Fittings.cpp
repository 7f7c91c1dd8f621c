/*
 * Makes the things indoors that a player can act on, as nodes with a mesh, a collider and a
 * behaviour. WorkingDoor hangs the mesh of DoorLeaf on a hinge node and fills in a Door;
 * BedToSleepIn draws its own mesh and puts it with a Bed on a node from Usable. The behaviours are
 * returned by reference so that the caller can set them up further. RoomLighting only adds a light
 * volume.
 */
#include "content/models/props/Fittings.h"

#include "content/sounds/Things.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Bed.h"
#include "game/core/Layers.h"
#include "game/town/Door.h"

namespace forecourt::props {
namespace {

// Shared by the leaf's mesh and the door's collider, so that both stay equally thick.
constexpr float leafThickness = .06f;

}  // namespace

SharedMesh DoorLeaf(const DoorStyle& style) {
    constexpr float half = leafThickness / 2, stile = .16f;
    // Takes .02 off the opening so that the leaf has play: 1.4 by 2.3 gives a leaf of 1.38 by
    // 2.28.
    const auto [width, height] = std::pair(style.size.x - .02f, style.size.y - .02f);
    // Both kinds have a pane, and this is its foot. Above it comes a rail of .16, so an unglazed
    // door must be taller than 1.48 to have any pane at all.
    const float paneFrom = style.isGlazed ? .3f : 1.3f;
    MeshBuilder pen;
    pen.Ink(style.color, Surface::Indoor);
    pen.Box({0, 0, -half}, {width, paneFrom, half}, .8f).Box({0, height - stile, -half}, {width, height, half});
    pen.Box({0, paneFrom, -half}, {stile, height - stile, half})
        .Box({width - stile, paneFrom, -half}, {width, height - stile, half});
    if (!style.isGlazed)
        pen.Ink(style.color.Shaded(.8f), Surface::Indoor)
            .Box({.22f, .25f, -half - .01f}, {width - .22f, 1, half + .01f});
    // One bar right through the leaf gives a handle on both sides, near the edge away from the
    // hinge.
    pen.Ink(palette::yellow, Surface::Chrome).Box({width - .26f, 1.08f, -.09f}, {width - .07f, 1.13f, .09f});
    pen.Ink(palette::glass.WithAlpha(.35f), Surface::Glass)
        .Box({stile, paneFrom, -.005f}, {width - stile, height - stile, .005f});
    return pen.Build();
}

forecourt::Door& WorkingDoor(const Site& site, std::string name, const DoorStyle& style) {
    // The outer node holds the place and direction. The door is its child, so openRot can be the
    // same turn for doors that face any way.
    Node& hinge =
        site.Point(name + " hinge", {-style.size.x / 2, .03f, -.16f}).AddChild(name).SetLayer(layer::interaction);
    hinge.AddChild("leaf").SetLayer(layer::scenery).Add<MeshRenderer>(DoorLeaf(style)).viewDistance = detailDistance;
    // A leaf that starts open gets a trigger, which doesn't block whoever walks through the
    // doorway.
    hinge.Add<Collider>(BoxShape{{style.size, leafThickness}}, Vec3(style.size / 2.f, 0)).SetTrigger(style.startsOpen);

    auto& door = hinge.Add<forecourt::Door>();
    door.openRot = {0, 100, 0};
    door.source = hinge.Add<AudioSource>(Sound{.spatialBlend = 1});
    door.openClip = sounds::DoorOpen();
    door.closeClip = sounds::DoorClose();
    door.isOpen = style.startsOpen;
    // Comes last, once the rotation, sounds and state are filled in.
    if (door.isOpen) door.GoOpen();
    return door;
}

forecourt::Bed& BedToSleepIn(const Site& site, std::string name, Color blanket, float width) {
    const float half = width / 2;
    MeshBuilder pen;
    pen.Ink(palette::wood, Surface::Indoor).Box({-half, .12f, -1.05f}, {half, .34f, 1.05f}, .7f);
    pen.Box({-half, 0, -1.1f}, {half, .95f, -1.03f}, .7f).Box({-half, 0, 1.03f}, {half, .58f, 1.1f}, .7f);
    pen.Ink(palette::trim, Surface::Indoor).Box({-half + .03f, .34f, -1.02f}, {half - .03f, .5f, 1.02f}, .85f);
    pen.Box({-half, .4f, -.5f}, {half, .56f, -.3f}, .85f);
    Spread(-half, half, .9f, [&](float x) { pen.Ball({x, .55f, -.76f}, {.36f, .1f, .22f}); });
    pen.Ink(blanket, Surface::Indoor).Box({-half - .01f, .3f, -.3f}, {half + .01f, .55f, 1.02f}, .75f);
    pen.Ink(palette::cream, Surface::Indoor).Box({-half - .02f, .3f, .55f}, {half + .02f, .56f, .68f}, .75f);

    Node& node = Usable(site, std::move(name), {-half, 0, -1.1f}, {half, .62f, 1.1f});
    node.Add<MeshRenderer>(pen.Build());
    site.Shade({}, {half, 1}, .55f, .2f);
    auto& bed = node.Add<forecourt::Bed>();
    // Lies .8 beyond the edge, clear of the bed's own collider: x = 1.35 for a width of 1.1.
    bed.exitPoint = site.Point("bedside", {half + .8f, .05f, .2f}, 90);
    return bed;
}

Node& Usable(const Site& site, std::string name, Vec3 from, Vec3 to) {
    Node& node = site.Point(std::move(name)).SetLayer(layer::interaction);
    // The size is made positive, so the corners may come in any order. The bed's corners give a
    // centre of (0, .31, 0).
    node.Add<Collider>(BoxShape{glm::abs(to - from)}, (from + to) / 2.f);
    return node;
}

void RoomLighting(const Site& site, Vec3 from, Vec3 to) {
    site.Point("room light").Add<RoomLight>(Bounds{glm::min(from, to), glm::max(from, to)});
}

}  // namespace forecourt::props
