#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace forecourt::sounds {

/// A resonance of the exhaust: its pitch, how narrow it is, and its share of the sound.
struct PipeResonance {
    float hertz = 200, sharpness = 1.5f, level = .5f;
};

/// What makes one engine sound like itself at every speed. Every cylinder drives a pressure wave down the exhaust,
/// which rings in the pipes; the load adds bark and the rush of air, the overrun a softer, rougher burble.
struct EngineVoice {
    /// Draws the small differences between the cylinders, which stay the same at every speed.
    std::uint64_t seed = 1;
    int cylinders = 4;
    /// Revolutions a minute.
    float idleRpm = 850, lowRpm = 1800, midRpm = 3500, highRpm = 6000;
    /// How far each cylinder fires from its even place in the cycle, as a share of the gap between firings.
    std::array<float, 12> stagger{};
    /// How much the cylinders differ from each other in strength, and how much each firing strays from its own.
    float unevenness = .08f, roughness = .05f;
    /// The length of a pressure wave, as a share of the gap between firings.
    float pulse = .18f;
    /// The crack of each firing under load, heard above the pressure wave.
    float bite = .3f;
    std::array<PipeResonance, 3> pipes{};
    /// The rush of air through the intake and the exhaust on load, in a band about `roarHertz`.
    float roar = .3f, roarHertz = 900;
    /// The knock of each combustion, ringing about `clatterHertz`.
    float clatter = 0, clatterHertz = 2400;
    /// Pops in the exhaust on the overrun.
    float crackle = 0;
    /// The hum of the gears and belts, at `whineOrder` times the revolutions.
    float whine = .02f, whineOrder = 3;
    /// The buzz of the starter motor while it cranks.
    float starterHertz = 140;
    /// The loudness at the highest speed on load, as the root mean square of the samples.
    float loudness = .16f;
    /// A motor that whines with its revolutions. Of the above it heeds only the speeds and the loudness.
    bool electric = false;
};

/// A seamless loop of one to two seconds at `rpm`, with a `load` from 0 on the overrun to 1 at full throttle.
AudioClipPtr EngineLoop(const EngineVoice& voice, float rpm, float load);
/// A second: the starter cranks, the engine catches, flares and settles to its idle.
AudioClipPtr EngineStart(const EngineVoice& voice);
/// From its idle the engine misfires, slows and dies.
AudioClipPtr EngineCough(const EngineVoice& voice);

}  // namespace forecourt::sounds
