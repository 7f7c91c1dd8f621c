#pragma once

#include <functional>

#include "engine/canvas/Widget.h"

namespace forecourt {

class ExpertiseRaport;

/// The inspection report as a book whose pages turn: the car, its body, its equipment and the verdict, each fact
/// with what the seller claims, what was found, and a tick or a cross.
Widget ReportBook(ExpertiseRaport& report, std::function<void()> onBack);

}  // namespace forecourt
