#pragma once

namespace forecourt {

enum class Day { None, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

/// What a listener is told when the day turns.
struct DayInfo {
    /// `InitMe` takes the place of `Day` when a saved game is resumed by day.
    enum class InfoType { None, Day, Night, Sleep, InitMe };

    Day day = Day::None;
    int totalDay = 0;
    float clock = 0;
    InfoType infoType = InfoType::None;
};

/// A behaviour that follows the day cycle. It joins with `TimeManager::RegisterOnDay`.
class ITimeControl {
public:
    /// Which turns of the day it is told of.
    struct Checks {
        bool CheckDay = false, CheckNight = false, CheckSleep = false, InitMe = false;
    };

    virtual Checks TimeChecks() const = 0;
    virtual void TimeControl(const DayInfo& info) = 0;

protected:
    ~ITimeControl() = default;
};

}  // namespace forecourt
