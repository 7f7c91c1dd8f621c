#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"

namespace forecourt {

class Animator;
class Car;

/// The gift hunt: a case somewhere in town holds a car, and a rabbit beside it hands out the task. A video unlocks the
/// rabbit, the gifts go out over the town, and once every one is found the rabbit opens the case and the car is the
/// player's, free. Each step is kept in the preferences, so a restart carries on where the hunt was.
class HalloweenCarCase final : public Behaviour {
public:
    static constexpr float startSeconds = 3, noticeSeconds = 4;
    static constexpr std::string_view videoPlacement = "Rewarded_ad_watch_Santa";
    /// 1 once the video has unlocked the rabbit.
    static constexpr std::string_view unlockKey = "Rewarded_Santa_Lock";

    /// 1 once the case was opened, stored in the same write as the car it gave.
    std::string mySaveID = "HalloweenCarCaseSave";
    /// 1 once the hunt has begun.
    std::string pumpkinStartID = "PumpkinStart";
    bool startPumkinEvent = false;
    Ref<Node> caseObj, rabbit;
    /// Where the case may stand; one is chosen each time the town is built.
    std::vector<Ref<Node>> casePosList;
    Ref<Car> car;
    /// Plays the case's "Open".
    Ref<Animator> animator;

    /// What talking to the rabbit does, at each step of the hunt.
    void InteractRabbit();
    void OpenCase();
    void SetupCase();
    void RewardedVideoSanta();
    void GiveReward();

private:
    void OnFirstFrame() override { Start(CaseStart()); }
    Routine CaseStart();

    bool isOpened = false;
};

}  // namespace forecourt
