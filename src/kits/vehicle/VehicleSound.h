#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

namespace forecourt {

class AudioClip;
class AudioSource;
class Node;
struct CarEngineSoundLibrary;

/// A car's engine and tyres as they are heard: looping sources under the car, each pitched from the engine speed it
/// was made at to the revolutions now, the loudest the one made nearest them, crossfaded from idle through low, middle
/// and high, the loaded clips on the throttle and the others off it; and a squeal that rises while the tyres slide.
class VehicleSound {
public:
    /// Makes a source for each clip there is, under a node "Engine Sound" of the car.
    void Build(Node& car, const CarEngineSoundLibrary* library, std::shared_ptr<const AudioClip> tyreSqueal);

    struct State {
        bool running = false;
        /// Revolutions a minute.
        float rpm = 0;
        /// 0 to 1: the throttle, and how hard the tyres slide.
        float load = 0, skid = 0;
    };
    void Update(const State& state);

private:
    /// Nothing sounds, and nothing will until the engine runs or the tyres slide.
    bool isSilent = false;
    struct Band {
        Ref<AudioSource> on, off;
        /// The engine speed its clips were made at.
        float rpm = 0;
    };

    Ref<AudioSource> squeal;
    /// From idle up.
    std::vector<Band> bands;
};

}  // namespace forecourt
