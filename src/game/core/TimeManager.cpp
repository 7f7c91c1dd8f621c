/*
 * Runs the day's cycle: the clock advances until the end of the day, night falls, and sleeping
 * leads to the next dawn. `isLock`, `init` and `isNight` each hold the clock still. Registered
 * listeners are told of each phase through `Tell`, according to the checks they ask for, while
 * hours and nightfall also go out as events. `Sleep` shows the day's money before it starts the
 * new day, and the clock waits until the player leaves the panel.
 */
#include "game/core/TimeManager.h"

#include "engine/canvas/Label.h"
#include "engine/scene/Time.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/core/AutoSaveSystem.h"
#include "game/core/DataContainer.h"
#include "game/core/GameData.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/core/SaveID.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/InGameAd.h"
#include "game/player/InputManager.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

using InfoType = DayInfo::InfoType;
using Checks = ITimeControl::Checks;

constexpr int daysInMonth = 30, daysInWeek = 7;
/// What listeners are told the time is, whatever the tuning says.
constexpr int morningHour = 7, nightHour = 20;
// How long the loading text stays up before the button for the next day appears.
constexpr float newDaySeconds = 7;

const DataContainer::TimeConfig& Config() { return DataContainer::Get().timeConfig; }

// Reading empties the stored amount, so that each day's summary starts from zero.
float TakeDaily(std::string_view key) {
    const float amount = Preferences::GetFloat(key);
    Preferences::SetFloat(key, 0);
    return amount;
}

/// The top-speed lorry leaves the town for the night and is back with the morning.
void ShowSpeedTestTruck(bool shown) {
    if (const InGameAd* ads = InGameAd::Instance()) SetActive(ads->speedTestTruck, shown);
}

}  // namespace

// The fraction of the hour becomes minutes: 13.5 gives "13:30", or "01:30 pm" with `usePM`. Noon
// stays 12 and is "pm", and half past midnight reads "00:30 am".
std::string ClockText(double hours, bool usePM) {
    const int hour = static_cast<int>(hours), minute = static_cast<int>((hours - hour) * 60);
    if (!usePM) return fmt::format("{:02}:{:02}", hour, minute);
    return fmt::format("{:02}:{:02} {}", hour >= 13 ? hour - 12 : hour, minute, hour >= 12 ? "pm" : "am");
}

void TimeManager::OnEnable() {
    TimeEvents& events = EventManager::TimeEvents();
    Provide(events.TimeManager, [this] { return this; });
    Provide(events.GetTime, [this] { return Clock(); });
    Listen(events.LockTime, [this](bool locked) { isLock = locked; });
    Listen(events.SetTime, [this](float hours) {
        clock = hours;
        ShowTime();
    });
}

void TimeManager::OnUpdate() {
    if (isLock || !init || isNight) return;
    const auto& config = Config();
    // Spreads the hours of the day over `oneDaySec` real seconds. A day from 7 to 22 in 900
    // seconds would advance 15 / 900 of an hour each second, which is one minute on the clock.
    clock += double{Time::Delta()} * (config.endDay - config.startDay) / config.oneDaySec;
    // The text is set only when the minute changes, not on every frame.
    if (static_cast<int>(clock * 60) != shownMinute) ShowTime();

    const int hour = static_cast<int>(clock);
    // `lastClock` keeps an hour from being announced twice. The closing hour is left out, as
    // nightfall follows it.
    if (hour > lastClock && hour != static_cast<int>(config.endDay)) {
        lastClock = hour;
        EventManager::TimeEvents().NewClock(hour);
    }
    if (clock > config.endDay) FallNight();
}

void TimeManager::ShowTime() {
    // Noted before the check for the interface, so that without one `OnUpdate` tries again only at
    // the next minute.
    shownMinute = static_cast<int>(clock * 60);
    const UI_Manager* ui = EventManager::UIEvents().UIManager();
    if (!ui || !ui->miniPanels.clockText) return;
    ui->miniPanels.clockText->SetText(ClockText(clock, usePM));
    ui->miniPanels.dayText->SetText(std::to_string(totalDay));
}

// Listeners whose life has ended are cleared out first. A control that is already listed is not
// added again, or it would be told everything twice.
void TimeManager::Register(Listener listener) {
    std::erase_if(dayControls, [](const Listener& one) { return !one.life; });
    if (std::ranges::count(dayControls, listener.control, &Listener::control) == 0) dayControls.push_back(listener);
}

void TimeManager::Tell(InfoType type, bool Checks::* wanted, float hours) {
    const DayInfo info{DayName(), totalDay, hours, type};
    // Goes through a copy, because a listener may register another one and so change `dayControls`
    // during the loop. The newcomer is first told at the next call. `life` is checked right before
    // each use, since an earlier listener may have ended a later one.
    for (const auto& [life, control] : std::vector(dayControls)) {
        if (!life || !(control->TimeChecks().*wanted)) continue;
        if (type == InfoType::InitMe) Log::Info("time control init me");
        control->TimeControl(info);
    }
}

