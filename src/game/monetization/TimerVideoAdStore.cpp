/*
 * Asks a time service for the current time and, once a readable answer is in, counts a label down
 * to zero and calls PerformAction. The answer only permits the start: its value is checked by
 * ParseServerTime but does not enter the countdown, which is measured from the moment the panel
 * woke. The two parsers share Moment, which refuses impossible dates and times. GetCurrentDateTime
 * works apart from all this, from the clock read in OnWake.
 */
#include "game/monetization/TimerVideoAdStore.h"

#include <array>
#include <cmath>
#include <regex>

#include <fmt/format.h>

#include "engine/canvas/Label.h"
#include "engine/scene/Time.h"
#include "engine/system/HttpRequest.h"
#include "engine/system/Log.h"

namespace forecourt {
namespace {

using namespace std::chrono;

constexpr std::size_t longestAnswer = 1024;

std::optional<int> MonthNumber(std::string_view name) {
    constexpr std::array<std::string_view, 12> names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int month = 0; month < 12; ++month)
        if (names[month] == name) return month + 1;
    return std::nullopt;
}

// The ranges are checked by hand because chrono would simply add the excess: 24 hours would slip
// into the next day. date.ok() turns down days such as 30 February.
std::optional<sys_seconds> Moment(int y, int mo, int d, int h, int mi, int s) {
    const year_month_day date{year(y), month(mo), day(d)};
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    return sys_days(date) + hours(h) + minutes(mi) + seconds(s);
}

}  // namespace

std::optional<sys_seconds> TimerVideoAdStore::ParseDateTime(std::string_view datetime) {
    // Only the date is tied to the start; the time is the first match anywhere in the text. At
    // most four digits are captured, so stoi cannot overflow.
    static const std::regex dateAtStart(R"(^(\d{4})-(\d{2})-(\d{2}))"), timeOfDay(R"((\d{2}):(\d{2}):(\d{2}))");
    const std::string text(datetime);
    std::smatch date, time;
    if (!std::regex_search(text, date, dateAtStart) || !std::regex_search(text, time, timeOfDay)) return std::nullopt;
    const auto number = [](const std::ssub_match& digits) { return std::stoi(digits.str()); };
    return Moment(number(date[1]), number(date[2]), number(date[3]), number(time[1]), number(time[2]), number(time[3]));
}

std::optional<sys_seconds> TimerVideoAdStore::ParseServerTime(std::string_view answer) {
    static const std::regex format(
        R"(^[A-Z][a-z]{2} (\d{2}) ([A-Z][a-z]{2}) (\d{4}) (\d{1,2}):(\d{2}) (AM|PM) ([+-])(\d{2}):(\d{2})\s*$)");
    const std::string text(answer);
    std::smatch parts;
    if (!std::regex_match(text, parts, format)) return std::nullopt;
    const auto number = [&](int part) { return std::stoi(parts[part].str()); };
    const std::optional<int> month = MonthNumber(parts[2].str());
    const int hour12 = number(4);
    if (!month || hour12 < 1 || hour12 > 12) return std::nullopt;
    // The remainder turns 12 into 0 before the afternoon's 12 is added: 12 AM gives 0, 12 PM gives
    // 12 and 3 PM gives 15.
    const int hour = hour12 % 12 + (parts[6] == "PM" ? 12 : 0);
    const std::optional<sys_seconds> local = Moment(number(3), *month, number(1), hour, number(5), 0);
    if (!local) return std::nullopt;
    // The offset is how far local time is ahead of UTC, so it is subtracted: 15:04 at +02:00 is
    // 13:04 UTC. The full std::chrono::minutes is needed because the class has a member called
    // minutes.
    const seconds offset = (parts[7] == "-" ? -1 : 1) * (hours(number(8)) + std::chrono::minutes(number(9)));
    return *local - offset;
}

void TimerVideoAdStore::OnWake() {
    _currentDateTime = Time::Wall().utc;
    wokeAt = Time::RealNow();
}

// Built on the real time elapsed, cut to whole seconds, so a change of the device's clock after
// waking does not move it.
sys_seconds TimerVideoAdStore::GetCurrentDateTime() const {
    return _currentDateTime + seconds(static_cast<long>(Time::RealNow() - wokeAt));
}

void TimerVideoAdStore::StartCountdown() {
    if (!timeServerUrl.empty()) Start(AskTheTime());
}

Routine TimerVideoAdStore::AskTheTime() {
    const HttpRequest request = HttpRequest::Get(timeServerUrl, {.bytes = longestAnswer});
    co_await Until{[&] { return request.IsDone(); }};
    if (!request.Answer()) {
        Log::Warning("Failed to fetch time from {}: {}", timeServerUrl, request.Answer().Error());
        co_return;
    }
    if (!ParseServerTime(*request.Answer())) {
        Log::Warning("The time from {} cannot be read: {}", timeServerUrl, *request.Answer());
        co_return;
    }
    // The countdown began when the panel woke: the wait for the answer is part of it.
    secondsRemaining = static_cast<float>(this->minutes * 60 - (Time::RealNow() - wokeAt));
    // With 5 minutes and an answer 2 seconds after waking, 298 seconds are left. If the wait
    // outlasted the countdown the number is negative, and the next update finishes at once.
    isCountingDown = true;
}

void TimerVideoAdStore::OnUpdate() {
    if (!isCountingDown) return;
    secondsRemaining -= Time::Delta();
    // Only the displayed value is held at zero, so the last frame shows 00:00. Both parts are
    // rounded down: 75.9 seconds show as 01:15.
    const float shown = std::max(secondsRemaining, 0.f);
    if (countdownText)
        countdownText->SetPlainText(fmt::format("{:02}:{:02}", static_cast<int>(std::floor(shown / 60)),
                                                static_cast<int>(std::floor(std::fmod(shown, 60.f)))));
    if (secondsRemaining > 0) return;
    // Cleared before the action, so that it runs once for each countdown.
    isCountingDown = false;
    PerformAction();
}

void TimerVideoAdStore::PerformAction() { Log::Info("Performing action!"); }

}  // namespace forecourt
