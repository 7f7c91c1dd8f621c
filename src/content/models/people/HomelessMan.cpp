/*
 * Assembles the homeless man's camp as one node: a merged mesh of belongings, a solid collider,
 * the Homeless component with its list of places, and a seated figure on a child node.
 */
#include "content/models/people/HomelessMan.h"

#include "content/models/Palette.h"
#include "content/models/people/Person.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/town/Homeless.h"

namespace forecourt {

namespace {

SharedMesh Belongings() {
    constexpr Color cardboard = Rgb(0xc9a26b);
    MeshBuilder pen;
    pen.Ink(cardboard).Box({-.6f, 0, -.4f}, {.6f, .03f, .75f});
    pen.Ink(palette::green).Cylinder({-.5f, .19f, -.42f}, {.5f, .19f, -.42f}, .17f, 8);
    pen.Ink(palette::navy).Lump({.7f, .24f, -.15f}, {.22f, .28f, .2f});
    pen.Ink(palette::steel).Cylinder({.35f, 0, .9f}, {.35f, .15f, .9f}, .06f, 8);
    // The sign is drawn in its own tilted frame, and the lettering sits .005 in front of the
    // board's face at z 0, so that the two do not flicker into each other.
    pen.At(Compose({-.9f, 0, .35f}, Euler({-18, 15, 0})), [&] {
        pen.Ink(cardboard.Shaded(1.1f)).Box({-.33f, 0, -.02f}, {.33f, .52f, 0}).Ink(palette::iron);
        pen.Text("GOOD WITH", {0, .39f, .005f}, .065f).Text("CARS", {0, .2f, .005f}, .14f);
    });
    return pen.Build();
}

}  // namespace

void AddHomelessMan(Node& parent, const std::vector<Ref<Node>>& places) {
    parent.AddChild("homeless man", [&](Node& node) {
        // `places` must hold at least one entry, since front() on an empty vector is undefined.
        node.SetLayer(layer::people).SetPose(places.front()->GetPose());
        node.Add<Collider>(CylinderShape{.5f, 1.1f}, Vec3(0, .55f, .1f));
        node.Add<MeshRenderer>(Belongings());
        node.Add<Homeless>().points = places;
        // The seat is raised by .03, the thickness of the cardboard, so he sits on the sheet and
        // not in it.
        AddPerson(node.AddChild("seat", axis::up * .03f), Townsfolk::HomelessMan, "sit ground");
    });
}

}  // namespace forecourt
