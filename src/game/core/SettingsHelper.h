#pragma once

/// Puts one option into effect, without storing it.
namespace forecourt::SettingsHelper {

void SetLanguage(int index);
void SetQuality(int level);
void SetShadows(bool on);
void SetAntiAlissing(int samples);
/// Counted down from the display's largest.
void SetScreenResolution(int index);
void SetFullScreen(bool on);
void SetVsync(bool on);
void SetMainVolume(float volume);
void SetMusicVolume(float volume);
void SetEffectVolume(float volume);

}  // namespace forecourt::SettingsHelper
