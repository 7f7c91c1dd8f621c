#pragma once

#include "engine/math/Math.h"
#include "game/office/EmployeeStateBase.h"

namespace forecourt {

class Node;

/// How he walks: from standing to his pace in a second, towards where the target stood when he set off.
class EmployeeWalkSubState final : public EmployeeStateBase {
public:
    static constexpr float rampSeconds = 1;

    using EmployeeStateBase::EmployeeStateBase;

    void SetNavmeshPoint(const Node& target);
    /// Whether he is nearer than `limit` to where he walks, straight through the air.
    bool InDis(float limit) const;
};

}  // namespace forecourt
