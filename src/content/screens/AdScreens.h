#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class InGameAd;

/// The countdown to an ad break, and the break's panel.
Widget AdBreakScreen(InGameAd& ads);
Widget AdInspectorScreen(const std::vector<std::string>& lines, Callback close);
Widget ConsentScreen(std::function<void(bool agrees)> answer);
Widget AlertScreen(Wording title, Wording message, Callback dismiss);

}  // namespace forecourt
