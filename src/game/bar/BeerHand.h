#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Random.h"

namespace forecourt {

class Animator;
class AudioSource;
class Picture;
class PlayerInventory;

/// The bottle in the player's hand. Held down, its button drinks from it half a second after the press; each gulp
/// makes the player drunker, and a fainting meter that fills while he drinks and drains while he does not puts him
/// on the ground once it overflows.
class BeerHand final : public Behaviour {
public:
    /// What a second of drinking takes from the bottle and adds to the gulp.
    static constexpr float drinkRate = 5;
    /// From the press to the first swallow.
    static constexpr float drinkDelay = .5f;
    /// From the start of the faint to the player on the ground, while the bottle goes down.
    static constexpr float faintSeconds = 2;
    /// A burp follows a gulp when a number drawn from 0 to 99 is at most this: 31 times in 100.
    static constexpr int burpUpTo = 30;

    Ref<Animator> anim;
    /// Whether the button was held when the last drink began.
    bool leftMouseTrigger = false;
    /// What is left in the bottle, and a full one.
    float beerValue = 10, beerMaxValue = 10;
    /// What the current gulp has drunk.
    float drinkingValue = 0;
    bool isDrinking = false;
    Ref<AudioSource> drinking, burp;
    /// The fainting meter, in seconds of drinking, and where it overflows.
    float faintingCurrentValue = 0, faintingValue = 5;
    Ref<PlayerInventory> inventory;
    /// The bottle ran dry: the hand stops until it is taken out again.
    bool setup = false;
    /// The HUD's gauge of the bottle, and what holds it.
    Ref<Picture> beerValueFill;
    Ref<Node> gauge;
    /// The beer button is held.
    bool beerActive = false;

    /// The beer button's press and release.
    void ButtonValue(bool held) { beerActive = held; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Whether the button, the primary pointer button or the use key is held.
    bool IsHeld() const;
    Routine Drink();
    Routine UnDrink();
    Routine Fainting();
    void PlayAtRandomPitch(AudioSource& source);

    /// Set from the overflow until the meter falls back under it, so that one overflow faints once.
    bool isFainting = false;
    /// From the overflow to the faint.
    bool isGoingDown = false;
    /// Pitches and burps are only heard, so they leave the rules' numbers alone.
    RandomStream sounds{0x62656572};
};

}  // namespace forecourt
