#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Puts a player who has drunk too much on the ground somewhere in town, shows him the sky for a while and wakes him
/// up there, as drunk as one can be.
class FaintingManager final : public Behaviour {
public:
    static constexpr float faintSeconds = 8;

    /// Where a drunk may wake.
    std::vector<Ref<Node>> points;
    Ref<Node> player;
    /// The view from the ground, shown while the player lies there.
    Ref<Node> faintCam;

    void Faint();
    void OnGame();

private:
    void OnEnable() override;
};

}  // namespace forecourt
