#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Shows the gift hunt only when the tuning switches it on.
class SocialEventManager final : public Behaviour {
public:
    Ref<Node> halloweenEvent;

private:
    void OnWake() override;
};

}  // namespace forecourt
