/*
 * Counts the seconds of a session in a routine and, when a milestone's second comes, sends an
 * analytics event and raises the matching in-game event. The threshold's number is the common
 * index into three parallel tables: event names, switches and in-game events. CountSession finds
 * the threshold that is due, and Reach looks up its entries and acts on them. The in-game events
 * and the reference to the newest manager are kept per run, outside any one manager, so that
 * listeners can subscribe without having one.
 */
#include "game/monetization/NorvSessionAnalyticsManager.h"

#include "engine/system/Log.h"
#include "engine/system/PerRun.h"
#include "game/monetization/NorvAnalysisManager.h"

namespace forecourt {
namespace {

using Threshold = NorvSessionAnalyticsManager::SessionThreshold;
using Manager = NorvSessionAnalyticsManager;

// The last milestone, 50 minutes times 60; a later milestone would need a larger value here, or
// the loop would end before reaching it.
constexpr int lastSecond = 3000;

constexpr const char* eventNames[Manager::milestoneCount] = {
    "Session_1_Minutes",  "Session_2_Minutes",  "Session_3_Minutes",  "Session_4_Minutes",  "Session_5_Minutes",
    "Session_10_Minutes", "Session_15_Minutes", "Session_20_Minutes", "Session_25_Minutes", "Session_30_Minutes",
    "Session_35_Minutes", "Session_40_Minutes", "Session_45_Minutes", "Session_50_Minutes"};

// In the order of SessionThreshold, as are the names above and the events below: entry 5 is
// for10minutes, and MinutesOf(5) gives (5 - 3) * 5 = 10. A new milestone needs its place in all of
// them.
constexpr bool Manager::* switches[Manager::milestoneCount] = {
    &Manager::for1minutes,  &Manager::for2minutes, &Manager::for3minutes, &Manager::for4minutes, &Manager::for5minutes,
    &Manager::for10minutes, &Manager::for15inutes, &Manager::for20inutes, &Manager::for25inutes, &Manager::for30inutes,
    &Manager::for35inutes,  &Manager::for40inutes, &Manager::for45inutes, &Manager::for50inutes};

constexpr Event<> Manager::Milestones::* milestoneEvents[Manager::milestoneCount] = {
    &Manager::Milestones::on1minuteMethod,  &Manager::Milestones::on2minuteMethod,
    &Manager::Milestones::on3minuteMethod,  &Manager::Milestones::on4minuteMethod,
    &Manager::Milestones::on5minuteMethod,  &Manager::Milestones::on10minuteMethod,
    &Manager::Milestones::on15minuteMethod, &Manager::Milestones::on20minuteMethod,
    &Manager::Milestones::on25minuteMethod, &Manager::Milestones::on30minuteMethod,
    &Manager::Milestones::on35minuteMethod, &Manager::Milestones::on40minuteMethod,
    &Manager::Milestones::on45minuteMethod, &Manager::Milestones::on50minuteMethod};

struct Newest {
    Ref<NorvSessionAnalyticsManager> manager;
};

NorvAnalysisManager* Analysis() {
    NorvAnalysisManager* analysis = NorvAnalysisManager::Instance();
    if (!analysis)
        Log::Warning(
            "NorvAnalysisManager instance is null. Make sure the instance is initialized before accessing it.");
    return analysis;
}

}  // namespace

NorvSessionAnalyticsManager::Milestones& NorvSessionAnalyticsManager::Events() { return PerRun<Milestones>(); }

NorvSessionAnalyticsManager* NorvSessionAnalyticsManager::Instance() { return PerRun<Newest>().manager.Get(); }

void NorvSessionAnalyticsManager::OnWake() { PerRun<Newest>().manager = this; }

void NorvSessionAnalyticsManager::SwitchAll(bool on) {
    for (bool Manager::* milestone : switches) this->*milestone = on;
}

void NorvSessionAnalyticsManager::SendAnalytics(std::string_view eventName) {
    // The service drops an event that it has not started for.
    if (NorvAnalysisManager* analysis = Analysis()) analysis->CustomEvent(eventName);
}

// The analysis manager must exist half a second after the start; without it the routine ends, and
// this session raises no milestones at all, not even the in-game ones.
Routine NorvSessionAnalyticsManager::CountSession() {
    co_await RealSeconds{.5f};
    currentMinutes = 0;
    if (!Analysis()) co_return;
    for (int second = 0; second <= lastSecond; ++second) {
        co_await RealSeconds{1};
        for (int index = 0; index < milestoneCount; ++index)
            if (const auto threshold = static_cast<Threshold>(index); MinutesOf(threshold) * 60 == second)
                Reach(threshold);
    }
}

void NorvSessionAnalyticsManager::Reach(SessionThreshold threshold) {
    const int index = static_cast<int>(threshold);
    // The switch is read only when its milestone falls due, so a change made during the session
    // still counts for the milestones ahead. One that is off leaves currentMinutes alone too.
    if (!(this->*switches[index])) return;
    SendAnalytics(eventNames[index]);
    // Set before the event is raised, so that a listener reading currentMinutes finds the
    // milestone it is being told of.
    currentMinutes = MinutesOf(threshold);
    (Events().*milestoneEvents[index])();
}

}  // namespace forecourt
