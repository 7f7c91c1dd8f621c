#pragma once

#include <functional>
#include <string>

#include "engine/math/Math.h"

namespace forecourt {

class Car;
class Node;
struct CarData;

/// Makes car objects from their templates: `PerRun<CarTemplates>()`. What is seen of a car is content's, so content
/// fills it in, and the rules only ask.
struct CarTemplates {
    /// A new car of that catalogue entry, in the town, that no set-up has touched yet; null if there is no template.
    std::function<Car*(const CarData& entry, Vec3 position, Vec3 eulerAngles)> create;

    /// A decorative car of that model name: only what is seen of it, no body and no rules.
    std::function<Node*(const std::string& model)> createDecorative;

    /// Logs an error and gives null when nothing can make cars.
    static Car* Create(const CarData& entry, Vec3 position, Vec3 eulerAngles);
};

}  // namespace forecourt
