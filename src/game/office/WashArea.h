#pragma once

#include "engine/scene/Ref.h"
#include "game/office/CarAreaBase.h"

namespace forecourt {

class Animator;
class AudioSource;
class ParticleEmitter;
struct Skill;

/// The automatic wash: for a fixed price, or a video, its brushes run over a dirty car for a fixed time, and the car
/// comes out without a speck on it.
class WashArea final : public CarAreaBase {
public:
    static constexpr float settleSeconds = .5f;

    WashArea() { areaID = AreaID::Wash; }

    /// A wash is running.
    bool isWash = false;
    /// Seconds the current wash has run, and how long it lasts.
    float washTime = 0, washMaxTime = 120;
    /// How long a wash lasts once the speed skill is unlocked, and while it is locked.
    float washLowTime = 80, washHighTime = 120;
    /// The price last asked, while the price skill is locked, and once it is unlocked.
    float washPrice = 100, washHighPrice = 100, washLowPrice = 65;
    /// washTime / washMaxTime.
    float washRatio = 0;
    Ref<AudioSource> workSound;
    /// The side brushes and the roller over the roof; each turns while its flag "Work" is on.
    Ref<Animator> rotateObject1, rotateObject2;
    Ref<ParticleEmitter> foamParticle;
    const Skill* speedSkill = nullptr;
    const Skill* priceSkill = nullptr;

    /// What washing the car costs now.
    float GetPrice();
    /// How long a wash lasts, by the speed skill.
    float WashLength() const;
    /// Runs the brushes over the served car. A wash already running goes on as it is.
    void StartWash();
    /// The car is clean and free to go.
    void DoneWash();

    void NewFakeCar(Node& car, float seconds) override;
    void DestoryFakeCar() override;
    void StartArea() override;
    bool CheckCarForStartArea() override;

private:
    void OnUpdate() override;
    /// Brushes, foam and sound, all together.
    void RunBrushes(bool on);
    /// The car stands on its own wheels again, out of the bay's hands.
    void LetGoOfCar();
    /// The car went away, perhaps in the middle: the brushes stop and the bay is free, with nothing cleaned.
    void LoseCar() override;
};

}  // namespace forecourt
