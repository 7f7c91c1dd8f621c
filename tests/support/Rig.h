#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "support/TemporaryFolder.h"

namespace forecourt {

/// A run without a window, on the test clock, with a user folder of its own and an empty scene.
/// A logged error that the test has not taken fails it.
class Rig {
public:
    static constexpr float frameSeconds = 1 / 60.f;

    explicit Rig(std::uint64_t seed = 1);
    ~Rig();

    Node& Root() { return Scenes::Root(); }
    const std::filesystem::path& UserFolder() const { return folder.Path(); }

    /// Whether frames are drawn, once a renderer has been started.
    App::Draw draw = App::Draw::No;
    Event<> framePlayed;

    void Frame() { Frame(draw); }
    void Frame(App::Draw thisOnce);
    /// Plays frames for so many real seconds.
    void Run(float seconds);
    /// Plays frames until `done` holds, and says whether it did in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float atMostSeconds = 60);

    /// Ends the run and begins another on the same user folder. The calendar clock goes on.
    void Restart();
    /// Moves the calendar clock, which begins at noon on a Monday.
    void SkipWallClock(std::chrono::seconds by) { wallClockAtStart += by; }

    /// Whether an error with `text` in it was logged. Such errors no longer fail the test.
    [[nodiscard]] bool TakeError(std::string_view text);
    /// The errors logged and not yet taken.
    const std::vector<std::string>& LoggedErrors() const { return errors; }
    /// Whether a line with `text` in it was logged, at any level.
    bool HasLogged(std::string_view text) const;

private:
    void Begin();

    std::uint64_t seed;
    TemporaryFolder folder;
    std::chrono::sys_seconds wallClockAtStart;
    std::vector<std::string> lines, errors;
    std::optional<App> app;
};

}  // namespace forecourt
