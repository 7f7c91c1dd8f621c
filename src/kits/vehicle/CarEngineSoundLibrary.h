#pragma once

#include <memory>
#include <string>

namespace forecourt {

class AudioClip;

/// One engine's sounds.
struct CarEngineSoundLibrary {
    enum class AudioType { OneSource, TwoSource, ThreeSource, Off };
    using Clip = std::shared_ptr<const AudioClip>;

    std::string id;
    AudioType audioType = AudioType::ThreeSource;
    Clip EngineStart, EngineIdle, EngineLowOn, EngineMidOn, EngineHighOn, EngineLowOff, EngineMidOff, EngineHighOff;
    bool autoCreateOffSounds = false;
    std::string folder;
};

}  // namespace forecourt
