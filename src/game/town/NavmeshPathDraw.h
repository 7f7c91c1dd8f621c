#pragma once

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace forecourt {

class LineRenderer;

/// A guide on the ground: the walking way from its own place to a destination, redrawn as either moves.
class NavmeshPathDraw final : public Behaviour {
public:
    Ref<Node> destination;
    bool recalculatePath = true;
    float recalculationTime = .1f;
    /// What the ends of the way are put down on.
    LayerMask groundLayers = allLayers;
    /// The corners of the way between two points; the walking way when empty.
    std::function<std::vector<Vec3>(Vec3 from, Vec3 to)> findWay;

    void Draw();
    /// Empties the line until the next `Draw`.
    void Stop();
    bool IsStopped() const { return stopped; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    Vec3 OnGround(Vec3 point) const;

    Ref<LineRenderer> line;
    float time = 0;
    bool stopped = false;
};

}  // namespace forecourt
