/*
 * Adds one sampled point each time tmpRate, which counts up by frame time, passes rate, and
 * empties the whole list when a 21st is added.
 */
#include "game/devtools/testnav.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace forecourt {

void testnav::OnUpdate() {
    if (tmpRate <= rate) {
        tmpRate += Time::Delta();
        return;
    }
    // Drawn in a cube until it falls within the sphere.
    Vec3 inSphere;
    do inSphere = {Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f), Random().Range(-1.f, 1.f)};
    while (glm::dot(inSphere, inSphere) > 1);
    inSphere *= range;
    // The origin is listed when no walkable point is found within range of the sample.
    pointList.push_back(Navigation::NearestPoint(GetNode().Position() + inSphere, range).value_or(Vec3()));
    if (pointList.size() > mostPoints) pointList.clear();
    tmpRate = 0;
}

}  // namespace forecourt
