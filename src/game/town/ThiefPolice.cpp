/*
 * Moves a guard round a loop of waypoints and checks every frame whether he sees the player.
 * Distance and angle are measured first, and only then is a ray cast for cover. While he sees the
 * player he stands still, turns to him and adds to seeTime; otherwise he walks on to currentPoint.
 */
#include "game/town/ThiefPolice.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"
#include "game/core/EventManager.h"
#include "game/core/Layers.h"
#include "game/player/FirstPersonMovement.h"

namespace forecourt {
namespace {

constexpr float eyeRise = 1, eyeAhead = 1, aimRise = .5f, arrived = .3f;

Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

void ThiefPolice::OnFirstFrame() {
    if (!player) player = EventManager::PlayerEvents().Player;
    currentPoint = FindNewPoint();
    if (currentPoint) Face(currentPoint->Position());
}

Ref<Node> ThiefPolice::FindNewPoint() {
    if (!path || path->Children().empty()) return nullptr;
    // Past the last waypoint the round starts again: with four children, a pathID of 4 becomes 0.
    if (pathID >= static_cast<int>(path->Children().size())) pathID = 0;
    return *path->Children()[pathID];
}

void ThiefPolice::Face(Vec3 point) {
    const Vec3 way = Level(point - GetNode().Position());
    // Height is dropped so that he turns without tilting. A direction of almost no length is
    // skipped, since normalising it would give no valid rotation.
    if (glm::length(way) > 1e-3f) GetNode().SetRotation(LookRotation(glm::normalize(way), axis::up));
}

bool ThiefPolice::Sees() {
    const Node& me = GetNode();
    const Vec3 from = me.Position() + axis::up * eyeRise + me.Forward() * eyeAhead;
    const Vec3 to = player->Position() + axis::up * aimRise;
    if (glm::length(to - from) < 1e-3f) return false;
    const auto hit =
        Physics::Raycast(from, glm::normalize(to - from), seeDistance, {.layers = layer::rayTargets, .except = &me});
    if (!hit || !hit->collider) return false;
    if (rayPoint) rayPoint->SetPosition(hit->point);
    // The collider struck may sit on a child of the player, so the search goes up through its
    // parents.
    return hit->collider->GetNode().GetInParents<FirstPersonMovement>() != nullptr;
}

void ThiefPolice::OnUpdate() {
    if (!player) player = EventManager::PlayerEvents().Player;
    if (player) {
        const Vec3 toPlayer = player->Position() - GetNode().Position();
        dis = glm::length(toPlayer);
        // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp. A
        // player straight ahead gives 0 degrees, one directly to the side 90.
        angle = dis < 1e-3f
                    ? 0
                    : glm::degrees(std::acos(std::clamp(glm::dot(GetNode().Forward(), toPlayer / dis), -1.f, 1.f)));
        inRange = angle <= seeAngleRatio && dis <= seeDistance;
        if (inRange && Sees()) {
            isSee = true;
            Face(player->Position());
            if (seeTime > seeMaxTime)
                Log::Info("BUSTED!");
            else
                seeTime += Time::Delta();
            return;
        }
    }
    isSee = false;
    if (!currentPoint) return;
    const Vec3 goal = currentPoint->Position();
    const Vec3 way = goal - GetNode().Position();
    const float step = speed * Time::Delta();
    // The last step lands on the goal instead of passing it, which also keeps a zero-length way
    // from being normalised.
    GetNode().SetPosition(glm::length(way) <= step ? goal : GetNode().Position() + glm::normalize(way) * step);
    Face(goal);
    if (glm::distance(GetNode().Position(), goal) < arrived) {
        ++pathID;
        currentPoint = FindNewPoint();
    }
}

}  // namespace forecourt
