#include "content/scenes/DaySky.h"

#include "engine/scene/Time.h"
#include "game/core/DataContainer.h"
#include "game/core/SceneLoader.h"
#include "game/core/TimeManager.h"

namespace forecourt {

Lighting DaylightAt(float hours) {
    const auto& config = DataContainer::Get().timeConfig;
    const float day = InverseLerp(config.startDay, config.endDay, hours);

    constexpr float goldenHours = 2.5f, dawnGlow = .3f;
    const float evening = InverseLerp(config.endDay - goldenHours, config.endDay, hours);
    const float morning = dawnGlow * InverseLerp(config.startDay + goldenHours, config.startDay, hours);
    Lighting light = Lighting::Blend(Lighting::Day(), Lighting::Dusk(), std::max(evening * evening, morning));
    if (evening == 0) light.lamps = light.stars = 0;

    // It spends the middle of the day before the dealership and the workshops, which face north, and lights the other
    // side of each street in the morning and the evening.
    const float bearing = Lerp(150.f, -150.f, day);
    const float height = Lerp(28.f, 12.f, day) + 32 * std::sin(day * pi);
    light.sunDirection = Euler({-height, bearing, 0}) * axis::forward;
    return light;
}

void DaySky::OnUpdate() {
    constexpr float nightfallSeconds = 8;
    const TimeManager& clock = *EventManager::TimeEvents().TimeManager();
    const float step = SceneLoader::IsPanelUp() ? 1 : Time::Delta() / nightfallSeconds;
    darkness = clock.IsNight() ? MoveTowards(darkness, 1, step) : 0;
    PerRun<Lighting>() = Lighting::Blend(DaylightAt(clock.Clock()), Lighting::Night(), darkness);
}

void DaySky::OnDisable() { PerRun<Lighting>() = Lighting::Day(); }

}  // namespace forecourt
