#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/core/EventManager.h"
#include "game/core/ISaveable.h"
#include "game/core/ITimeControl.h"

namespace forecourt {

class Label;

/// "01:30 pm", or without `usePM` "13:30".
std::string ClockText(double hours, bool usePM = true);

/// The game's clock. It runs from morning to nightfall and stops there; only sleeping begins the next day.
class TimeManager final : public Behaviour, public ISaveable {
public:
    // The sleep panel
    Ref<Node> sleepPanel, newDayLoadingText, nextDayButton;
    Ref<Label> spendText, earningText, resultText;
    Color positiveColor, negativeColor;

    bool usePM = true;
    /// Whether the day is under way: not before it has begun, and not behind the sleep panel.
    bool init = false;

    /// In hours: 7.5 is half past seven.
    float Clock() const { return static_cast<float>(clock); }
    int TotalDay() const { return totalDay; }
    Day DayName() const { return static_cast<Day>(currentDayIndex); }
    bool IsNight() const { return isNight; }

    /// Listeners are told in the order they joined, for as long as they live. Joining twice is joining once.
    template <std::derived_from<Object> T>
    void RegisterOnDay(T& listener) {
        Register({listener, &listener});
    }

    void Sleep();
    void ClickStartDay();
    void GoToMenu();
    /// Resumes a saved day.
    void InitDay();
    /// Sets up the first morning with the clock held.
    void TutorialFirstDay();

    std::string_view DataID() const override { return "Time"; }
    void Save(GameData& game) override;
    void Load(const GameData& game) override;

private:
    struct Listener {
        Ref<Object> life;
        ITimeControl* control;
    };

    void OnEnable() override;
    void OnUpdate() override;

    void Register(Listener listener);
    void Tell(DayInfo::InfoType type, bool ITimeControl::Checks::* wanted, float hours);
    void FallNight();
    void ShowDaysMoney();
    void NewDay();
    void Dawn();
    void LeaveSleepPanel();
    void ShowTime();

    double clock = 7;
    int totalDay = 1, day = 1, currentDayIndex = 1;
    /// The last whole hour that was announced.
    int lastClock = 0;
    int shownMinute = -1;
    bool isLock = false, isNight = false;
    std::vector<Listener> dayControls;
};

/// Joins the town's clock, if the scene has one.
void FollowTheDay(std::derived_from<ITimeControl> auto& listener) {
    if (TimeManager* clock = EventManager::TimeEvents().TimeManager()) clock->RegisterOnDay(listener);
}

}  // namespace forecourt
