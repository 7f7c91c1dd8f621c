#pragma once

#include <string_view>

#include "engine/system/Preferences.h"

/// The preferences that count the day's money. The sleep panel shows them and starts them afresh.
namespace forecourt::SaveID {

inline constexpr std::string_view DailySpend = "DailySpend", DailyEarning = "DailyEarning";

inline void Add(std::string_view key, double amount) {
    Preferences::SetFloat(key, static_cast<float>(Preferences::GetFloat(key) + amount));
}

}  // namespace forecourt::SaveID
