/*
 * Moves a set of platforms up or down by one floor at a time with tweens. Elevate and Lower change
 * floor at once and start MoveAll; Arrive ends the move and stores the floor. ElevatorBlocked
 * replaces a running descent with a move back to startHeights. inUsage stays set throughout, so no
 * second move starts in between.
 */
#include "game/office/OfficeElevator.h"

#include <fmt/core.h>

#include "engine/physics/Physics.h"
#include "engine/scene/Tween.h"
#include "engine/system/Preferences.h"
#include "game/ui/Feedback.h"
#include "kits/building/BuildingPart.h"

namespace forecourt {
namespace {

constexpr float noticeSeconds = 2;
/// A blocked descent goes back faster than it came.
constexpr float returnShare = .75f;

}  // namespace

void OfficeElevator::OnFirstFrame() {
    // Must be read before Resume raises the platforms, since Lower takes this height as the bottom
    // and refuses to move at or below it.
    defaultelevatorHeight = PlatformHeight();
    if (IsKept()) Resume(Preferences::GetInt(FloorKey()));
}

bool OfficeElevator::IsKept() const {
    // A preview is no lift yet; the same one, once set down, is.
    const BuildingPart* part = GetNode().Get<BuildingPart>();
    return keepsFloor && !(part && part->state == PartState::Preview);
}

std::string OfficeElevator::FloorKey() const {
    const Vec3 at = GetNode().Position();
    // Whole tenths of a unit absorb small differences in position: a lift at (1.2, 0, -3) gets
    // "ElevatorFloor 12 0 -30".
    return fmt::format("ElevatorFloor {:.0f} {:.0f} {:.0f}", at.x * 10, at.y * 10, at.z * 10);
}

void OfficeElevator::OnFixedStep() {
    const QueryFilter filter{.layers = layerMask, .except = &GetNode()};
    upFree = true;
    for (const Ref<Node>& point : rayPointsUP) {
        if (!point || !Physics::Raycast(point->Position(), point->Up(), elevatorHeight, filter)) continue;
        upFree = false;
        break;
    }
}

float OfficeElevator::PlatformHeight() const {
    return platforms.empty() || !platforms[0] ? 0 : platforms[0]->LocalPosition().y;
}

void OfficeElevator::Elevate() {
    if (!upFree) return Notify("office_upgrade_elevatorSpace", noticeSeconds);
    if (inUsage || floor >= maxFloor) return;
    direction = 1;
    lastFloor = floor++;
    MoveAll(elevatorHeight, duration);
}

void OfficeElevator::Lower() {
    if (inUsage || floor <= 0 || PlatformHeight() <= defaultelevatorHeight) return;
    direction = -1;
    lastFloor = floor--;
    MoveAll(-elevatorHeight, duration);
}

void OfficeElevator::ElevatorBlocked() {
    if (!inUsage || direction == 1) return;
    Notify("office_upgrade_elevatorBlock", noticeSeconds);
    // Undoes the change Lower made on starting. Going from floor 1 to 0, floor is already 0 here
    // and becomes 1 again. Arrive is not run on the way back, so the stored floor is left as it
    // was.
    floor = lastFloor;
    isReturning = true;
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        if (!platforms[i]) continue;
        tween::Kill(*platforms[i]);
        tween::LocalMoveY(*platforms[i], startHeights[i], duration * returnShare).With(ease).OnComplete([this] {
            inUsage = isReturning = false;
        });
    }
}

void OfficeElevator::MoveAll(float rise, float seconds) {
    inUsage = true;
    lastPosition = PlatformHeight();
    startHeights.clear();
    for (const Ref<Node>& platform : platforms) {
        // A missing platform still gets an entry, because ElevatorBlocked looks heights up by the
        // platform's index.
        startHeights.push_back(platform ? platform->LocalPosition().y : 0);
        if (platform)
            tween::LocalMoveY(*platform, platform->LocalPosition().y + rise, seconds).With(ease).OnComplete([this] {
                Arrive();
            });
    }
}

void OfficeElevator::Arrive() {
    inUsage = false;
    direction = 0;
    if (IsKept()) Preferences::SetInt(FloorKey(), floor);
}

void OfficeElevator::Resume(int keptFloor) {
    // maxFloor may be lower than when the floor was stored, hence the clamp. With a height of 4, a
    // kept floor of 1 lifts each platform by 4.
    floor = lastFloor = std::clamp(keptFloor, 0, maxFloor);
    for (const Ref<Node>& platform : platforms)
        if (platform) platform->SetLocalPosition(platform->LocalPosition() + axis::up * (elevatorHeight * floor));
}

}  // namespace forecourt
