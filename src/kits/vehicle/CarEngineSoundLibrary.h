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
    /// The engine speeds at which the idle and the low, middle and high loops were made, so that a player of them can
    /// pitch each to the revs.
    float idleRpm = 800, lowRpm = 1'800, midRpm = 3'500, highRpm = 6'000;
    bool autoCreateOffSounds = false;
    std::string folder;
};

}  // namespace forecourt
