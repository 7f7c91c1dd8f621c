#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Bed;

/// Offers a video for going to bed before noon.
class SleepVideoPanel final : public Behaviour {
public:
    void OfferAt(Bed& usedBed);
    void WatchVideoSleep();
    void NotSleep();

private:
    Ref<Bed> bed;
};

}  // namespace forecourt
