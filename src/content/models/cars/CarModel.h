#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/models/cars/CarBody.h"
#include "content/models/cars/CarPlate.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace forecourt {

class Light;
class MeshRenderer;

inline constexpr int wheelDesignCount = 8;

/// How a wheel design looks from its side, for a picture of it.
struct WheelLook {
    int spokes;
    /// Of the rim's radius, where a spoke meets it.
    float spokeWidth;
    Color color;
};
WheelLook WheelLookOf(int design);

/// One lamp of a car: the light it casts, switched off at first, and the body slot that glows with it.
struct CarLamp {
    enum class Kind { Head, Brake, Reverse, Indicator };

    Kind kind;
    /// Its node is named for it: "head light L", "indicator FR" and so on.
    Ref<Light> light;
    CarSlot slot;
};

/// What can be seen of a car, and the handles that make it work.
struct CarModel {
    /// Its materials are numbered as `CarSlot`, the same on every level of detail.
    Ref<MeshRenderer> body;
    /// Front left, front right, back left, back right. Each turns about its x.
    std::array<Ref<Node>, 4> wheels;
    /// Under each hub, one node per design, of which only the one shown is active.
    std::array<std::array<Ref<Node>, wheelDesignCount>, 4> wheelDesigns;
    /// Front and back; each holds one `MeshRenderer`.
    std::array<Ref<Node>, 2> plates;
    /// Head L and R, brake L and R, reverse L and R, then the indicators FL, FR, BL and BR.
    std::vector<CarLamp> lamps;
    /// A truck's, which may be moved up and down; empty for a car.
    Ref<Node> lowerDeck, upperDeck;
    /// Under each deck, its pair of ramps "ramp L" and "ramp R", slid in. See `StowedRamp`.
    Ref<Node> lowerRamps, upperRamps;
    /// Beside the driver's door on the left, on the ground.
    Ref<Node> exitPoint;
    /// The middle of the car, at half its height, for a camera that circles it.
    Ref<Node> orbitCamera;
    /// Just outside the driver's door, at the height of its handle.
    Ref<Node> door;

    Material& MaterialOf(CarSlot slot) const;
    /// Gives all fourteen panels that finish. Each keeps its own place for a dent.
    void Paint(const Material& finish) const;
    /// Shows wheel design `design` on all four hubs.
    void ShowWheels(int design) const;
    void SetPlates(std::string_view text, int style) const;
    /// Lights every lamp of that kind and makes its slot glow, or puts them out.
    void SwitchLamps(CarLamp::Kind kind, bool on) const;
};

/// Builds a car standing at `node`. Cars of one shape share their meshes.
CarModel AddCarModel(Node& node, const CarShape& shape, Color paint, std::string_view plate, int wheelDesign = 0,
                     int plateStyle = 0);

/// Shows one design under a hub that `AddCarModel` made, and hides the others.
void ShowWheelDesign(Node& hub, int design);

/// The room inside a car that the windows look into, in its node's space. It is empty for the cabin to fill: the
/// floor is its foot and the roof's lining its head.
Bounds CabinSpace(const CarShape& shape);

}  // namespace forecourt
