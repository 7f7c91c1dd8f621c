/*
 * Models a wall camera and a monitor, each in two pieces: a fixed mount drawn into the site's fine
 * pen, and a node with a mesh of its own. Each function returns that separate node, so the head
 * can turn or the picture be reached while the mount stays put.
 */
#include "content/models/office/SecurityCamera.h"

#include "engine/render/MeshRenderer.h"

namespace forecourt::office {
namespace {

using enum Surface;

constexpr float lensTilt = 28;
constexpr Vec2 screenHalf{.23f, .17f};

Node& Show(Node& node, MeshBuilder& pen) {
    node.Add<MeshRenderer>(pen.Build()).viewDistance = fineDistance;
    return node;
}

}  // namespace

Node& SecurityCamera(const Site& site) {
    const Site mount = site.Part("security camera");
    MeshBuilder& bracket = site.Fine().Ink(palette::trim, Indoor);
    bracket.Box({-.07f, -.1f, 0}, {.07f, .1f, .03f}).Tube({0, 0, .03f}, {0, -.02f, .22f}, .02f, .018f, 6);

    Node& head = mount.Point("security camera head", {0, -.06f, .24f});
    Node& lens = head.AddChild("lens");
    // The tilt sits on a child of the head, so turning the head about its upright axis leaves the
    // lens pitched by the same 28 degrees.
    lens.SetLocalEuler({lensTilt, 0, 0});
    MeshBuilder pen;
    pen.Ink(palette::trim, Indoor).Cylinder({0, .02f, 0}, {0, .06f, 0}, .03f, 8);
    pen.Box({-.06f, -.06f, -.1f}, {.06f, .06f, .16f}, .85f);
    pen.Ink(palette::steel, Indoor).Box({-.075f, .06f, -.12f}, {.075f, .075f, .2f});
    pen.Ink(palette::rubber, Indoor).Cylinder({0, 0, .16f}, {0, 0, .175f}, .045f, 12);
    pen.Ink(palette::glass.Shaded(.4f), Indoor).Cylinder({0, 0, .175f}, {0, 0, .18f}, .032f, 12);
    pen.Ink(palette::red, Lamp).Ball({.04f, -.035f, .162f}, Vec3(.008f), 4);
    Show(lens, pen);
    return head;
}

Node& SecurityMonitor(const Site& site) {
    const Site stand = site.Part("security monitor");
    MeshBuilder& base = site.Fine().Ink(palette::iron, Indoor);
    base.Box({-.1f, 0, -.12f}, {.1f, .02f, .06f}).Box({-.025f, .02f, -.06f}, {.025f, .1f, -.02f});
    base.Box({-screenHalf.x - .03f, .1f, -.08f}, {screenHalf.x + .03f, .14f + 2 * screenHalf.y, .02f}, .9f);
    stand.Solid({-screenHalf.x - .03f, 0, -.12f}, {screenHalf.x + .03f, .14f + 2 * screenHalf.y, .06f});

    // The picture stands .001 in front of the casing's face at .02, so that the two don't flicker.
    // The casing runs from .1 to .48 in height and the picture from .12 to .46, which leaves a
    // border of .02.
    Node& screen = stand.Point("monitor screen", {0, .12f + screenHalf.y, .021f});
    MeshBuilder pen;
    pen.Ink(Color{}, Picture).Wall(-screenHalf, screenHalf);
    Show(screen, pen).Get<MeshRenderer>()->castsShadow = false;
    return screen;
}

}  // namespace forecourt::office
