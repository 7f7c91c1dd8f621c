/*
 * Options travel from the stored file through a repair step into `settings`, and from there to the
 * engine and to the listeners of the settings event. Loading ends in a save, so the file is
 * written again with the repaired values and the options take effect in the same call. Code that
 * changes `settings` calls `SaveSettings` to store and apply, or `UpdateSettings` to apply alone.
 */
#include "game/core/SettingsManager.h"

#include "engine/system/Files.h"
#include "engine/system/Host.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"
#include "engine/system/Screen.h"
#include "game/core/EventManager.h"
#include "game/core/Language.h"
#include "game/core/SaveManager.h"
#include "game/core/SettingsHelper.h"
#include "game/ui/Feedback.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

// A language that is not in `languageNames` leaves the index at its default of 0.
Settings FirstRunSettings() {
    const std::string language = Host::Current().Language();
    Log::Info("Language_{}", language);
    const auto* found = std::ranges::find(languageNames, language);
    Settings settings;
    if (found != languageNames.end()) settings.languageIndex = static_cast<int>(found - languageNames.begin());
    settings.languageIndexClick = settings.languageIndex;
    Log::Info("Language_Index_{}", settings.languageIndex);
    return settings;
}

// Brings a parsed record into range. A bad index goes back to its default, while sensitivity and
// volumes move to the nearest limit.
Settings Mended(Settings settings) {
    // The member pointer lets one check read the same field from the record and from a fresh
    // `Settings`. For quality the end is 4, so 3 stays and 4 becomes 0.
    const auto keepBelow = [&](int Settings::* index, std::size_t end) {
        if (settings.*index < 0 || std::cmp_greater_equal(settings.*index, end)) settings.*index = Settings().*index;
    };
    // Has to come before the range check, which would turn -1 into 0, the best quality, instead of
    // the lowest.
    if (settings.qualityIndex == -1) settings.qualityIndex = Settings::lowestQuality;
    keepBelow(&Settings::qualityIndex, Settings::lowestQuality + 1);
    keepBelow(&Settings::resolutionIndex, PerRun<Screen>().resolutions.size());
    keepBelow(&Settings::languageIndex, languageNames.size());
    // A pick that was never saved is dropped here.
    settings.languageIndexClick = settings.languageIndex;
    settings.mouseSensitivity =
        std::clamp(settings.mouseSensitivity, Settings::leastSensitivity, Settings::mostSensitivity);
    for (float* volume : {&settings.mainVolume, &settings.musicVolume, &settings.effectVolume, &settings.carInVolume,
                          &settings.carOutVolume})
        *volume = Clamp01(*volume);
    return settings;
}

}  // namespace

SettingsManager& SettingsManager::Instance() {
    // The object exists before its loading starts, so a listener that calls `Instance` during the
    // load gets it without starting a second one.
    if (!FindPerRun<SettingsManager>()) PerRun<SettingsManager>().LoadSettings();
    return PerRun<SettingsManager>();
}

void SettingsManager::LoadSettings() {
    settings = Load();
    SaveSettings();
}

Settings SettingsManager::Load() {
    const files::Path file = EventManager::GetSettingsSaveJson();
    if (!files::Exists(file)) return FirstRunSettings();
    const Result<std::string> text = files::Read(file);
    // A failed read and a failed parse both end up as the error in `stored`, so one path below
    // handles them.
    const Result<Settings> stored = text ? ParseRecord<Settings>(*text) : Failure{text.Error()};
    if (stored) return Mended(*stored);

    Log::Warning("The settings cannot be read: {}", stored.Error());
    // Done before returning, because `LoadSettings` saves straight away and would write over the
    // unreadable file.
    if (const auto moved = files::SetAside(file); !moved)
        Log::Warning("{}", moved.Error());
    else
        SaveManager::NoteKeptAside();
    return FirstRunSettings();
}

Result<> SettingsManager::Save(const Settings& settings) {
    return files::Replace(EventManager::GetSettingsSaveJson(), WriteRecord(settings));
}

void SettingsManager::SaveSettings() {
    const Result<> saved = Save(settings);
    // Comes before the check of `saved`: the options take effect for this run even if they could
    // not be written.
    UpdateSettings();
    if (saved) return;
    Log::Warning("{}", saved.Error());
    Notify("ui_settings_failed");
}

void SettingsManager::UpdateSettings() {
    SettingsHelper::SetQuality(settings.qualityIndex);
    SettingsHelper::SetScreenResolution(settings.resolutionIndex);
    SettingsHelper::SetFullScreen(settings.fullScreen);
    SettingsHelper::SetVsync(settings.vsync);
    SettingsHelper::SetMainVolume(settings.mainVolume);
    SettingsHelper::SetMusicVolume(settings.musicVolume);
    SettingsHelper::SetEffectVolume(settings.effectVolume);
    SettingsHelper::SetLanguage(settings.languageIndex);
    PerRun<VehicleOptions>().automaticGear = settings.autoGear;
    // Raised last, so that listeners run with the options above already in effect.
    EventManager::Get().UpdateSettings(settings);
}

}  // namespace forecourt
