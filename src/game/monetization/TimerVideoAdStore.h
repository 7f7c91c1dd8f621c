#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Label;

/// A countdown of a few minutes that starts once a world-time service has answered. At zero it only says so.
class TimerVideoAdStore final : public Behaviour {
public:
    explicit TimerVideoAdStore(std::string timeServerUrl) : timeServerUrl(std::move(timeServerUrl)) {}

    Ref<Label> countdownText;
    int minutes = 5;
    /// Of the service's page of the current time; without one nothing is asked and nothing counts.
    std::string timeServerUrl;
    float secondsRemaining = 0;
    bool isCountingDown = false;

    void StartCountdown();
    void PerformAction();
    /// The date at the start of `datetime` and the first time of day after it, such as "2024-05-01 ... 12:34:56".
    static std::optional<std::chrono::sys_seconds> ParseDateTime(std::string_view datetime);
    /// The service's answer, such as "Wed 01 May 2024 3:04 PM +02:00".
    static std::optional<std::chrono::sys_seconds> ParseServerTime(std::string_view answer);
    /// The calendar clock when this woke, moved on by the real time since.
    std::chrono::sys_seconds GetCurrentDateTime() const;

private:
    void OnWake() override;
    void OnFirstFrame() override { StartCountdown(); }
    void OnUpdate() override;
    Routine AskTheTime();

    std::chrono::sys_seconds _currentDateTime{};
    double wokeAt = 0;
};

}  // namespace forecourt
