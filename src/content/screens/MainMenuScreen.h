/*
 * Declares the builder of the main menu's widgets.
 */
#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class MainMenu;

Widget MainMenuScreen(MainMenu& menu);

}  // namespace forecourt
