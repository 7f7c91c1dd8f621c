#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/system/JsonValue.h"

namespace forecourt {

/// What a device that falls short is marked as.
struct DeviceLowMemorySettings {
    bool lowEndDevice = false, limitAds = false;

    void Fields(auto& field) {
        field("lowEndDevice", lowEndDevice);
        field("limitAds", limitAds);
    }
};

/// Megabytes at or below which a device falls short.
struct DeviceHardwareSettings {
    int threshold_SystemMemory = 2048, threshold_GraphicsMemory = 512;
    DeviceLowMemorySettings onLowMemorySettings, onlowGraphicsMemorySettings, onLowBatterySettings;

    void Fields(auto& field) {
        field("threshold_SystemMemory", threshold_SystemMemory);
        field("onLowMemorySettings", onLowMemorySettings);
        field("threshold_GraphicsMemory", threshold_GraphicsMemory);
        field("onlowGraphicsMemorySettings", onlowGraphicsMemorySettings);
        field("onLowBatterySettings", onLowBatterySettings);
    }
};

/// A rule for one version of the operating system, or for any.
struct DeviceJson {
    /// A name such as "Android_11", or its number.
    Json os = "Any";
    DeviceHardwareSettings deviceHardware;
    /// Per cent.
    int threshold_BatteryLevel = 20;

    void Fields(auto& field) {
        field("os", os);
        field("deviceHardware", deviceHardware);
        field("threshold_BatteryLevel", threshold_BatteryLevel);
    }
};

/// A profile: which formats a device gets, and how far apart its interstitials are.
struct AdsControl {
    int AdDelay = 0;
    bool banner = false, native = false, staticAd = false, interstitialAd = false;
    bool RewardedAd = false, RewardedInterstitialAd = false, ApplovinAppOpenAd = false;

    void Fields(auto& field) {
        field("AdDelay", AdDelay);
        field("banner", banner);
        field("native", native);
        field("staticAd", staticAd);
        field("interstitialAd", interstitialAd);
        field("RewardedAd", RewardedAd);
        field("RewardedInterstitialAd", RewardedInterstitialAd);
        field("ApplovinAppOpenAd", ApplovinAppOpenAd);
    }
};

struct DeviceSettingsJson {
    std::vector<DeviceJson> androidSettings;
    AdsControl allDevicesSettings, lowEndDeviceSettings, limitadsettings, lowMemorySettings;

    void Fields(auto& field) {
        field("androidSettings", androidSettings);
        field("allDevicesSettings", allDevicesSettings);
        field("lowEndDeviceSettings", lowEndDeviceSettings);
        field("limitadsettings", limitadsettings);
        field("lowMemorySettings", lowMemorySettings);
    }
};

/// Chooses the device's ad profile, by rules from afar or else from data/device-rules.json.
class DeviceSettingsManager final : public Behaviour {
public:
    DeviceSettingsManager();

    std::string deviceSettingsJson;

    /// Rules that cannot be read are logged and leave the switches as they are.
    void ApplyDeviceSettings();
    /// Only reads rules, and says whether it could.
    bool GetJsonText(std::string_view json);
    /// Marks the device as low-end if its model is among the JSON's "Devices".
    void ApplyDeviceModelSettings(std::string_view json) const;
    void ApplyLowMemorySettings() const;

private:
    void OnEnable() override;
    void CheckDevice() const;
    /// Says whether any of the rule's tests fired.
    bool Test(const DeviceJson& rule, std::string_view name) const;
    void SetAdsControl(DeviceLowMemorySettings outcome) const;

    DeviceSettingsJson rules;
};

}  // namespace forecourt
