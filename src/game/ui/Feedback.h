#pragma once

#include <string_view>

namespace forecourt {

/// Shows the text of that key as a notification.
void Notify(std::string_view key, float seconds = 3);

}  // namespace forecourt
