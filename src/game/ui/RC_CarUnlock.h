#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class DailyRewards;
class Element;
class Label;

/// The card of the calendar's last car, beside the days: how many days are still to come back for, or, on the last
/// of them, how long until the car may be taken.
class RC_CarUnlock final : public Behaviour {
public:
    /// The car is shown in this colour until it has been won.
    Color carRed;
    Ref<Element> carImage;
    /// One for each number of days claimed before the last; only the one for today shows.
    std::array<Ref<Node>, 15> cardayUI;
    Ref<Node> combackUI, lastDayTimerUI;
    Ref<Label> lastDayTimerText;
    /// The calendar's prize card that this one stands for, by its day.
    int dailyRewardUI = 15;
    Ref<DailyRewards> dailyRewards;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Refresh();
};

}  // namespace forecourt
