#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class Animator;
class MiniGame1;

/// The bar's back room, where a dancer performs while the player plays the timing bar: each hit takes her to her next
/// pose and narrows the zone, a miss goes back one, and the last level brings the curtain down.
class BarBackRoom final : public Behaviour, public IInteractable {
public:
    BarBackRoom() : IInteractable(InteractID::Talk) {}

    int maxCombo = 4;
    /// The level reached.
    int combo = 0;
    bool isComboGame = false;
    Ref<Node> cam, canvas;
    /// The dancer's, on her node, and the screen cover's.
    Ref<Animator> womanAnim, screenAnim;
    Ref<MiniGame1> miniGame;
    /// Where she dances at each level, 0 to `maxCombo`.
    std::vector<Ref<Node>> dancePos;

    void OnInteract() override;
    void UpdateDance();
    void StartComboGame();
    void NextCombo();
    void RemoveCombo();
    void MiniGameState(bool isHit);

private:
    void OnEnable() override;
    Routine Setup();
    Routine Finale();
};

}  // namespace forecourt
