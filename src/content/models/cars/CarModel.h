#pragma once

#include <array>
#include <string_view>

#include "content/models/cars/CarBody.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace forecourt {

class MeshRenderer;

inline constexpr int wheelDesignCount = 6;

/// What can be seen of a car.
struct CarModel {
    Ref<MeshRenderer> body;
    /// Front left, front right, back left, back right. Each turns about its x.
    std::array<Ref<Node>, 4> wheels;

    Material& MaterialOf(CarSlot slot) const;
    /// Gives all fourteen panels that finish. Each keeps its own place for a dent.
    void Paint(const Material& finish) const;
};

/// Builds a car standing at `node`.
CarModel AddCarModel(Node& node, const CarShape& shape, Color paint, std::string_view plate, int wheelDesign = 0);

}  // namespace forecourt
