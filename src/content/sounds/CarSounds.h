#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "kits/vehicle/CarEngineSoundLibrary.h"

namespace forecourt::sounds {

// What the cars sound like.

/// The engine of a kind of car: "small4", "inline6", "v8", "diesel", "super" or "electric". Its six running clips are
/// loops at a low, a middle and a high engine speed, on load and on the overrun, all of one engine. An id it does not
/// know is logged once, and sounds as "small4".
std::shared_ptr<const CarEngineSoundLibrary> EngineSounds(std::string_view id);

/// "small" beeps, "twin" sounds two tones, "truck" is an air horn; any other id sounds as "small".
AudioClipPtr Horn(std::string_view id);

/// The relay ticks as the lamps light and tocks as they go out: one blink, in half a second.
AudioClipPtr IndicatorTick();
/// A loop.
AudioClipPtr TyreSqueal();
/// A bump and a rattle, or a crunch of metal and glass.
AudioClipPtr CarCrash(bool hard);
AudioClipPtr CarDoor(bool open);
/// The engine coughs and dies when the tank runs dry.
AudioClipPtr EngineStall();

}  // namespace forecourt::sounds
