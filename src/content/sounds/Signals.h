#pragma once

#include "engine/audio/AudioClip.h"

namespace forecourt::sounds {

// What the game itself tells the player.

AudioClipPtr Click();
AudioClipPtr Cash();
AudioClipPtr Notification();
AudioClipPtr Refusal();
AudioClipPtr SkillUnlock();
AudioClipPtr LevelUp();
AudioClipPtr MorningChime();

}  // namespace forecourt::sounds
