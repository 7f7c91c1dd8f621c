/*
 * Redraws the card of the last car each frame from the calendar's `lastReward`, so it needs no
 * event when a prize is claimed.
 */
#include "game/ui/RC_CarUnlock.h"

#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "game/ui/DailyRewards.h"

namespace forecourt {

void RC_CarUnlock::OnEnable() {
    if (carImage) carImage->SetColor(carRed);
    Refresh();
}

void RC_CarUnlock::OnUpdate() { Refresh(); }

void RC_CarUnlock::Refresh() {
    if (!dailyRewards) return;
    const int lastReward = dailyRewards->lastReward;
    constexpr int lastDay = DailyRewards::dayCount - 1;
    // From `dayCount` on, the card stays as it was last drawn.
    if (lastReward >= DailyRewards::dayCount) return;
    // Before the last day, a `lastReward` of 3 shows `cardayUI[3]` alone; on the last day none
    // shows and the countdown takes over.
    for (int day = 0; day < static_cast<int>(cardayUI.size()); ++day)
        if (cardayUI[day]) cardayUI[day]->SetActive(lastReward < lastDay && day == lastReward);
    if (combackUI) combackUI->SetActive(lastReward < lastDay);
    const bool onTheLastDay =
        lastReward == lastDay && dailyRewards->StateOf(dailyRewardUI) != DailyRewards::CardState::CLAIMED;
    if (lastDayTimerUI) lastDayTimerUI->SetActive(onTheLastDay);
    if (onTheLastDay && lastDayTimerText)
        lastDayTimerText->SetPlainText(DailyRewards::Countdown(dailyRewards->TimeLeft()));
}

}  // namespace forecourt
