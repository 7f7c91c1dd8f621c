#pragma once

#include <string_view>

/// The preferences that count the day's money. The sleep panel shows them and starts them afresh.
namespace forecourt::SaveID {

inline constexpr std::string_view DailySpend = "DailySpend", DailyEarning = "DailyEarning";

}  // namespace forecourt::SaveID
