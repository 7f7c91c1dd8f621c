/*
 * Builds the node tree of a car from its shape, and keeps hold of the parts that are later
 * painted, lit or swapped. Meshes are made on first use and shared, bodies by cars of an equal
 * shape and wheels by those of an equal radius, while nodes and lights are made for each car.
 * `AddCarModel` fetches the meshes and hangs body, plates, wheels, lamps and a truck's decks on
 * the node; the methods of `CarModel` then work on what it stored. The number of a `CarSlot` ties
 * it together, as the index of both material and dent spot.
 */
#include "content/models/cars/CarModel.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "content/models/Palette.h"
#include "content/models/cars/CarPlate.h"
#include "content/models/cars/CarSkin.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/PerRun.h"
#include "game/cars/CarPart.h"

namespace forecourt {
namespace {

constexpr float farFrom = 28, plateReadableWithin = 14, tyreWidth = .23f;
// Counts `Trim` at 0 too, which makes 15, so that arrays of this size can be indexed by the slot
// itself.
constexpr int panelCount = static_cast<int>(CarSlot::Trunk) + 1;
// Records name panels by these numbers, and the wiring finds a panel's material by them.
static_assert(static_cast<int>(CarSlot::Body) == static_cast<int>(CarPartID::Body));
static_assert(static_cast<int>(CarSlot::FrontLeftDoor) == static_cast<int>(CarPartID::FrontLeftDoor));
// The two enums have to change together: a panel added to one alone breaks this count.
static_assert(panelCount == carPartCount);

// The place in this list is the design's number, which is also part of the mesh key and of the
// node names. Design 0 stands in for numbers out of range.
constexpr WheelLook wheelDesigns[wheelDesignCount] = {
    {5, .3f, Rgb(0xdfe3e6)},  {7, .2f, Rgb(0xdfe3e6)}, {10, .11f, Rgb(0xf1f1ee)}, {4, .8f, Rgb(0xb9bec4)},
    {6, .22f, Rgb(0xd9b24a)}, {3, .6f, Rgb(0x565b63)}, {8, .42f, Rgb(0x2b2d31)},  {14, .09f, Rgb(0xc8a05a)},
};

/// Its outer face is to +x.
SharedMesh WheelMesh(float radius, const WheelLook& design, CarDetail detail) {
    const float rim = radius * .68f, face = tyreWidth / 2;
    MeshBuilder pen;
    // Turns the lathe's upright axis to +x, so y in the calls below runs along the axle, from
    // -`face` on the inside to `face` on the outside.
    pen.SetPlace(Compose({}, Quat(axis::up, axis::right))).Ink(palette::rubber);
    if (detail == CarDetail::Far) {
        pen.Lathe({{radius, -face}, {radius, face}}, 10).Disc({0, face, 0}, radius, 10);
        return pen.Ink(design.color.Shaded(.7f)).Disc({0, face + .01f, 0}, rim, 8).Build();
    }
    constexpr int sides = 14;
    pen.Lathe({{radius, -face}, {radius, face - .035f}, {radius - .035f, face}, {rim, face - .005f}}, sides);
    // The layers are stacked outwards to give depth without fighting over the same plane. With
    // `face` at .115 the dark disc lies at .085, the spokes at .113 and the hub cap at .121, where
    // it covers the spokes' inner ends.
    pen.Ink(0x111114).Disc({0, face - .03f, 0}, rim, 8).Ink(design.color);
    pen.Lathe({{rim + .005f, face - .005f}, {rim - .025f, face}}, sides).Disc({0, face + .006f, 0}, rim * .27f, 6);
    for (int spoke = 0; spoke < design.spokes; ++spoke) {
        const float half = rim * design.spokeWidth / 2;
        // Spokes are spread evenly over the circle: five of them stand at 0, 72, 144, 216 and 288
        // degrees.
        pen.At(Place({}, 360.f * spoke / design.spokes),
               [&] { pen.Flat({-half, 0}, {half, rim * .92f}, face - .002f); });
    }
    return pen.Build();
}

/// What every car of one shape shares.
struct CarMeshes {
    SharedMesh near, far;
    // Indexed by slot. `EachPanel` starts at `Body`, so the entry for `Trim` is not filled.
    std::array<Vec3, panelCount> dentSpots;
    CarLampSpots lamps;
    /// Only for a truck.
    SharedMesh lowerDeck, upperDeck, lowerDeckFar, upperDeckFar, lowerRamp, upperRamp;
};

/// A dent goes to the panel's own point that is nearest its middle.
Vec3 DentSpot(const Mesh& mesh, CarSlot slot) {
    std::vector<Vec3> points;
    Bounds bounds;
    for (const Vertex& vertex : mesh.vertices)
        if (vertex.slot == static_cast<int>(slot)) bounds.Include(points.emplace_back(vertex.position));
    if (points.empty()) return {};
    return std::ranges::min(points, {}, [&](Vec3 point) { return glm::distance(point, bounds.Centre()); });
}

void EachPanel(std::invocable<CarSlot> auto&& visit) {
    for (int slot = static_cast<int>(CarSlot::Body); slot < panelCount; ++slot) visit(static_cast<CarSlot>(slot));
}

/// What has been made so far. Models are few, so a list is quick enough to search.
struct MadeMeshes {
    // The meshes are held by pointer because `MeshesOf` hands out references to them, which must
    // outlast the list's growth.
    std::vector<std::pair<CarShape, std::unique_ptr<CarMeshes>>> cars;
    // Keyed by radius, design and detail, so different shapes share wheels when their radius is
    // exactly equal.
    std::map<std::tuple<float, int, CarDetail>, SharedMesh> wheels;
};

const CarMeshes& MeshesOf(const CarShape& shape) {
    auto& made = PerRun<MadeMeshes>().cars;
    if (const auto found = std::ranges::find(made, shape, &std::ranges::range_value_t<decltype(made)>::first);
        found != made.end())
        return *found->second;
    // The set joins the list only once it is complete, so a search cannot find one that is half
    // made.
    auto meshes = std::make_unique<CarMeshes>();
    // This build also fills in the lamp spots, and the dent spots below are measured on its mesh,
    // so it has to come first.
    meshes->near = CarBodyMesh(shape, CarDetail::Near, &meshes->lamps);
    meshes->far = CarBodyMesh(shape, CarDetail::Far);
    EachPanel([&](CarSlot slot) { meshes->dentSpots[static_cast<int>(slot)] = DentSpot(*meshes->near, slot); });
    // For other shapes these meshes stay empty; `AddCarModel` asks the same question before it
    // calls `AddDecks`.
    if (shape.IsTruck()) {
        meshes->lowerDeck = DeckMesh(shape, false, CarDetail::Near);
        meshes->upperDeck = DeckMesh(shape, true, CarDetail::Near);
        meshes->lowerDeckFar = DeckMesh(shape, false, CarDetail::Far);
        meshes->upperDeckFar = DeckMesh(shape, true, CarDetail::Far);
        meshes->lowerRamp = RampMesh(RampOf(shape, false).length, CarDetail::Near);
        meshes->upperRamp = RampMesh(RampOf(shape, true).length, CarDetail::Near);
    }
    return *made.emplace_back(shape, std::move(meshes)).second;
}

const SharedMesh& WheelMeshOf(float radius, int design, CarDetail detail) {
    // Indexing adds an empty entry for a new key, which the next line fills. The reference stays
    // valid as the map grows. `design` must be in range here, since it indexes the table
    // unchecked.
    SharedMesh& mesh = PerRun<MadeMeshes>().wheels[{radius, design, detail}];
    if (!mesh) mesh = WheelMesh(radius, wheelDesigns[design], detail);
    return mesh;
}

// A number out of range gives design 0, not the nearest one: -1 and `wheelDesignCount` both end
// there.
int ClampedDesign(int design) { return design >= 0 && design < wheelDesignCount ? design : 0; }

void AddLamps(Node& node, CarModel& model, const CarLampSpots& spots) {
    using enum CarLamp::Kind;
    const auto add = [&](CarLamp::Kind kind, std::string name, Vec3 spot, bool isLeft, CarSlot slot) {
        // An indicator has no kind of its own for front and back, so the sign of its z decides;
        // the car's front is towards +z.
        const bool isBack = kind == Brake || kind == Reverse || (kind == Indicator && spot.z < 0);
        if (isLeft) spot.x = -spot.x;
        Node& lampNode = node.AddChild(std::move(name), spot);
        // Head lights dip, so that their pool begins just ahead of the bumper.
        lampNode.SetLocalEuler({kind == Head ? 12.f : 0.f, isBack ? 180.f : 0.f, 0});
        Light& light = lampNode.Add<Light>();
        light.color = kind == Head      ? palette::neon
                      : kind == Brake   ? Rgb(0xff2a1c)
                      : kind == Reverse ? Rgb(0xf4f2ea)
                                        : Rgb(0xffa21f);
        light.intensity = kind == Head ? 1.2f : .35f;
        light.range = kind == Head ? 22 : 4;
        light.spotAngle = kind == Head ? 70 : kind == Reverse ? 120 : 360;
        // Lamps start dark, and `SwitchLamps` turns on the light and its lens together.
        light.SetEnabled(false);
        model.lamps.push_back({kind, light, slot});
    };
    for (const bool isLeft : {true, false})
        add(Head, isLeft ? "head light L" : "head light R", spots.head, isLeft, CarSlot::HeadLights);
    for (const bool isLeft : {true, false})
        add(Brake, isLeft ? "brake light L" : "brake light R", spots.tail, isLeft, CarSlot::TailLights);
    for (const bool isLeft : {true, false})
        add(Reverse, isLeft ? "reverse light L" : "reverse light R", spots.reverse, isLeft, CarSlot::ReverseLights);
    // Front and back indicators of one side share a slot, so their lenses glow as one, while each
    // has a light of its own.
    add(Indicator, "indicator FL", spots.frontIndicator, true, CarSlot::LeftIndicators);
    add(Indicator, "indicator FR", spots.frontIndicator, false, CarSlot::RightIndicators);
    add(Indicator, "indicator BL", spots.backIndicator, true, CarSlot::LeftIndicators);
    add(Indicator, "indicator BR", spots.backIndicator, false, CarSlot::RightIndicators);
}

void AddDecks(Node& node, CarModel& model, const CarShape& shape, const CarMeshes& meshes) {
    const TruckDecks decks = DecksOf(shape);
    const auto deck = [&](std::string name, float height, const SharedMesh& near, const SharedMesh& far) -> Node& {
        Node& shown = node.AddChild(std::move(name), axis::up * height);
        shown.Add<MeshRenderer>(near).AddDetailLevel(far, farFrom);
        return shown;
    };
    // Each deck's ramps lie slid in under it until the truck unloads.
    const auto ramps = [&](Node& onDeck, bool isUpper, const SharedMesh& mesh) -> Node& {
        // Hung from the deck's node, so the ramps travel with the deck when it moves.
        Node& pair = onDeck.AddChild(isUpper ? "upper ramps" : "lower ramps", StowedRamp(shape, isUpper));
        for (const float side : {-1.f, 1.f}) pair.AddChild(side < 0 ? "ramp L" : "ramp R");
        // One mesh holds both ramps and sits on the pair's node. It has no far version, and is
        // instead not drawn beyond 56, twice the distance at which the decks change to theirs.
        pair.Add<MeshRenderer>(mesh).viewDistance = farFrom * 2;
        return pair;
    };
    model.lowerDeck = deck("lower deck", decks.lower, meshes.lowerDeck, meshes.lowerDeckFar);
    model.upperDeck = deck("upper deck", decks.upper, meshes.upperDeck, meshes.upperDeckFar);
    // The decks must be stored before this, as the ramps are hung from them.
    model.lowerRamps = ramps(*model.lowerDeck, false, meshes.lowerRamp);
    model.upperRamps = ramps(*model.upperDeck, true, meshes.upperRamp);
}

}  // namespace

Material& CarModel::MaterialOf(CarSlot slot) const { return body->GetMaterial(static_cast<int>(slot)); }

void CarModel::Paint(const Material& finish) const {
    EachPanel([&](CarSlot slot) {
        Material& panel = MaterialOf(slot);
        // The finish replaces the whole material, but a dent's place belongs to the panel's shape,
        // so it is saved and put back.
        const Vec3 dentCentre = std::exchange(panel, finish).dentCentre;
        panel.dentCentre = dentCentre;
    });
    // The trim gets dirty with the panels but keeps its own colour and the rest of its material.
    MaterialOf(CarSlot::Trim).dirt = finish.dirt;
}

void CarModel::ShowWheels(int design) const {
    for (const Ref<Node>& hub : wheels) ShowWheelDesign(*hub, design);
}

void CarModel::SetPlates(std::string_view text, int style) const {
    for (const Ref<Node>& plate : plates) SetPlate(*plate, text, style);
}

void CarModel::SwitchLamps(CarLamp::Kind kind, bool on) const {
    for (const CarLamp& lamp : lamps) {
        if (lamp.kind != kind) continue;
        lamp.light->SetEnabled(on);
        // Lamps that share a slot write the same value, so their order does not matter. Switched
        // off, the lens goes back to black emission.
        MaterialOf(lamp.slot).emission = on ? lamp.light->color.Shaded(5) : Color{0, 0, 0, 1};
    }
}

CarModel AddCarModel(Node& node, const CarShape& shape, Color paint, std::string_view plate, int wheelDesign,
                     int plateStyle) {
    const CarMeshes& meshes = MeshesOf(shape);
    // Only the plates hang from the body. Wheels, lamps, decks and the marker nodes hang from the
    // car's node, so moving the body alone leaves them in place.
    Node& body = node.AddChild("body");
    CarModel model{body.Add<MeshRenderer>(meshes.near)};
    model.body->AddDetailLevel(meshes.far, farFrom).contactShadow = {shape.width, shape.length};
    // Set before the first `Paint`, which carries these centres over, as does each later one.
    EachPanel([&](CarSlot slot) { model.MaterialOf(slot).dentCentre = meshes.dentSpots[static_cast<int>(slot)]; });
    // Every slot exists from the start, so that the lamps can be lit before anything else touches the body.
    model.MaterialOf(CarSlot::InteriorLight);
    model.Paint({.color = paint});

    // Plate 0 is the front one and plate 1 the back one, turned round to face backwards.
    for (int at = 0; const float end : {1.f, -1.f}) {
        Node& shown = body.AddChild(end > 0 ? "front plate" : "back plate", PlateSpot(shape, end), end > 0 ? 0 : 180);
        auto& renderer = shown.Add<MeshRenderer>(PlateMeshOf(plate, plateStyle));
        renderer.viewDistance = plateReadableWithin;
        renderer.castsShadow = false;
        model.plates[at++] = shown;
    }

    auto wheel = model.wheels.begin();
    auto designs = model.wheelDesigns.begin();
    // Wheels are stored front axle first and -x side first: front left, front right, back left,
    // back right.
    for (const float z : {shape.FrontAxle(), shape.BackAxle()}) {
        for (const float side : {-1.f, 1.f}) {
            // Set in by half a tyre, so that the outer face is flush with the body: at a width of
            // 1.8 the hub is at .785, and .115 more reaches .9. At the height of its radius the
            // wheel just touches the ground.
            Node& hub = node.AddChild("wheel", Vec3(side * (shape.width - tyreWidth) / 2, shape.wheelRadius, z));
            // Each hub gets all designs at once, and another is shown by switching nodes, with no
            // mesh to build. The wheel mesh faces +x, so on the left it is turned by half a
            // circle.
            for (int design = 0; design < wheelDesignCount; ++design) {
                Node& shown = hub.AddChild("design " + std::to_string(design), Vec3(), side > 0 ? 0 : 180);
                auto& renderer = shown.Add<MeshRenderer>(WheelMeshOf(shape.wheelRadius, design, CarDetail::Near))
                                     .AddDetailLevel(WheelMeshOf(shape.wheelRadius, design, CarDetail::Far), farFrom);
                // A wheel's shadow falls within the body's and the dark under the car.
                renderer.castsShadow = false;
                (*designs)[design] = shown;
            }
            // Has to follow the loop, as it can only hide designs that already exist.
            ShowWheelDesign(hub, wheelDesign);
            *wheel++ = hub, ++designs;
        }
    }

    AddLamps(node, model, meshes.lamps);
    if (shape.IsTruck()) AddDecks(node, model, shape, meshes);

    // The door's dent spot doubles as its place on the body. The way out lies .8 further left, on
    // the ground: a door at x = -.9 puts it at -1.7.
    const Vec3 door = meshes.dentSpots[static_cast<int>(CarSlot::FrontLeftDoor)];
    model.door = node.AddChild("door", door + axis::left * .35f);
    model.exitPoint = node.AddChild("exit point", {door.x - .8f, 0, door.z});
    model.orbitCamera = node.AddChild("orbit camera", axis::up * (shape.height / 2));
    return model;
}

WheelLook WheelLookOf(int design) { return wheelDesigns[ClampedDesign(design)]; }

void ShowWheelDesign(Node& hub, int design) {
    // Designs are found by the names `AddCarModel` gave them, so both must spell them alike. Any
    // other child of the hub is switched off too.
    const std::string shown = "design " + std::to_string(ClampedDesign(design));
    for (Node* child : hub.Children()) child->SetActive(child->name == shown);
}

Bounds CabinSpace(const CarShape& shape) {
    // The choice yields a temporary copy, which this reference keeps alive to the end of the
    // function.
    const CarShape& cabin = shape.IsTruck() ? CabOf(shape) : shape;
    const CarSkin skin(cabin);
    // A cab is measured about its own middle, so its pillars are moved ahead to the truck's place.
    const float shift = shape.IsTruck() ? CabOffset(shape) : 0;
    const float floor = cabin.wheelRadius + skin.ArchRadius() + .01f, inner = cabin.width / 2 - .12f;
    // Runs from the foot of the back pillar to that of the front one, with .12 taken off at the
    // sides and the roof: a width of 1.8 leaves x from -.78 to .78.
    return {{-inner, floor, skin.BackPillar().foot + shift},
            {inner, cabin.height - .12f, skin.FrontPillar().foot + shift}};
}

}  // namespace forecourt
