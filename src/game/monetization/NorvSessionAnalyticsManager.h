#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace forecourt {

/// Reports how long a session has lasted: at 1, 2, 3, 4 and 5 minutes, then every 5 minutes up to 50, each milestone
/// switched on by the scene. Its clock is the real one, so a paused game keeps counting.
class NorvSessionAnalyticsManager final : public Behaviour {
public:
    /// The name of each is its event's.
    enum class SessionThreshold {
        Session_1_Minutes,
        Session_2_Minutes,
        Session_3_Minutes,
        Session_4_Minutes,
        Session_5_Minutes,
        Session_10_Minutes,
        Session_15_Minutes,
        Session_20_Minutes,
        Session_25_Minutes,
        Session_30_Minutes,
        Session_35_Minutes,
        Session_40_Minutes,
        Session_45_Minutes,
        Session_50_Minutes
    };
    static constexpr int milestoneCount = 14;

    /// Raised at each milestone that is switched on, whether or not its event could be sent.
    struct Milestones {
        Event<> on1minuteMethod, on2minuteMethod, on3minuteMethod, on4minuteMethod, on5minuteMethod, on10minuteMethod,
            on15minuteMethod, on20minuteMethod, on25minuteMethod, on30minuteMethod, on35minuteMethod, on40minuteMethod,
            on45minuteMethod, on50minuteMethod;
    };
    static Milestones& Events();
    /// The last one woken.
    static NorvSessionAnalyticsManager* Instance();

    bool for1minutes = false, for2minutes = false, for3minutes = false, for4minutes = false, for5minutes = false,
         for10minutes = false, for15inutes = false, for20inutes = false, for25inutes = false, for30inutes = false,
         for35inutes = false, for40inutes = false, for45inutes = false, for50inutes = false;
    /// The last milestone reached, in minutes.
    int currentMinutes = 0;

    void SwitchAll(bool on);
    static void SendAnalytics(std::string_view eventName);

    /// The second of the session at which each milestone falls, and its minutes.
    static constexpr int MinutesOf(SessionThreshold threshold) {
        const int index = static_cast<int>(threshold);
        return index < 5 ? index + 1 : (index - 3) * 5;
    }

private:
    void OnWake() override;
    void OnFirstFrame() override { Start(CountSession()); }
    Routine CountSession();
    void Reach(SessionThreshold threshold);
};

}  // namespace forecourt
