/*
 * Offers itself and its three sounds through the audio events, so callers need no reference to it.
 */
#include "game/core/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Random.h"
#include "game/core/EventManager.h"

namespace forecourt {
namespace {

void PlayVaried(AudioSource& source, float pitchSpread) {
    source.SetPitch(Random().Range(1 - pitchSpread, 1 + pitchSpread));
    source.Play();
}

}  // namespace

void AudioManager::OnEnable() {
    AudioEvents& events = EventManager::AudioEvents();
    Provide(events.AudioManager, [this] { return this; });
    Listen(events.PlayCash, &AudioManager::PlayCash);
    Listen(events.PlayDialogue, &AudioManager::PlayDialogue);
    Listen(events.PlayUIClick, &AudioManager::PlayUIClick);
}

void AudioManager::PlayCash() { PlayVaried(*cash, .2f); }

void AudioManager::PlayDialogue(const AudioClipPtr& clip) {
    dialogue->SetClip(clip);
    PlayVaried(*dialogue, .2f);
}

void AudioManager::PlayUIClick() { PlayVaried(*uiclick, .1f); }

}  // namespace forecourt
