#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// T swaps day for night and back, R lets it rain or stop, for looking at the town in each.
class DayNight final : public Behaviour {
public:
    Ref<Node> Day, Night, Rain;

private:
    void OnUpdate() override;
};

}  // namespace forecourt
