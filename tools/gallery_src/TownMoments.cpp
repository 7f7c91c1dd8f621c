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

const Moment street("engine-street", [] { return TownView(Afternoon(), {105.5f, 1.7f, 34.5f}, {135, 4.5f, 22}); });
const Moment aerial("town-aerial", [] {
    Lighting clearAir = Afternoon();
    clearAir.fogDistance *= 4;
    return TownView(clearAir, {-75, 70, 140}, {40, 0, 42});
});
const Moment square("market-square", [] { return TownView(Afternoon(), {87, 1.8f, 46}, {107, 6.5f, 70}); });
const Moment night("town-night", [] { return TownView(Lighting::Night(), {106, 1.7f, 34.5f}, {140, 4, 27}); });

}  // namespace
}  // namespace forecourt
