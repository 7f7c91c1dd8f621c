#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Asks the store for its own review dialog. When that fails it only says so in the log.
class InappReviewManager final : public Behaviour {
public:
    void showRateMenu() { Start(requireRate()); }
    Routine requireRate();
};

}  // namespace forecourt
