#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Event.h"
#include "engine/scene/Time.h"
#include "engine/system/Folders.h"

namespace forecourt {

/// One run of the game, from start to quit. There is one at a time, and everything `PerRun` goes with it.
/// It reads nothing of the real world by itself: the same set-up, frame times and input give the same game.
class App {
public:
    struct Setup {
        Folders folders;
        std::uint64_t seed = 0;
        std::function<WallTime()> wallClock;
    };
    enum class Draw { No, Yes };

    explicit App(Setup setup);
    App(const App&) = delete;
    ~App();

    /// Plays one frame, `realSeconds` after the last.
    void Frame(float realSeconds, Draw draw = Draw::Yes);

    /// Asks for the run to end after this frame, as closing the window does.
    static void Quit();
    static bool IsQuitting();
    /// Raised once when the end is asked for, while everything still stands.
    static Event<>& Quitting();

private:
    /// Ends the run even when the constructor throws.
    struct Run {
        ~Run() { EndRun(); }
    } run;
};

}  // namespace forecourt
