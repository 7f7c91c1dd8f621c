/*
 * Builds the litter that can be carried off, the bin that takes it and the heap that is cleared as
 * one. Small drawing helpers put bags, cans, boxes and paper into a MeshBuilder at a given place,
 * so the loose pieces and the heap share the same shapes. A loose piece goes from its drawing into
 * Piece, which adds the mesh, collider, body and TrashObj to a new node under the parent. The bin
 * and the heap wire up their own nodes for TrashBox and BigTrash.
 */
#include "content/models/props/Trash.h"

#include "content/sounds/Things.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/core/Layers.h"
#include "game/office/BigTrash.h"
#include "game/office/TrashBox.h"
#include "game/office/TrashObj.h"

namespace forecourt::props {
namespace {

constexpr Color bagBlack = Rgb(0x3a4148), cardboard = Rgb(0xd9b27c), paper = Rgb(0xf4efe2);
constexpr Color grease = Rgb(0xb98a52), dirt = Rgb(0x7d6a55), dust = Rgb(0xa89880);

/// Turns what is drawn upright, facing +z, to lie face up.
Mat4 FaceUp(Vec3 at) { return Compose(at, Euler({-90, 0, 0})); }

/// Where a carrier's palms press on a piece `halfWidth` across, from either side, fingers pointing away.
void Grips(TrashObj& piece, float halfWidth) {
    // The grips are children of the piece, so they move and turn with it. A can with a half width
    // of .07 gets them .07 to either side of its middle.
    Node& node = piece.GetNode();
    piece.leftHandIK = node.AddChild("left grip", axis::left * halfWidth);
    piece.leftHandIK->SetLocalRotation(LookRotation(axis::forward, axis::left));
    piece.rightHandIK = node.AddChild("right grip", axis::right * halfWidth);
    piece.rightHandIK->SetLocalRotation(LookRotation(axis::forward, axis::right));
}

// The shared last step of the loose pieces' makers. The collider is centred on the node, so a
// maker has to draw round the origin and pass a shape and half width that match its drawing.
// Otherwise the piece seems to float or sink, or the hands miss its sides.
TrashObj& Piece(Node& parent, const char* name, MeshBuilder& pen, Shape shape, float kilograms, float halfWidth) {
    Node& node = parent.AddChild(name).SetLayer(layer::interaction);
    node.Add<MeshRenderer>(pen.Build()).viewDistance = fineDistance;
    node.Add<Collider>(std::move(shape));
    // Strong angular drag stands in for rolling friction, so that a can or a cup does not roll on for ever, and a light
    // box that would rock on the floor is let fall asleep.
    node.Add<RigidBody>().SetMass(kilograms).SetDrag(.3f, 5).SetRestingSpeeds(.15f, 1.5f);
    // The TrashObj has to exist before Grips runs, which reaches the node through it and stores
    // the two hand nodes in it.
    auto& piece = node.Add<TrashObj>();
    piece.clip = sounds::Rustle();
    Grips(piece, halfWidth);
    return piece;
}

// `at` is the middle of the bag's body, not its foot, and `size` scales the whole drawing. In the
// heap, a bag of size 1.25 at y = .26 has its underside near .26 - 1.25 * .22 = -.015, so it just
// meets the floor.
void DrawBag(MeshBuilder& pen, Vec3 at, float size) {
    pen.At(Compose(at, {}, Vec3(size)), [&] {
        pen.Ink(bagBlack).Lump({0, 0, 0}, {.25f, .22f, .23f}, 2, -.8f);
        pen.Ink(bagBlack.Shaded(1.15f)).Tube({0, .17f, 0}, {0, .27f, 0}, .07f, .035f, 6);
        pen.Ink(palette::yellow).Lump({.05f, .29f, 0}, {.06f, .035f, .03f}, 1);
        pen.Ink(palette::yellow).Lump({-.05f, .29f, 0}, {.06f, .035f, .03f}, 1);
    });
}

void DrawCan(MeshBuilder& pen, const Mat4& place, Color paint) {
    pen.At(place, [&] {
        // The profile's points are a radius and a height. The radius falls from .056 to .042 and
        // grows again, which gives the can its crushed waist.
        pen.Ink(paint).Lathe(
            {{.05f, -.085f}, {.056f, -.05f}, {.042f, -.01f}, {.05f, .02f}, {.056f, .06f}, {.05f, .085f}}, 9);
        pen.Ink(palette::trim).Tube({0, -.015f, 0}, {0, .035f, 0}, .047f, .052f, 9);
        pen.Ink(palette::steel).Disc({0, .085f, 0}, .05f, 9);
    });
}

void DrawPizzaBox(MeshBuilder& pen, const Mat4& place) {
    constexpr float half = .21f, height = .05f;
    pen.At(place, [&] {
        pen.Ink(cardboard).Box({-half, -height / 2, -half}, {half, height / 2, half}, .85f);
        pen.Ink(grease).At(FaceUp({.09f, height / 2 + .002f, .1f}), [&] { pen.Disc({}, .045f, 8); });
        // The red band lies .003 above the cardboard and the lettering .005, so that the flat
        // layers do not flicker through one another.
        pen.Ink(palette::red).Flat({-half + .02f, -.07f}, {half - .02f, .07f}, height / 2 + .003f);
        pen.Ink(palette::trim).At(FaceUp({0, height / 2 + .005f, 0}), [&] { pen.Text("PIZZA", {}, .08f); });
    });
}

void DrawPaper(MeshBuilder& pen, Vec3 at, float salt) {
    // The salt varies the shade a little from ball to ball: .5 gives .95 + .04 = .99 of the
    // paper's colour.
    pen.Ink(paper.Shaded(.95f + .08f * salt)).Lump(at, Vec3(.075f, .07f, .08f), 2);
}

/// A slow cloud that rolls out over the floor round the heap.
ParticleStyle DustPuff() {
    // With a rate of 0 the cloud comes from the burst alone. The particles grow from .35 to 1.1
    // while their colour fades to clear, so they thin out rather than vanish at once.
    return {.rate = 0,
            .burst = 90,
            .duration = .1f,
            .lifetime = 1.4f,
            .speed = 1.1f,
            .spread = 80,
            .area = {.9f, .3f, .7f},
            .gravity = -.2f,
            .drag = 2.5f,
            .startSize = .35f,
            .endSize = 1.1f,
            .startColor = dust.WithAlpha(.95f),
            .endColor = dust.Shaded(1.1f).WithAlpha(0),
            .softness = .8f};
}

}  // namespace

TrashObj& BinBag(Node& parent) {
    MeshBuilder pen;
    // Lowered by .05 because the knot makes the bag taller above its body than below. Scaled by
    // 1.2, it reaches from about -.31 to .34, close to evenly round the node.
    DrawBag(pen, {0, -.05f, 0}, 1.2f);
    return Piece(parent, "bin bag", pen, SphereShape{.28f}, 2.5f, .26f);
}

TrashObj& CrushedCan(Node& parent) {
    MeshBuilder pen;
    // Scaled by 1.3, the can is .073 in radius and .221 high, which the cylinder of .07 and .22
    // below matches. A new scale needs a new shape.
    DrawCan(pen, Compose({}, {}, Vec3(1.3f)), palette::red);
    return Piece(parent, "crushed can", pen, CylinderShape{.07f, .22f}, .3f, .07f);
}

TrashObj& PizzaBox(Node& parent) {
    MeshBuilder pen;
    DrawPizzaBox(pen, Compose({}));
    return Piece(parent, "pizza box", pen, BoxShape{{.42f, .05f, .42f}}, .4f, .21f);
}

TrashObj& PaperCup(Node& parent) {
    MeshBuilder pen;
    constexpr float half = .09f;
    pen.Ink(paper).Lathe({{.045f, -half}, {.065f, half - .02f}}, 10);
    pen.Ink(palette::teal).Tube({0, -.02f, 0}, {0, .035f, 0}, .055f, .06f, 10);
    // The lid starts .005 below the cup's rim and a little outside it, then closes to a radius of
    // 0, so no gap shows between the two.
    pen.Ink(palette::wood).Lathe({{.069f, half - .025f}, {.069f, half - .01f}, {.05f, half}, {0, half}}, 10);
    pen.Ink(paper.Shaded(.85f)).Disc({0, -half, 0}, .045f, 10);
    return Piece(parent, "paper cup", pen, CylinderShape{.065f, 2 * half}, .15f, .065f);
}

TrashObj& CrumpledPaper(Node& parent) {
    MeshBuilder pen;
    pen.At(Compose({}, {}, Vec3(1.5f)), [&] { DrawPaper(pen, {}, .5f); });
    return Piece(parent, "crumpled paper", pen, SphereShape{.11f}, .1f, .11f);
}

std::vector<std::function<TrashObj&(Node&)>> TrashKinds() {
    // Each entry makes a new piece under the node it is given. A new kind has to be added here to
    // be among them.
    return {BinBag, CrushedCan, PizzaBox, PaperCup, CrumpledPaper};
}

TrashBox& TrashBin(const Site& site) {
    constexpr float radius = .3f, height = .85f, lidHeight = .08f;
    const Site bin = site.Part("trash bin");
    MeshBuilder& body = bin.Fine();
    body.Ink(palette::teal, Surface::Indoor).Lathe({{radius - .04f, 0}, {radius, height - .06f}}, 12);
    body.Ink(palette::teal.Shaded(.8f), Surface::Indoor)
        .Lathe({{radius + .015f, height - .07f}, {radius + .015f, height}}, 12);
    body.Ink(palette::trim, Surface::Indoor).Wall({-.15f, .42f}, {.15f, .58f}, radius - .02f);
    // The letters stand .008 in front of the plate they are on.
    body.Ink(palette::teal, Surface::Indoor).Text("TRASH", {0, .5f, radius - .012f}, .085f);
    body.Ink(palette::iron, Surface::Indoor).Box({-.1f, 0, radius - .06f}, {.1f, .03f, radius + .07f});
    bin.Shade({}, Vec2(radius), .5f);
    bin.SolidPost({}, radius, height);

    // Hinged at the back, so that it swings up away from whoever throws.
    Node& lid = bin.Point("bin lid", {0, height, -radius});
    MeshBuilder pen;
    // The node's origin is the hinge at the back rim, so the lid is drawn one radius forward to
    // sit centred over the bin. Turning the node then swings the lid about the hinge and not about
    // its middle.
    pen.At(Vec3(0, 0, radius), [&] {
        pen.Ink(palette::steel)
            .Lathe({{radius + .03f, 0}, {radius + .03f, .02f}, {radius - .05f, lidHeight}, {0, lidHeight}}, 12);
        pen.Ink(palette::iron).Box({-.07f, lidHeight - .005f, -.02f}, {.07f, lidHeight + .03f, .03f});
    });
    pen.Ink(palette::iron).Box({-.08f, -.01f, -.035f}, {.08f, .02f, .02f});
    lid.Add<MeshRenderer>(pen.Build()).viewDistance = fineDistance;

    // With a radius of .3 and a height of .85, the box is .7 wide and .95 high. It passes the post
    // by .05 on the sides, and by as much above and below.
    Node& node = bin.GetNode();
    // A little larger than the solid, so that the view ray finds the bin before the post round it.
    node.SetLayer(layer::interaction)
        .Add<Collider>(BoxShape{{2 * radius + .1f, height + .1f, 2 * radius + .1f}}, axis::up * (height / 2));
    auto& box = node.Add<TrashBox>();
    box.cover = lid;
    box.closeRot = {};
    // A negative turn about x lifts the lid's front edge, which lies towards +z from the hinge.
    box.openRot = {-80, 0, 0};
    box.point = bin.Point("drop point", {0, .45f, 0});
    box.clip = sounds::BinLid();
    return box;
}

BigTrash& TrashPile(const Site& site) {
    // The whole heap is drawn into one mesh on one node, so its bags, boxes and cans are not
    // pieces that can be taken singly.
    MeshBuilder pen;
    pen.Ink(dirt).At(Compose({0, .005f, 0}, {}, {1, 1, .7f}), [&] { pen.Disc({}, .85f, 14); });
    DrawBag(pen, {-.22f, .26f, -.05f}, 1.25f);
    DrawBag(pen, {.28f, .22f, .12f}, 1.05f);
    DrawBag(pen, {.05f, .52f, -.08f}, .85f);
    DrawPizzaBox(pen, Compose({.45f, .05f, -.3f}, Euler({6, 25 + 40 * site.Luck(), 0})));
    DrawPizzaBox(pen, Compose({-.35f, .1f, .38f}, Euler({-14, -30, 8})));
    DrawCan(pen, Compose({.58f, .06f, .2f}, Euler({0, 30, 90})), palette::red);
    DrawCan(pen, Compose({-.62f, .06f, -.18f}, Euler({0, -60, 90})), palette::teal);
    DrawCan(pen, Compose({.1f, .06f, .5f}, Euler({0, 80, 90})), palette::yellow);
    for (const float turn : {0.f, 1.f, 2.f, 3.f, 4.f}) {
        // Five balls of paper lie 72 degrees apart on an ellipse of .62 by .45, each pushed on by
        // the site's luck. The third starts from 40 + 144 = 184 degrees.
        const float angle = glm::radians(40 + 72 * turn + 30 * site.Luck(turn));
        DrawPaper(pen, {.62f * std::cos(angle), .07f, .45f * std::sin(angle)}, site.Luck(-turn));
    }

    // Solid among the small props, so that ways on foot lead round the heap until it is cleared.
    Node& node = site.Point("trash pile").SetLayer(layer::smallProps);
    auto& look = node.Add<MeshRenderer>(pen.Build());
    look.viewDistance = detailDistance;
    look.contactShadow = {1.8f, 1.3f};
    // The box is .8 high and raised by half of that, so it stands on the floor.
    node.Add<Collider>(BoxShape{{1.4f, .8f, 1}}, axis::up * .4f);
    node.Add<NavObstacle>();
    auto& pile = node.Add<BigTrash>();
    pile.clip = sounds::Rustle();

    Node& cloud = node.AddChild("dust", {0, .3f, 0});
    cloud.SetLocalEuler({-90, 0, 0});
    pile.particleSystem = cloud.Add<ParticleEmitter>(DustPuff());
    // The dust stays inactive until it is wanted, so a heap that is merely placed gives off no
    // cloud. The pile keeps the emitter to reach it later.
    cloud.SetActive(false);
    return pile;
}

}  // namespace forecourt::props
