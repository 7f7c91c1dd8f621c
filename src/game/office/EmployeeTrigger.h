#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Marks the employee, for the office's doors to open before him.
class EmployeeTrigger final : public Behaviour {};

}  // namespace forecourt
