/*
 * Watches the connection, asks for the notification permission and passes vibrations to the
 * device. `InternetCheck` polls on update and gives each result to `OnChecked`, where
 * `InternetAvailabilityTestScript` stops time while offline and starts it again afterwards.
 */
#include "game/monetization/DeviceChecks.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/core/KellHelper.h"
#include "game/monetization/AdConstants.h"
#include "game/monetization/AdController.h"
#include "services/alerts/NativeAlert.h"
#include "services/device/DeviceServices.h"

namespace forecourt {

// Polling rests while the alert is up. If the player closes it while still offline, the next
// update raises it again.
void InternetCheck::OnUpdate() {
    if (!isAlertUp) CheckConnection();
}

void InternetCheck::CheckConnection() {
    const bool isOnline = PerRun<DeviceServices>().IsReachable();
    // `Check` gets here without passing `OnUpdate`, so the alert is tested again to avoid a second
    // one.
    if (!isOnline && !isAlertUp) ShowNativeAlert();
    OnChecked(isOnline);
}

void InternetCheck::ShowNativeAlert() {
    Log::Info("No internet connection");
    isAlertUp = true;
    NativeAlert::Show("alert_offline_title", "alert_offline", [check = Ref(*this)] {
        if (check) check->isAlertUp = false;
    });
}

void InternetAvailabilityTestScript::SetPause(bool paused) {
    if (Instance()) Instance()->isPause = paused;
}

void InternetAvailabilityTestScript::Check() {
    if (Instance()) Instance()->CheckConnection();
}

// Only a scale of exactly 1 is stopped and only 0 is restarted, so a scale of 0.5 is left alone.
// While `isPause` is set, time stays at 0 even when online. Restarting time also starts the ads
// again.
void InternetAvailabilityTestScript::OnChecked(bool isOnline) {
    if (!timeScaleActive) return;
    if (!isOnline && Time::Scale() == 1) Time::SetScale(0);
    if (!isOnline || isPause || Time::Scale() != 0) return;
    Time::SetScale(1);
    if (AdController* ads = AdController::Instance()) ads->StartAdController();
}

void Norv_NotificationPermission::OnFirstFrame() {
    constexpr int firstVersionThatAsks = 33, startsBetweenRequests = 5;
    if (PerRun<DeviceServices>().AndroidVersion() < firstVersionThatAsks) return;
    const int starts = Preferences::GetInt("PremissionCount");
    // Counted whether or not a request follows. Stored counts of 0, 5 and 10 ask; 1 to 4 do not.
    // Adding `1.` makes the sum a double, so it cannot overflow an `int`.
    Preferences::SetInt("PremissionCount", KellHelper::Whole(starts + 1.));
    if (starts % startsBetweenRequests == 0) RequestNotificationPermission();
}

void Norv_NotificationPermission::RequestNotificationPermission() {
    constexpr std::string_view permission = "android.permission.POST_NOTIFICATIONS";
    if (PerRun<DeviceServices>().HasPermission(permission)) return;
    AdConstants::Get().IsAdWasShowing = true;
    PerRun<DeviceServices>().RequestPermission(permission);
}

// An object that cannot become the instance destroys its whole node, along with anything else on
// it.
void HapticFeedbackManager::OnWake() { BecomeInstance() ? Scenes::Keep(GetNode()) : GetNode().Destroy(); }

void HapticFeedbackManager::TapPeekVibrate() { PerRun<DeviceServices>().Vibrate(.1f); }

void HapticFeedbackManager::TapPopVibrate() { PerRun<DeviceServices>().Vibrate(.05f); }

void HapticFeedbackManager::TapNopeVibrate() {
    // Three short pulses, timed in real seconds so that they also play while the time scale is 0.
    for (const float delay : {0.f, .1f, .2f}) AfterReal(delay, [this] { TapPopVibrate(); });
}

void HapticFeedbackManager::VibratePattern(std::string_view pattern) {
    // The brackets turn a comma-separated list into a JSON array: "0,50,100" parses to three
    // numbers and logs 3.
    const auto numbers = ParseRecord<std::vector<std::int64_t>>(fmt::format("[{}]", pattern));
    numbers ? Log::Info("{}", numbers->size()) : Log::Error("{}", numbers.Error());
}

}  // namespace forecourt
