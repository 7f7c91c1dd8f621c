/*
 * Shows a car at night, hides it for the rest of the day, and moves it while it is shown. The
 * day's events only switch the car's node; the update for each frame does nothing while that node
 * is inactive, so the flight pauses by day and goes on from the same place and point.
 */
#include "game/seasons/HalloweenFlyCar.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/core/TimeManager.h"

namespace forecourt {

void HalloweenFlyCar::OnFirstFrame() { FollowTheDay(*this); }

void HalloweenFlyCar::TimeControl(const DayInfo& timeInfo) {
    if (timeInfo.infoType == DayInfo::InfoType::Night)
        OnNight();
    else
        OnDay();
}

void HalloweenFlyCar::OnDay() { SetActive(car, false); }
void HalloweenFlyCar::OnNight() { SetActive(car, true); }

void HalloweenFlyCar::OnUpdate() {
    if (!car || !car->IsActive() || points.empty()) return;
    const float seconds = Time::Delta();
    Node& flyer = *car;
    // It flies along its own nose, not straight at the point, so its turns come out as curves.
    flyer.SetPosition(flyer.Position() + flyer.Forward() * speed * seconds);
    const Node* target = points[static_cast<std::size_t>(index) % points.size()].Get();
    if (!target) return;
    const Vec3 toTarget = target->Position() - flyer.Position();
    // With no distance left there is no direction to look in. The share of the turn is capped at
    // 1, which a turnSpeed of 10 reaches in a frame of 0.1 seconds.
    if (glm::dot(toTarget, toTarget) > 0)
        flyer.SetRotation(glm::slerp(flyer.Rotation(), LookRotation(toTarget), std::min(1.f, turnSpeed * seconds)));
    if (glm::distance(target->Position(), flyer.Position()) < reachedDistance) {
        ++index;
        if (index >= static_cast<int>(points.size()) - 1) index = 0;
    }
}

}  // namespace forecourt
