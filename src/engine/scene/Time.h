#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/system/PerRun.h"

namespace forecourt {

/// A reading of the calendar clock.
struct WallTime {
    std::chrono::sys_seconds utc;
    std::chrono::seconds zoneOffset{};

    std::chrono::local_seconds Local() const { return std::chrono::local_seconds(utc.time_since_epoch() + zoneOffset); }
};

/// The run's clocks. Game time follows the time scale; real time does not. Both only move between frames.
class Time {
public:
    static constexpr float fixedStep = 1 / 50.f;

    /// Game seconds since the last frame, or the fixed step while one runs.
    static float Delta() { return Get().inFixedStep ? fixedStep : Get().delta; }
    static float RealDelta() { return Get().realDelta; }
    static double Now() { return Get().now; }
    static double RealNow() { return Get().realNow; }
    static std::int64_t Frame() { return Get().frame; }
    static WallTime Wall() { return Get().wallClock(); }

    static float Scale() { return Get().scale; }
    /// Takes effect with the next frame. At 0 nothing that runs on game time moves, and no fixed step runs.
    static void SetScale(float scale) { Get().scale = scale; }

    /// Stops game time for as long as the hold, or a copy of it, is kept. The scale stays whatever it is set to.
    using PauseHold = std::shared_ptr<const void>;
    [[nodiscard]] static PauseHold Pause();
    static bool IsPaused() { return !Get().pauseHold.expired(); }

    /// How far the frame is from the last fixed step to the next, 0 to 1.
    static float FixedStepShare() { return static_cast<float>(Get().unstepped / fixedStep); }

private:
    friend class App;
    static Time& Get() { return PerRun<Time>(); }

    void BeginFrame(float realSeconds);
    /// Whether another fixed step is due in this frame; if so, it has begun.
    bool NextFixedStep();

    std::function<WallTime()> wallClock;
    std::weak_ptr<const void> pauseHold;
    double now = 0, realNow = 0, unstepped = 0;
    float delta = 0, realDelta = 0, scale = 1;
    std::int64_t frame = 0;
    bool inFixedStep = false;
};

}  // namespace forecourt
