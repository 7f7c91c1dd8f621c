/*
 * Signs up for the day's changes on the first frame, and at each one takes the pose of a randomly
 * picked point.
 */
#include "game/town/Homeless.h"

#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "game/core/TimeManager.h"

namespace forecourt {

void Homeless::OnFirstFrame() { FollowTheDay(*this); }

void Homeless::OnInteract() { EventManager::UIEvents().OpenHomelessPanel(); }

// The draw does not look at where he sits now, so the same point can come up twice running.
void Homeless::TimeControl(const DayInfo&) { GetNode().SetPose(Random().Pick(points)->GetPose()); }

}  // namespace forecourt
