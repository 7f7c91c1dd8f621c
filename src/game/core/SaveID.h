#pragma once

#include <cmath>
#include <string_view>

#include "engine/system/Preferences.h"

/// The preferences that count the day's money. The sleep panel shows them and starts them afresh.
namespace forecourt::SaveID {

inline constexpr std::string_view DailySpend = "DailySpend", DailyEarning = "DailyEarning";

/// Counts whole money only, as the cash does.
inline void Add(std::string_view key, double amount) {
    Preferences::SetFloat(key, static_cast<float>(Preferences::GetFloat(key) + std::trunc(amount)));
}

}  // namespace forecourt::SaveID
