#include "content/models/cars/CarModel.h"

#include <algorithm>
#include <utility>

#include "content/models/Palette.h"
#include "content/models/cars/CarSkin.h"
#include "engine/render/MeshRenderer.h"

namespace forecourt {
namespace {

constexpr float farFrom = 28, plateReadableWithin = 14, tyreWidth = .23f;

struct WheelDesign {
    int spokes;
    /// Of the rim's radius, where a spoke meets it.
    float spokeWidth;
    Color color;
};
constexpr WheelDesign wheelDesigns[wheelDesignCount] = {
    {5, .3f, Rgb(0xdfe3e6)}, {7, .2f, Rgb(0xdfe3e6)},  {10, .11f, Rgb(0xf1f1ee)},
    {4, .8f, Rgb(0xb9bec4)}, {6, .22f, Rgb(0xd9b24a)}, {3, .6f, Rgb(0x565b63)},
};

/// Its outer face is to +x.
SharedMesh WheelMesh(float radius, const WheelDesign& design, CarDetail detail) {
    const float rim = radius * .68f, face = tyreWidth / 2;
    MeshBuilder pen;
    pen.SetPlace(Compose({}, Quat(axis::up, axis::right))).Ink(palette::rubber);
    if (detail == CarDetail::Far) {
        pen.Lathe({{radius, -face}, {radius, face}}, 8).Disc({0, face, 0}, radius, 8);
        return pen.Ink(design.color.Shaded(.7f)).Disc({0, face + .01f, 0}, rim, 6).Build();
    }
    constexpr int sides = 14;
    pen.Lathe({{radius, -face}, {radius, face - .035f}, {radius - .035f, face}, {rim, face - .005f}}, sides);
    pen.Ink(0x111114).Disc({0, face - .03f, 0}, rim, 8).Ink(design.color);
    pen.Lathe({{rim + .005f, face - .005f}, {rim - .025f, face}}, sides).Disc({0, face + .006f, 0}, rim * .27f, 6);
    for (int spoke = 0; spoke < design.spokes; ++spoke) {
        const float half = rim * design.spokeWidth / 2;
        pen.At(Place({}, 360.f * spoke / design.spokes),
               [&] { pen.Flat({-half, 0}, {half, rim * .92f}, face - .002f); });
    }
    return pen.Build();
}

SharedMesh PlateMesh(std::string_view text) {
    MeshBuilder pen;
    pen.Ink(palette::trim).Box({-.26f, -.06f, -.02f}, {.26f, .06f, .012f});
    return pen.Ink(palette::navy).Text(text, {0, 0, .016f}, .07f).Build();
}

/// A dent goes to the panel's own point that is nearest its middle.
Vec3 DentSpot(const Mesh& mesh, CarSlot slot) {
    std::vector<Vec3> points;
    Bounds bounds;
    for (const Vertex& vertex : mesh.vertices)
        if (vertex.slot == static_cast<int>(slot)) bounds.Include(points.emplace_back(vertex.position));
    return std::ranges::min(points, {}, [&](Vec3 point) { return glm::distance(point, bounds.Centre()); });
}

void EachPanel(std::invocable<CarSlot> auto&& visit) {
    for (int slot = static_cast<int>(CarSlot::Body); slot <= static_cast<int>(CarSlot::Trunk); ++slot)
        visit(static_cast<CarSlot>(slot));
}

}  // namespace

Material& CarModel::MaterialOf(CarSlot slot) const { return body->GetMaterial(static_cast<int>(slot)); }

void CarModel::Paint(const Material& finish) const {
    EachPanel([&](CarSlot slot) {
        Material& panel = MaterialOf(slot);
        const Vec3 dentCentre = std::exchange(panel, finish).dentCentre;
        panel.dentCentre = dentCentre;
    });
    MaterialOf(CarSlot::Trim).dirt = finish.dirt;
}

CarModel AddCarModel(Node& node, const CarShape& shape, Color paint, std::string_view plate, int wheelDesign) {
    Node& body = node.AddChild("body");
    CarModel model{body.Add<MeshRenderer>(CarBodyMesh(shape, CarDetail::Near))};
    model.body->AddDetailLevel(CarBodyMesh(shape, CarDetail::Far), farFrom).contactShadow = {shape.width, shape.length};
    EachPanel([&](CarSlot slot) { model.MaterialOf(slot).dentCentre = DentSpot(*model.body->GetMesh(), slot); });
    model.Paint({.color = paint});

    const SharedMesh plateMesh = PlateMesh(plate);
    for (const float end : {1.f, -1.f}) {
        auto& shown = body.AddChild("plate", PlateSpot(shape, end), end > 0 ? 0 : 180).Add<MeshRenderer>(plateMesh);
        shown.viewDistance = plateReadableWithin;
        shown.castsShadow = false;
    }

    const WheelDesign& design = wheelDesigns[wheelDesign >= 0 && wheelDesign < wheelDesignCount ? wheelDesign : 0];
    const SharedMesh near = WheelMesh(shape.wheelRadius, design, CarDetail::Near);
    const SharedMesh far = WheelMesh(shape.wheelRadius, design, CarDetail::Far);
    auto wheel = model.wheels.begin();
    for (const float z : {shape.FrontAxle(), shape.BackAxle()}) {
        for (const float side : {-1.f, 1.f}) {
            Node& hub = node.AddChild("wheel", Vec3(side * (shape.width - tyreWidth) / 2, shape.wheelRadius, z));
            hub.AddChild("tyre", Vec3(), side > 0 ? 0 : 180).Add<MeshRenderer>(near).AddDetailLevel(far, farFrom);
            *wheel++ = hub;
        }
    }
    return model;
}

}  // namespace forecourt
