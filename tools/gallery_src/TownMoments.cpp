#include "Moment.h"
#include "content/places/Town.h"
#include "content/places/TownPlan.h"
#include "engine/render/Lighting.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// The empty town, between two points of its plan.
Image TownView(const Lighting& light, Vec3 from, Vec3 towards) {
    Rig rig;
    BuildTown(rig.Root());
    PerRun<Lighting>() = light;
    return ViewFrom(rig, plan::origin + from, plan::origin + towards);
}

Lighting Afternoon() {
    Lighting light = Lighting::Day();
    light.sunDirection = {-.62f, .62f, .48f};
    return light;
}

const Moment street("engine-street", [] { return TownView(Afternoon(), {103, 1.7f, 36.5f}, {140, 3.5f, 26}); });
const Moment aerial("town-aerial", [] { return TownView(Afternoon(), {-70, 105, 185}, {50, 0, 35}); });
const Moment square("market-square", [] { return TownView(Afternoon(), {86, 1.8f, 47}, {108, 5, 70}); });
const Moment night("town-night", [] { return TownView(Lighting::Night(), {103, 1.7f, 36.5f}, {140, 3.5f, 26}); });

}  // namespace
}  // namespace forecourt
