#pragma once

#include "engine/audio/AudioClip.h"

namespace forecourt::sounds {

/// The murmur of a hall full of people.
AudioClipPtr CrowdMurmur();
/// A paddle raised with a word, for the player's bid, and a call from the floor for another's.
AudioClipPtr PaddleBid();
AudioClipPtr FloorBid();
/// The auctioneer's bell as a car comes out, and the gavel's knock as it is sold.
AudioClipPtr LotBell();
AudioClipPtr GavelKnock();

}  // namespace forecourt::sounds
