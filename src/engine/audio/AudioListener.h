#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Behaviour.h"
#include "engine/system/PerRun.h"

namespace forecourt {

/// The player's ears, usually on the camera. Of several, the one enabled last hears.
class AudioListener final : public Behaviour {
    void OnEnable() override { PerRun<Audio>().listeners.push_back(this); }
    void OnDisable() override { std::erase(PerRun<Audio>().listeners, this); }
};

}  // namespace forecourt
