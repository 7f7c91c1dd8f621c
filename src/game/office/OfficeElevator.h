#pragma once

#include <string>
#include <vector>

#include "engine/math/Ease.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace forecourt {

/// A car lift of the office: its platforms rise a floor at a time, not into something above them, and go back up
/// when something gets under them on the way down.
class OfficeElevator final : public Behaviour {
public:
    /// Nothing stands over the platforms, as the rays found at the last physics step.
    bool upFree = true;
    /// The highest floor it goes to, the floor it is at (or moving to), and the one it left.
    int maxFloor = 1, floor = 0, lastFloor = 0;
    /// The rise of one floor, and how far over the platforms the rays look.
    float elevatorHeight = 4;
    /// Seconds to go one floor.
    float duration = 1;
    /// How a move starts and stops; a soft one leaves a car on it at rest on its springs.
    Ease ease = Ease::Linear;
    std::vector<Ref<Node>> platforms;
    /// Whence the rays look up, each along its own up.
    std::vector<Ref<Node>> rayPointsUP;
    /// What the rays see; nothing of the lift itself.
    LayerMask layerMask = allLayers;
    /// 1 rising, -1 lowering or going back, 0 once a rise or a descent is done.
    int direction = 0;
    /// The first platform's local height at the bottom.
    float defaultelevatorHeight = 0;
    /// A move is running; presses wait for it to end.
    bool inUsage = false;
    /// The first platform's local height where the running move began.
    float lastPosition = 0;
    /// Keeps the floor it stands at for the next run, so that a car left upstairs on it is still upstairs.
    bool keepsFloor = false;

    void Elevate();
    void Lower();
    /// Something came under the platforms: a descent goes back to where it began.
    void ElevatorBlocked();
    /// On the way down, and not yet sent back.
    bool IsDescending() const { return inUsage && direction == -1 && !isReturning; }

private:
    void OnFirstFrame() override;
    void OnFixedStep() override;
    float PlatformHeight() const;
    /// Every platform goes up by `rise` from where the move begins.
    void MoveAll(float rise, float seconds);
    void Arrive();
    /// Whether the floor it stands at is kept for the next run now.
    bool IsKept() const;
    /// Puts the platforms straight at the floor kept from the last run.
    void Resume(int keptFloor);
    /// By where it stands: a lift moved elsewhere starts at the bottom.
    std::string FloorKey() const;

    /// Each platform's local height where the running move began.
    std::vector<float> startHeights;
    bool isReturning = false;
};

}  // namespace forecourt
