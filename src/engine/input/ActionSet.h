#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ActionFile.h"

namespace forecourt {

/// The run's actions, and who of them is listening: what stands behind `Actions` and `Axes`.
class ActionSet {
public:
    struct Axis {
        ActionFile::Axis declared;
        std::vector<const Action*> feeds;
        float fromScreen = 0;
    };

    /// Reads the game's own file.
    ActionSet();
    explicit ActionSet(ActionFile file);
    ActionSet(const ActionSet&) = delete;

    Action& Find(std::string_view mapAndName);
    Axis& FindAxis(std::string_view name);

    /// Tells the actions that controls have changed, and which of them were pressed by that.
    void Dispatch(std::span<const std::string_view> justPressed = {});
    /// Brings the actions in line after a change of who may hear what. Does nothing if there was none.
    void Settle();

    std::vector<Action> actions;
    Action &navigate, &submit, &cancel;
    std::string activeMap;
    bool isEnabled = true;

private:
    struct Hearing {
        std::string map;
        Action::Deafness gameplay, screens;

        friend bool operator==(const Hearing&, const Hearing&) = default;
    };

    Hearing CurrentHearing() const;

    std::vector<Axis> axes;
    Hearing dispatchedWith;
    bool isDispatching = false;
};

}  // namespace forecourt
