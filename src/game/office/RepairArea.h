#pragma once

#include "engine/scene/Routine.h"
#include "game/office/CarAreaBase.h"

namespace forecourt {

class Animator;
class AudioSource;
class ParticleEmitter;
struct Skill;

/// A lift that raises a damaged car while the mechanic works its damage off, for a price by the damage point or for
/// a video. A decorative car stands raised on it with the mechanic at work.
class RepairArea final : public CarAreaBase {
public:
    // Where the lift stands, how high it takes a car, and how long each move takes.
    static constexpr float loweredHeight = 0, raisedHeight = 1.9f, fakeLiftSeconds = .1f;
    static constexpr float settleSeconds = .05f, alignSeconds = .5f, liftSeconds = 5, walkSeconds = .5f;

    /// The price of one damage point: by the price skill, and five times that for a rare car.
    float PricePerDamage(bool isRareCar) const;

    /// The part being mended, from 1, and how far it is, 0 to 1.
    struct PartProgress {
        int part = 1;
        float ratio = 0;
    };
    /// Each of `parts` parts is mended over its own slice of the repair, one after another. The part moves on only
    /// once the repair is past the end of its slice.
    static PartProgress FollowParts(float repairRatio, int parts, int currentPart);

    RepairArea() { areaID = AreaID::Repair; }

    /// From the start of the lift going up until the car is back down.
    bool isRepair = false;
    /// The platform, which carries the car during a repair.
    Ref<Node> liftParent;
    Ref<Node> workPos, idlePos;
    /// The mechanic's, with "Work".
    Ref<Animator> anim;
    /// Of the car last priced.
    float priceByOneDamage = 20;
    float priceLowByOneDamage = 15, priceHighByOneDamage = 20;
    /// Damage points a second, in the current repair.
    float repairSpeed = .1f;
    float repairLowSpeed = .1f, repairHighSpeed = .4f;
    const Skill* speedSkill = nullptr;
    const Skill* priceSkill = nullptr;
    float startDamage = 0;
    /// How much of the repair is done, 0 to 1.
    float repairRatio = 0;
    /// How far the part being mended is, 0 to 1, and its number, from 1.
    float currentPartRatio = 0;
    int currentPartID = 1;
    /// One part's share of the repair.
    float onePartRatio = 1;
    Ref<AudioSource> startSound, workSound;
    Ref<ParticleEmitter> sparkEffect;

    /// What mending the served car costs, at today's price by the point.
    float GetPrice();
    /// Damage points mended a second, by the speed skill.
    float RepairSpeed() const;
    /// Paid or given: the car goes up and the mechanic sets to work. Nothing happens while a repair is under way.
    void StartRepair();
    /// The damage is gone: the car comes down.
    void DoneRepair();
    /// Lets go of a car that was taken but not paid for.
    void ReleaseCar();

    void NewFakeCar(Node& car, float seconds) override;
    void DestoryFakeCar() override;
    void StartArea() override;
    bool CheckCarForStartArea() override;

private:
    void OnUpdate() override;
    /// A served car that was sold, staked or towed away is let go, and the lift is free again.
    void LoseCar() override;
    void SetWorking(bool working);
    void PlaceMechanic(const Ref<Node>& spot, float seconds);
    void RestoreCar(Car& car);

    Routine LiftStart();
    Routine LiftEnd();
};

}  // namespace forecourt
