#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/scene/Node.h"
#include "kits/vehicle/EngineTorqueCurve.h"
#include "kits/vehicle/Gearbox.h"
#include "kits/vehicle/VehicleSound.h"
#include "kits/vehicle/WheelDrive.h"

namespace forecourt {

class AudioClip;
class AudioSource;
class RigidBody;
class VehicleLight;
class Wheels;
struct CarEngineSoundLibrary;

/// What holds for every vehicle of the run.
struct VehicleOptions {
    /// Whether gearboxes change by themselves: for each car, this and its own `automaticGear`.
    bool automaticGear = true;
};

/// The hand on the wheel, the pedals and the lever: anything that wants to follow the steering and the gears.
class SteeringWheel {
public:
    /// At every change of gear.
    virtual void Gear() = 0;

protected:
    ~SteeringWheel() = default;
};

/// One collision of a vehicle, as its damage model sees it.
struct VehicleCollision {
    /// The impulse over 10,000, 0 below the damage model's least impulse, and at most 10.
    float strength = 0;
    /// The first contact, in the world.
    Vec3 point;
    int otherLayer = 0;
};

/// Drives a car on ray-cast wheels: an engine with a torque curve, a gearbox, brakes, driving aids, fuel, lights, a
/// horn, engine and tyre sound, and a damage model. The game writes the input slots every frame while the car is
/// driven; everything else it sets once or by an operation.
///
/// It stands on the node of the car's rigid body, and makes one of 1,300 kg if there is none. Wheels are the nodes
/// named in `wheelNodes`, front left, front right, rear left, rear right, where the hubs are drawn; they turn, steer
/// and move with the springs. The gears are laid out so that the car reaches `maxSpeed` at `maxRPM` in its top gear.
/// While nobody drives it, or its engine is off, it is held by its brakes and falls asleep; while it is off, its wheels
/// are not simulated.
class VehicleController final : public Behaviour {
public:
    enum class IndicatorsOn { Off, Right, Left, All };
    /// The driving behaviour presets, by index.
    enum class Handling { Default, Racing, Drift };

    // Set before `Init`

    std::vector<Ref<Node>> wheelNodes;
    /// Its object is where the driver's hands go.
    Ref<Node> steeringWheelNode;
    float wheelRadius = .33f;
    /// The suspension's rest length at the front and at the back, in metres.
    float frontSuspensionDistance = .3f, rearSuspensionDistance = .3f;
    int gearCount = 5;
    /// km/h
    float maxSpeed = 250;
    float brakeTorque = 2000;
    /// Engine speeds in revolutions a minute.
    float gearShiftUp = 6500, gearShiftDown = 3500;
    float maxEngineTorque = 300, maxEngineTorqueRPM = 5500;
    float lowRPM = 1000, maxRPM = 7000;
    WheelDrive wheelType = WheelDrive::RWD;
    bool useExhaustFlame = true;
    std::shared_ptr<const CarEngineSoundLibrary> engineSounds;
    std::shared_ptr<const AudioClip> hornClip;
    bool automaticGear = true;
    /// The clip that loops while the tyres slide.
    std::shared_ptr<const AudioClip> tyreSqueal;
    /// Played once when the tank runs dry and the engine dies.
    std::shared_ptr<const AudioClip> stallClip;
    /// One blink of the indicators' relay, ticked as they light.
    std::shared_ptr<const AudioClip> indicatorClip;
    /// Metres from the ground under the wheels up to the centre of mass.
    float centreOfMassHeight = .5f;
    /// Degrees that the front wheels turn at full lock, standing; the lock narrows with speed.
    float maxSteerAngle = 35;
    /// The damage model counts no collision below this impulse, in newton seconds, and none with other layers.
    float minimumCollisionImpulse = 1500;
    LayerMask damageLayers = allLayers;

    // Switches and values that the game changes

