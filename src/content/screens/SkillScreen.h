/*
 * Declares the builder of the skill tree dialog for a SkillPanel.
 */
#pragma once

#include "engine/canvas/Widget.h"

namespace forecourt {

class SkillPanel;

Widget SkillScreen(SkillPanel& panel);

}  // namespace forecourt
