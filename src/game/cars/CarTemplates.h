#pragma once

#include <functional>

#include "engine/math/Math.h"

namespace forecourt {

class Car;
struct CarData;

/// Makes car objects from their templates: `PerRun<CarTemplates>()`. What is seen of a car is content's, so content
/// fills it in, and the rules only ask.
struct CarTemplates {
    /// A new car of that catalogue entry, in the town, that no set-up has touched yet; null if there is no template.
    std::function<Car*(const CarData& entry, Vec3 position, Vec3 eulerAngles)> create;

    /// Logs an error and gives null when nothing can make cars.
    static Car* Create(const CarData& entry, Vec3 position, Vec3 eulerAngles);
};

}  // namespace forecourt
