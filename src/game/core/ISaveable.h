#pragma once

#include <string_view>

namespace forecourt {

struct GameData;

/// A manager that has a share in the saved game.
class ISaveable {
public:
    /// Its name in the log.
    virtual std::string_view DataID() const = 0;
    /// The saver waits while this holds after `Save` or `Load`.
    virtual bool IsWorkingData() const { return false; }
    virtual void Save(GameData& game) = 0;
    virtual void Load(const GameData& game) = 0;

protected:
    ~ISaveable() = default;
};

}  // namespace forecourt
