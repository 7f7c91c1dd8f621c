#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Marks a control that is drawn on the screen for fingers, such as a walking or driving button.
class CommonOnScreenControl final : public Behaviour {};

}  // namespace forecourt
