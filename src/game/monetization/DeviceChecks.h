#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"

namespace forecourt {

/// Keeps an alert up for as long as the services cannot be reached.
class InternetCheck : public Behaviour {
public:
    void CheckConnection();
    void Retry_Btn_Clicked() { CheckConnection(); }

protected:
    virtual void OnChecked(bool /*isOnline*/) {}

private:
    void OnUpdate() override;
    void ShowNativeAlert();

    bool isAlertUp = false;
};

/// The town's check, which can also stop the game while it is offline.
class InternetAvailabilityTestScript final : public InternetCheck, public Single<InternetAvailabilityTestScript> {
public:
    bool timeScaleActive = false;

    /// Whether the pause menu is open. Without a guard it never is.
    static bool IsPause() { return Instance() && Instance()->isPause; }
    static void SetPause(bool paused);
    static void Check();

private:
    void OnWake() override { BecomeInstance(); }
    void OnChecked(bool isOnline) override;

    bool isPause = false;
};

/// Asks for leave to send notifications, where that is needed: at the first start and at every fifth after it.
class Norv_NotificationPermission final : public Behaviour {
public:
    static void RequestNotificationPermission();

private:
    void OnFirstFrame() override;
};

class HapticFeedbackManager final : public Behaviour, public Single<HapticFeedbackManager> {
public:
    void TapPeekVibrate();
    void TapPopVibrate();
    /// A few short pulses.
    void TapNopeVibrate();
    /// Only logs how many numbers the pattern has.
    static void VibratePattern(std::string_view pattern);

private:
    void OnWake() override;
};

}  // namespace forecourt
