/*
 * Each function hands a single option to the graphics, audio, localization or screen code, and
 * keeps no copy of it.
 */
#include "game/core/SettingsHelper.h"

#include "engine/audio/Audio.h"
#include "engine/render/Graphics.h"
#include "engine/system/Screen.h"
#include "game/core/Language.h"
#include "kits/localization/Localization.h"

namespace forecourt {

// An index outside `languageNames` throws from `at`, so the caller has to bring it into range
// first.
void SettingsHelper::SetLanguage(int index) { Localization::SetLanguage(languageNames.at(index)); }

void SettingsHelper::SetQuality(int level) { Graphics::SetQualityLevel(level); }

void SettingsHelper::SetShadows(bool on) { Graphics::AllowShadows(on); }

// Two or more samples all mean on, and 0 or 1 means off.
void SettingsHelper::SetAntiAlissing(int samples) { Graphics::AllowMultisampling(samples > 1); }

void SettingsHelper::SetScreenResolution(int index) {
    // The list is read from its back: of five resolutions, index 0 gives entry 4 and index 1 gives
    // entry 3. An index outside the list leaves the mode unchanged.
    Screen& screen = PerRun<Screen>();
    if (index >= 0 && index < std::ssize(screen.resolutions))
        screen.mode.resolution = screen.resolutions.rbegin()[index];
}

void SettingsHelper::SetFullScreen(bool on) { PerRun<Screen>().mode.isFullScreen = on; }

void SettingsHelper::SetVsync(bool on) { PerRun<Screen>().mode.verticalSync = on; }

void SettingsHelper::SetMainVolume(float volume) { Audio::SetListenerVolume(volume); }

void SettingsHelper::SetMusicVolume(float volume) {
    Audio::SetGroupDecibels(audioGroup::music, Audio::Decibels(volume));
}

void SettingsHelper::SetEffectVolume(float volume) {
    Audio::SetGroupDecibels(audioGroup::effects, Audio::Decibels(volume));
}

}  // namespace forecourt