void TimeManager::FallNight() {
    Log::Info("Night");
    // Stops `OnUpdate`, so that night falls once a day.
    isNight = true;
    EventManager::TimeEvents().checkNight(true);
    // Saved before the night's listeners are told, so the file does not hold what they go on to
    // change.
    if (!IsTutorial()) AutoSaveSystem::SaveGame();
    ShowSpeedTestTruck(false);
    Tell(InfoType::Night, &Checks::CheckNight, nightHour);
    Report("Day_End", "Tutorial_Day_End");
}

void TimeManager::Sleep() {
    newDayLoadingText->SetActive(true);
    EventManager::UIEvents().OpenCursor(true);
    // Takes and empties the daily sums before the sleep listeners run, so amounts those add to the
    // sums count towards the next day.
    ShowDaysMoney();
    nextDayButton->SetActive(false);
    sleepPanel->SetActive(true);
    InputManager::EnableInput(InputType::Sleep);
    // Holds the clock while the panel is open, as `NewDay` clears `isNight` long before the player
    // is back.
    init = false;

    // Has to come before `NewDay`, so that listeners still get the day that is ending.
    Tell(InfoType::Sleep, &Checks::CheckSleep, nightHour);
    NewDay();
    Report("Sleep_Activated", "tutorial_sleep_activated");
    AdsManager::ShowBannerAd(BannerAdTypes::NATIVE);
}

void TimeManager::ShowDaysMoney() {
    const float spend = TakeDaily(SaveID::DailySpend), earning = TakeDaily(SaveID::DailyEarning);
    const auto show = [](Label& label, float amount) {
        label.SetText(KellHelper::GetFormatWithDollar(KellHelper::Whole(amount)));
    };
    show(*spendText, spend);
    show(*earningText, earning);
    show(*resultText, earning - spend);
    // Breaking even takes the negative colour too.
    resultText->SetColor(earning > spend ? positiveColor : negativeColor);
}

void TimeManager::NewDay() {
    // Added as `double`, so that the step itself cannot overflow an `int`.
    totalDay = KellHelper::Whole(totalDay + 1.);
    // Both counts run from 1: day 30 is followed by 30 % 30 + 1 = 1, and weekday 7 by 1.
    day = day % daysInMonth + 1;
    currentDayIndex = currentDayIndex % daysInWeek + 1;
    ShowSpeedTestTruck(true);
    Dawn();
    // The button stays hidden until this runs, so the new day is saved in the same step that lets
    // the player start it.
    After(newDaySeconds, [this] {
        newDayLoadingText->SetActive(false);
        nextDayButton->SetActive(true);
        AutoSaveSystem::SaveGame();
    });
    // Reports each of the first 50 days, and after that every tenth: 60, 70 and so on.
    if (totalDay <= 50 || totalDay % 10 == 0) Report(fmt::format("Day_{}", totalDay));
}

void TimeManager::Dawn() {
    // Hours up to 7 count as announced, so the first one that `OnUpdate` sends out is 8.
    lastClock = morningHour;
    clock = Config().startDay;
    isNight = false;
    EventManager::TimeEvents().checkNight(false);
    Tell(InfoType::Day, &Checks::CheckDay, morningHour);
    ShowTime();
}

void TimeManager::LeaveSleepPanel() {
    init = true;
    sleepPanel->SetActive(false);
    EventManager::UIEvents().OpenCursor(false);
    InputManager::EnableInput(InputType::Player);
}

void TimeManager::ClickStartDay() {
    AdsManager::HideBannerAd(BannerAdTypes::NATIVE);
    Log::Info("START DAY");
    LeaveSleepPanel();
    if (IsTutorial()) AdsManager::ShowRateUs();
    Report("Start_NextDay", "tutorial_Start_NextDay");
    if (!IsTutorial()) AdsManager::ShowBannerAd(BannerAdTypes::BANNER);
}

void TimeManager::GoToMenu() {
    LeaveSleepPanel();
    if (UI_Manager* ui = EventManager::UIEvents().UIManager()) ui->GoMainMenu();
}

void TimeManager::InitDay() {
    // A game loaded at 20 or later skips this round.
    if (clock < nightHour) Tell(InfoType::InitMe, &Checks::InitMe, Clock());
    init = true;
    ShowTime();
    InputManager::EnableInput(InputType::Player);
}

void TimeManager::TutorialFirstDay() {
    init = false;
    // A second hold besides `init`: `InitDay` lifts that one, but the clock stands until the
    // `LockTime` event releases it.
    isLock = true;
    totalDay = day = currentDayIndex = 1;
    Dawn();
}

// The clock is stored in whole hours, so 13.75 comes back as 13.
void TimeManager::Save(GameData& game) { game.timeSave = {totalDay, day, currentDayIndex, static_cast<int>(clock)}; }

void TimeManager::Load(const GameData& game) {
    const TimeDataSave& saved = game.timeSave;
    totalDay = std::max(saved.totalDay, 1);
    day = std::clamp(saved.day, 1, daysInMonth);
    currentDayIndex = std::clamp(saved.currentDayIndex, 1, daysInWeek);
    // `isNight` is not stored. A clock at the end of the day passes it on the next running update,
    // and night falls from there.
    clock = std::clamp<double>(saved.clock, 0, Config().endDay);
    // With 0 the loaded hour counts as new: a game loaded at 13 announces 13 on its first running
    // update.
    lastClock = 0;
}

}  // namespace forecourt
