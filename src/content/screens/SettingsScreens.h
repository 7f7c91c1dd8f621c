/*
 * Declares the builders that lay out the settings and language screens for their panels.
 */
#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class LanguagePanelUI;
class SettingsPanel;

Widget SettingsScreen(SettingsPanel& panel);
Widget LanguageScreen(LanguagePanelUI& panel);

}  // namespace forecourt
