#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/Staged.h"

namespace forecourt {

/// A light that moves or is switched, shining from its node. It casts no shadows, and only the few nearest to the
/// camera shine; for a lamp that stands still use `Scenery::AddLightPool`.
class Light final : public Staged<Light> {
public:
    Color color;
    /// At 1 it is about as bright close by as the sun.
    float intensity = 1;
    float range = 10;
    /// The whole width of the cone about the node's forward, in degrees. At 360 it shines all round.
    float spotAngle = 360;
};

/// A box of room light: a `MeshRenderer` whose centre is inside is lit like a `Surface::Indoor`, so that people,
/// cars and furniture match the walls around them.
class RoomLight final : public Staged<RoomLight> {
public:
    explicit RoomLight(const Bounds& box) : box(box) {}

    /// In its node's space.
    Bounds box;
};

}  // namespace forecourt
