#pragma once

#include "engine/animation/AnimatorController.h"

namespace forecourt {

/// What people do. Each begins in a state (`Animator::startState`) and is steered from there by parameters:
///
/// | Begins in     | Answers to                                                                                   |
/// |---------------|----------------------------------------------------------------------------------------------|
/// | "idle"        | flags "Move" or "Walk", "Carry", "Talk", "Work" (scrubs; sprays when "WorkID" is above 0);   |
/// |               | triggers "Bid", "Greet", "Agree", "Refuse"                                                   |
/// | "mechanic"    | flag "Work": works overhead                                                                  |
/// | "sit"         | flag "Talk", trigger "Bid"                                                                   |
/// | "sit ground"  |                                                                                              |
/// | "drive"       |                                                                                              |
/// | "flag ready"  | flag "raceStart"                                                                             |
/// | "dance 0"     | whole number "combo": livelier up to 3                                                       |
const AnimatorController& PersonController();

}  // namespace forecourt
