#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Marks a thing as the office's own.
class OfficeObj final : public Behaviour {};

}  // namespace forecourt
