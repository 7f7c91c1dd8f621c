#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Samples the walkable surface round its node now and then, to see where people could be sent.
class testnav final : public Behaviour {
public:
    static constexpr std::size_t mostPoints = 20;

    float range = 10;
    std::vector<Vec3> pointList;
    float rate = .2f, tmpRate = 0;

private:
    void OnUpdate() override;
};

}  // namespace forecourt
