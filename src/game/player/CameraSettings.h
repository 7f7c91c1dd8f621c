#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Marks a node as one of the scene's cameras, for whoever looks for them.
class CameraSettings final : public Behaviour {};

}  // namespace forecourt
