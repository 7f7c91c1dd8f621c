/*
 * Reads a binding's value from `Controls` and joins the names of its parts for display.
 */
#include "engine/input/Binding.h"

#include "engine/input/ControlPath.h"
#include "engine/input/Controls.h"
#include "engine/system/PerRun.h"

namespace forecourt {

std::string Binding::DisplayName() const {
    std::string names;
    for (const Part& part : parts) names += (names.empty() ? "" : "/") + forecourt::DisplayName(part.path);
    return names;
}

Vec2 Binding::Read() const {
    const Controls& controls = PerRun<Controls>();
    if (!IsComposite()) return controls[Path()].value * scale;
    Vec2 sum;
    for (const Part& part : parts) sum += part.direction * controls[part.path].value.x;
    // Keeps diagonals from being faster: up and right sum to (1, 1) and become about (0.71, 0.71).
    // Sums shorter than 1 are divided by 1, so light pushes stay light.
    return sum / std::max(glm::length(sum), 1.f) * scale;
}

}  // namespace forecourt
