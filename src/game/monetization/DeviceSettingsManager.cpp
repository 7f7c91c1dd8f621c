/*
 * Turns rules about the operating system, memory and battery into the ad switches held in
 * AdConstants. At startup the JSON text is read into `rules`; rules for the device's own version
 * are tested first, and those for any version follow if no test fired. A test that fires can mark
 * the device and copy the profile for that mark, while a device left unmarked gets the profile for
 * all devices. A successful read has to come before anything that copies a profile, because until
 * then each one has every format off.
 */
#include "game/monetization/DeviceSettingsManager.h"

#include <cctype>

#include "engine/system/Host.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"
#include "game/monetization/AdConstants.h"
#include "game/monetization/AdController.h"

namespace forecourt {
namespace {

constexpr std::string_view anySystem = "Any";

/// What the system's own description says for the version that a rule names; nothing for a version there is not.
std::optional<std::string> SystemName(const Json& os) {
    // A rule's number counts from 1 along this list and is not a version: 1 is 5.0, 8 is 9.0 and
    // 10 is 11. A new version goes at the end, or the numbers in existing rules would shift.
    constexpr std::string_view versions[] = {"5.0", "5.1", "6.0", "7.0", "7.1", "8.0", "8.1", "9.0", "10", "11", "12"};
    // A JSON number is written out as text, so 7 and "7" both give 8.1.
    const std::string given = os.IsText() ? os.AsText() : os.Write();
    if (given == anySystem || given == "0") return std::string(anySystem);
    for (int number = 1; const std::string_view version : versions) {
        std::string name = fmt::format("Android_{}", version);
        // Rules write "Android_8_1" where the system's description has "8.1".
        std::ranges::replace(name, '.', '_');
        if (given == name || given == std::to_string(number++)) return fmt::format("Android OS {}", version);
    }
    return std::nullopt;
}

void Banner(std::string_view text) { Log::Info("========== {} =============", text); }

// Replaces the whole set of switches, so the last profile copied wins outright. The marks
// isLowEndDevice and limitAds are left alone.
void Copy(const AdsControl& profile) {
    AdConstants& switches = AdConstants::Get();
    switches.showBannerAd = profile.banner;
    switches.showNativeBannerAd = profile.native;
    switches.showInterstitialAd = profile.interstitialAd;
    switches.showRewardedAd = profile.RewardedAd;
    switches.showApplovinAppOpen = profile.ApplovinAppOpenAd;
    switches.showStaticAd = profile.staticAd;
    switches.showRewardedInterstitialAd = profile.RewardedInterstitialAd;
    switches.adDelay = profile.AdDelay;
}

std::string Lowered(std::string text) {
    // std::tolower is undefined for a negative value, which a plain char can hold, hence the cast
    // to unsigned first.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

// The file is turned back into text so that it takes the same path as any text put into
// deviceSettingsJson before startup.
DeviceSettingsManager::DeviceSettingsManager() : deviceSettingsJson(LoadDataJson("device-rules.json").Write()) {}

void DeviceSettingsManager::OnEnable() {
    Listen(AdController::GetEvents().startingUp, &DeviceSettingsManager::ApplyDeviceSettings);
}

void DeviceSettingsManager::ApplyDeviceSettings() {
    if (GetJsonText(deviceSettingsJson)) CheckDevice();
}

bool DeviceSettingsManager::GetJsonText(std::string_view json) {
    // A profile that is left out would switch every format off, the videos that the player depends on too.
    const Result<Json> parsed = Json::Parse(json);
    DeviceSettingsJson read = LoadData<DeviceSettingsJson>("device-rules.json");
    // Fields go into the local copy, so a failure halfway leaves `rules` as it was.
    const Result<> outcome = parsed ? ReadJson(*parsed, read) : Failure{parsed.Error()};
    if (!outcome) {
        Log::Warning("The device rules cannot be read: {}", outcome.Error());
        return false;
    }
    rules = std::move(read);
    // CheckDevice dereferences SystemName without a test, so a rule with an unknown system must
    // not get past this point.
    std::erase_if(rules.androidSettings, [](const DeviceJson& rule) {
        if (!SystemName(rule.os)) Log::Warning("A device rule names no known system: {}", rule.os.Write());
        return !SystemName(rule.os);
    });
    return true;
}

void DeviceSettingsManager::CheckDevice() const {
    const std::string system = Host::Current().Device().operatingSystem;
    bool fired = false;
    for (const DeviceJson& rule : rules.androidSettings) {
        const std::string name = *SystemName(rule.os);
        // The name is searched for inside the description, so "Android OS 7.1" also matches
        // "Android OS 7.1.2".
        if (name == anySystem || system.find(name) == system.npos) continue;
        Banner(name + " Detected");
        fired |= Test(rule, name);
    }
    // These are the fallback for when no test fired, not for when no version matched: a device
    // that passes its own version's tests still comes here. `fired` stays unchanged in this loop,
    // so each of these rules gets its turn.
    for (const DeviceJson& rule : rules.androidSettings)
        if (!fired && SystemName(rule.os) == anySystem) Test(rule, anySystem);

    const AdConstants& now = AdConstants::Get();
    // Looks at the marks and not at `fired`, since a test can fire with an outcome that sets
    // neither mark, and ApplyDeviceModelSettings can have set one without any test.
    if (!now.isLowEndDevice && !now.limitAds) Copy(rules.allDevicesSettings);
    Log::Info(
        "<================ Current Ads Settings ================>\nIs Low End: {}\nIs Limit Ads: {}\nShow Banner Ads: "
        "{}\n"
        "show Native Banner Ad: {}\nShow Static Ad: {}\nShow Interstitial Ad: {}\nShow Rewarded Ad: {}\n"
        "Show Rewarded Interstitial Ad: {}\nShow App Open Ad: {}\n<================ End ================>",
        now.isLowEndDevice, now.limitAds, now.showBannerAd, now.showNativeBannerAd, now.showStaticAd,
        now.showInterstitialAd, now.showRewardedAd, now.showRewardedInterstitialAd, now.showApplovinAppOpen);
}

bool DeviceSettingsManager::Test(const DeviceJson& rule, std::string_view name) const {
    const DeviceFacts device = Host::Current().Device();
    const DeviceHardwareSettings& least = rule.deviceHardware;
    // A threshold of 20 becomes 0.2, so a level of 0.15 is low and 0.5 is not. A negative level
    // never counts as low.
    const bool isBatteryLow =
        device.batteryLevel >= 0 && device.batteryLevel <= static_cast<float>(rule.threshold_BatteryLevel) / 100;
    const std::tuple<const char*, bool, DeviceLowMemorySettings> tests[] = {
        {"Ram", device.memoryMegabytes <= least.threshold_SystemMemory, least.onLowMemorySettings},
        {"Graphics", device.graphicsMemoryMegabytes <= least.threshold_GraphicsMemory,
         least.onlowGraphicsMemorySettings},
        {"Battery", isBatteryLow, least.onLowBatterySettings}};
    bool fired = false;
    // Does not stop at the first shortfall: a device low on both memory and battery gets both
    // outcomes, in the table's order.
    for (const auto& [what, isLow, outcome] : tests) {
        if (!isLow) continue;
        Banner(fmt::format("{} Has low {} than threshold", name, what));
        SetAdsControl(outcome);
        fired = true;
    }
    return fired;
}

void DeviceSettingsManager::SetAdsControl(DeviceLowMemorySettings outcome) const {
    AdConstants& marks = AdConstants::Get();
    // Marks add up and are not cleared here. If memory marks the device as low-end and the battery
    // then limits ads, both stay set and the limit profile replaces the low-end one.
    marks.isLowEndDevice |= outcome.lowEndDevice;
    marks.limitAds |= outcome.limitAds;
    if (!marks.isLowEndDevice && !marks.limitAds) return;
    Banner(marks.limitAds ? "Applying limit Ads Settings" : "Applying Low End Settings");
    Copy(marks.limitAds ? rules.limitadsettings : rules.lowEndDeviceSettings);
}

// An entry matches when it is found anywhere in the model's name, whatever the case: "sm-a10"
// covers "SM-A105F".
void DeviceSettingsManager::ApplyDeviceModelSettings(std::string_view json) const {
    const std::string model = Host::Current().Device().model;
    const Json list = Json::Parse(json).ValueOr({});
    const auto isThisOne = [&](const Json& entry) {
        return entry.IsText() && Lowered(model).find(Lowered(entry.AsText())) != model.npos;
    };
    if (std::ranges::none_of(list["Devices"].AsArray(), isThisOne)) return;
    Banner(model + " Falls in low End Devices");
    SetAdsControl({.lowEndDevice = true});
}

// Sets no mark, so a later CheckDevice on an unmarked device puts the profile for all devices
// back.
void DeviceSettingsManager::ApplyLowMemorySettings() const {
    Banner("Applying Low Memory Ads Settings");
    Copy(rules.lowMemorySettings);
}

}  // namespace forecourt
