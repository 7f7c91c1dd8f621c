#pragma once

#include "content/models/people/Stance.h"

/// Everything a person can do, as the stance at each `phase` of it, 0 to 1.
namespace forecourt::moves {

/// The metres covered by one loop of `Walk`: two steps.
inline constexpr float stride = 1.36f;
/// The seats that `Sit` and `Drive` fit, above the figure's origin.
inline constexpr float chairHeight = 0.45f, carSeatHeight = 0.2f;

Stance Idle(float phase);
Stance HandsOnHips(float phase);
Stance LookAround(float phase);
Stance Walk(float phase);
Stance Carry(float phase);
Stance CarryWalking(float phase);

Stance Talk(float phase);
Stance Greet(float phase);
Stance Agree(float phase);
Stance Refuse(float phase);
Stance Bid(float phase);

Stance Sit(float phase);
Stance SitAndTalk(float phase);
Stance SitAndBid(float phase);
Stance SitOnGround(float phase);
Stance Drive(float phase);

Stance Scrub(float phase);
Stance Spray(float phase);
Stance WorkOverhead(float phase);

Stance HoldFlag(float phase);
Stance WaveFlag(float phase);

Stance Sway(float phase);
Stance Twist(float phase);
Stance Disco(float phase);
Stance Cheer(float phase);

}  // namespace forecourt::moves
