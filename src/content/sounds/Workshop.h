#pragma once

#include "engine/audio/AudioClip.h"

namespace forecourt::sounds {

/// A car lift's pump running for the whole of a rise or a fall, with a clunk as it starts and as it stops.
AudioClipPtr LiftMotor();
/// A mechanic under a car: an air wrench in bursts, a ratchet, and a tap of metal now and then.
AudioClipPtr MechanicAtWork();

}  // namespace forecourt::sounds
