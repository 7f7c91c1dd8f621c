#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Layers.h"

namespace forecourt {

class Animator;
class AudioSource;
class CarDirty;
class Node;
class ParticleEmitter;
class Picture;
struct ActionCallback;
struct Skill;

/// A cleaning tool in the player's hand. Aimed at a body panel, it shows that panel's dirt on the HUD, and held down,
/// takes the dirt off it, panel by panel. The sponge and the pressure washer differ only in reach and effects.
class HandCleaner : public Behaviour {
public:
    /// Cleaning this frame.
    bool work = false;
    /// Its "Work" flag is on while the button is held.
    Ref<Animator> anim;
    /// The current rate, and the rates while the skill is locked and once it is unlocked, in dirt a second.
    float dirtSpeed = .5f, dirtLowSpeed = .1f, dirtHighSpeed = .5f;
    LayerMask layer = MaskOf(layer::wash);
    Ref<ParticleEmitter> particle;
    Ref<AudioSource> source;
    const Skill* speedSkill = nullptr;
    /// The HUD's bar of the aimed panel's dirt.
    Ref<Node> barPanel;
    Ref<Picture> bar;
    /// Its touch button, shown while the tool is in hand.
    Ref<Node> button;

    /// The button reports 1 when pressed and 0 when released.
    void ButtonValue(float value);
    /// How far the aim ray reaches, in metres.
    float Reach() const { return reach; }
    /// The dirt it takes off a second, by its skill.
    float Rate() const;
    /// The panel aimed at this frame, or null.
    const CarDirty* Aimed() const { return aimed; }

protected:
    HandCleaner(float reach, bool spraysWhileHeld) : reach(reach), spraysWhileHeld(spraysWhileHeld) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Fire(const ActionCallback& callback);
    void Effects(bool on);
    /// The panel in line with the camera, and where the ray met it.
    CarDirty* Aim(Vec3& point) const;
    /// Puts the effects where they belong this frame.
    void PlaceEffects(Vec3 hit, bool isOnPanel);

    float reach;
    /// The washer sprays whenever its button is held; the sponge only lathers on a panel.
    bool spraysWhileHeld;
    bool isHeld = false;
    CarDirty* aimed = nullptr;
};

/// Scrubs at arm's length, and lathers where it rubs.
class SpongeHand final : public HandCleaner {
public:
    static constexpr float reach = 2;
    SpongeHand() : HandCleaner(reach, false) {}
};

/// Reaches across the garage with a jet that sprays whether or not it meets a car.
class WashMachine final : public HandCleaner {
public:
    static constexpr float reach = 5;
    WashMachine() : HandCleaner(reach, true) {}
};

}  // namespace forecourt
