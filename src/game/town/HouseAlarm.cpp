/*
 * Rings for five seconds unless closed sooner, and can be interacted with only while it rings.
 */
#include "game/town/HouseAlarm.h"

#include "engine/audio/AudioSource.h"

namespace forecourt {

void HouseAlarm::Open() {
    constexpr float ringSeconds = 5;
    // A second call drops the old timer, which would otherwise cut the new ringing short.
    timer.Stop();
    timer = After(ringSeconds, [this] { Close(); });
    alarm->Play();
    isInteractable = true;
}

void HouseAlarm::Close() {
    timer.Stop();
    alarm->Stop();
    isInteractable = false;
}

}  // namespace forecourt
