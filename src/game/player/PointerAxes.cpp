/*
 * Reads this frame's mouse travel and wheel turn in scaled units, giving zero while gameplay is
 * silenced.
 */
#include "game/player/PointerAxes.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace forecourt {

Vec2 PointerAxes::Travel() {
    if (Input::IsGameplaySilenced()) return {};
    const Vec2 counts = Input::MouseTravel();
    return Vec2(counts.x, -counts.y) * unitsPerCount;
}

float PointerAxes::Scroll() { return Input::IsGameplaySilenced() ? 0 : Input::Scroll().y * unitsPerNotch; }

// A turn of 0.1 in a 0.02 s frame is a rate of 5.
float PointerAxes::ScrollRate() { return Time::Delta() > 0 ? Scroll() / Time::Delta() : 0; }

}  // namespace forecourt
