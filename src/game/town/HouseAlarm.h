#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class AudioSource;

/// Rings for a few seconds, or until the player switches it off.
class HouseAlarm final : public Behaviour, public IInteractable {
public:
    HouseAlarm() : IInteractable(InteractID::Close) { isInteractable = false; }

    Ref<AudioSource> alarm;

    bool IsRinging() const { return timer.IsRunning(); }
    void Open();
    void Close();
    void OnInteract() override { Close(); }

private:
    Job timer;
};

}  // namespace forecourt
