#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

namespace forecourt {

class AudioClip;
class AudioSource;
class Node;
struct CarEngineSoundLibrary;

/// A car's engine and tyres as they are heard: looping sources under the car whose pitch follows the revolutions
/// and whose volume follows the load, crossfaded from idle through low, middle and high, and a squeal that rises
/// while the tyres slide.
class VehicleSound {
public:
    /// Makes a source for each clip there is, under a node "Engine Sound" of the car.
    void Build(Node& car, const CarEngineSoundLibrary* library, std::shared_ptr<const AudioClip> tyreSqueal);

    struct State {
        bool running = false;
        /// Revolutions a minute, and the engine's range.
        float rpm = 0, idleRPM = 1000, limitRPM = 7000;
        /// 0 to 1: the throttle, and how hard the tyres slide.
        float load = 0, skid = 0;
    };
    void Update(const State& state);

private:
    struct Band {
        Ref<AudioSource> on, off;
        /// Where in the engine's range it sounds loudest.
        float centre = 0;
    };

    Ref<AudioSource> idle, squeal;
    std::vector<Band> bands;
};

}  // namespace forecourt