    bool canControl = false;
    bool engineRunning = false;
    /// A broken car: the engine will not start.
    bool carIsNotUsable = false;
    /// Neutral is held.
    bool NGear = false;
    /// The game's input slots, 0 to 1 but for `steering`, -1 to 1.
    float gas = 0, brake = 0, handBrake = 0, steering = 0, nos = 0;
    /// The brake lights are lit because the brake is held.
    bool isBrake = false;
    bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
    IndicatorsOn indicatorsOn = IndicatorsOn::Off;
    std::vector<VehicleLight*> allLights, headLights, brakeLights, reverseLights, IndicatorLights, InLights;
    SteeringWheel* steerWheel = nullptr;
    /// -1 while reversing.
    int direction = 1;
    bool useDamage = true;
    bool useFuelConsumption = true;
    float fuelTank = 100, fuelTankCapacity = 100;
    /// What the engine burns in ten seconds at full throttle; idling, a twentieth of that.
    float fuelConsumptionRate = .3f;
    /// 1 while the engine runs.
    float fuelInput = 0;
    bool useNOS = false, useTurbo = false, ABS = false, TCS = false, ESP = false;
    Handling handling = Handling::Default;
    Ref<AudioSource> hornSound;
    /// The package's own inputs, which `ExitStop` writes.
    float throttleInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0, boostInput = 0;
    /// Whether something other than the player drives it. Call `UpdateRest` after changing it.
    bool externalController = false;
    /// Besides the controller and its wheels, what has nothing to do while the car stands parked and asleep. They all
    /// rest then, and cost nothing each frame, until the car wakes or its engine or indicators go on.
    std::vector<Ref<Behaviour>> restingWithCar;
    /// Turns a car that lies on its side or its roof back onto its wheels.
    bool autoReset = true;
    float resetTimer = 0;

    /// At every collision of the body that the damage model counts.
    Event<const VehicleCollision&> onCollision;
    /// When the engine begins to start.
    Event<> onEngineStart;

    /// Sets it up from the values above, and gathers the lights among its node's children.
    void Init();
    /// Shows a car on sale: everything on for 0.3 s.
    void UpdateController();
    /// Drivable for good.
    void OnBuy();
    void StartEngine();
    void KillEngine();
    void KillOrStartEngine();
    /// Brakes a car that nobody drives any more.
    void ExitStop();
    void SetCarNotUsable(bool notUsable);
    void Repair();

    void InputBrake(float value);
    void OpenLowLightForTuning(bool on);
    void OnHighBeamHeadlights();
    void OnLowBeamHeadlights();
    void OnIndicatorHazard();
    void OnIndicatorRight();
    void OnIndicatorLeft();
    void OnHorn();
    void OnGearShiftUp();
    void OnGearShiftDown();

    /// The ride height at the front and at the back, from the stored values: 0.01 is slammed, 0.5 as built, 1 lifted.
    /// It sets the springs' rest lengths, at once.
    void SetSuspension(float front, float rear);

    // What the dashboard, the cameras and the sound read

    /// km/h, forwards or backwards.
    float Speed() const;
    float EngineRPM() const;
    /// -1 reverse, 0 neutral, 1 and up.
    int CurrentGear() const;
    /// Whether an automatic box would change up now: what a driver who shifts by hand listens for.
    bool WantsGearUp() const;
    /// 0 to 1.
    float NosLeft() const;
    bool IsSkidding() const;
    void UpdateRest();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnCollision(const Collision& collision) override;

    void BuildWheels();
    void ReadInputs();
    void ChooseGear(float forwardSpeed, float speed, float& accelerator, float& brakePedal);
    void Steer(float speed);
    /// Newtons at the ground from the engine, and the revolutions that go with them.
    float EngineForce(float accelerator);
    void DriveWheels(float accelerator, float brakePedal, float forwardSpeed);
    void BurnFuel(float accelerator);
    void Boost(float accelerator);
    void Hold(float speed);
    Routine EngineStart();
    /// The lights and indicators answer only the player, with the engine running.
    bool LightsObey() const;
    void SwitchBeam(bool& beam, bool& otherBeam, bool isBig);
    void SwitchIndicators(IndicatorsOn mode);
    void BlinkIndicators(float seconds);
    void ShiftTo(int newGear);

    bool isBought = false, isStarting = false, hearsBody = false;
    int gear = 1;
    float indicatorTimer = 0;

    Ref<RigidBody> body;
    Ref<Wheels> wheels;
    Gearbox gearbox;
    EngineTorqueCurve torqueCurve;
    VehicleSound sound;
    /// Each wheel node's rotation in the car, as it was built, and the steering wheel's.
    std::vector<Quat> wheelRests;
    Quat steeringWheelRest;
    /// What the gearbox was laid out for.
    float laidOutSpeed = 0, laidOutRPM = 0;
    int laidOutGears = 0;
    float rpm = 0, steerAngle = 0, turboBoost = 0, nosLeft = 1, dragCoefficient = 0;
    float shiftSeconds = 0, reverseSeconds = 0, heldSeconds = 0, skid = 0;
    /// The wheel nodes have been put where the wheels are, and the car has not moved since.
    bool wheelsShown = false;
};

}  // namespace forecourt
