#pragma once

#include <string_view>

namespace forecourt {

/// Whether the first day's tutorial is running.
bool IsTutorial();

/// Sends an analytics event.
void Report(std::string_view event);
/// Sends an analytics event that has another name while the tutorial runs.
void Report(std::string_view event, std::string_view inTutorial);

}  // namespace forecourt
