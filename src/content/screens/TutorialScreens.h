#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class TutorialManager;

/// What to do now on the first day, at the left of the view, with the skip by video.
Widget TutorialTaskPanel(TutorialManager& tutorial);
/// The first morning's waking, over the whole view, and the sign of the day before it.
Widget WakeUpScreen(TutorialManager& tutorial);
/// Offered while the first car stands under the carport.
Widget TutorialExitCarButton(TutorialManager& tutorial);

}  // namespace forecourt
