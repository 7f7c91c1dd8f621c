#pragma once

#include <functional>
#include <vector>

#include "content/models/cars/CarShape.h"
#include "engine/render/MeshBuilder.h"

namespace forecourt {

/// A curved surface over two numbers.
struct Sheet {
    std::function<Vec3(float u, float v)> point;
    /// Roughly where its front faces.
    Vec3 outwards;

    MeshPoint At(float u, float v, float lift = 0) const;
    /// Draws the grid between those lines, `lift` above the surface.
    void Draw(MeshBuilder& pen, const std::vector<float>& us, const std::vector<float>& vs, float lift = 0) const;
};

/// The ends of `count` equal steps.
std::vector<float> Steps(float from, float to, int count);

/// A line across the side windows: its z at their foot and at their head.
struct Pillar {
    float foot, head;
    Pillar operator+(float by) const { return {foot + by, head + by}; }
};

/// The surfaces of a car's right half. Panels, seams, lamps and bumpers are all cut from these, so they fit any shape.
class CarSkin {
public:
    /// How far across the top the windows stand.
    static constexpr float sill = .9f;

    explicit CarSkin(const CarShape& shape) : shape(shape) {}

    /// Over z and y.
    Sheet Side() const;
    /// Over z, and from the middle (0) to the shoulder (1).
    Sheet Top() const;
    /// The front for 1 and the back for -1: from the middle (0) to the corner (1), and over y.
    Sheet End(float end) const;
    /// From one pillar (0) to another (1), and from the foot (0) to the roof (1).
    Sheet Window(Pillar from, Pillar to) const;
    /// The windscreen for 1 and the rear window for -1: from the middle to the pillar, and from the foot to the roof.
    Sheet Screen(float end) const;
    /// From the middle to the eave, and from the back (0) to the front (1).
    Sheet Roof() const;

    Pillar FrontPillar() const { return {shape.ZAt(shape.cowl), shape.ZAt(shape.roofFront)}; }
    Pillar BackPillar() const { return {shape.ZAt(shape.deck), shape.ZAt(shape.roofBack)}; }
    float ArchRadius() const { return shape.wheelRadius + .055f; }
    /// The side's lower edge, which rises over the wheels, and its upper one.
    float Hem(float z) const;
    float Shoulder(float z) const;

private:
    float HalfWidth(float z, float y) const;
    /// Rounds off the ends of what would otherwise be a box.
    Vec3 Bowed(Vec3 point) const;
    Vec3 Cabin(Pillar pillar, float up) const;

    CarShape shape;
};

}  // namespace forecourt
