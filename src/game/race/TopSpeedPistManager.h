#pragma once

#include "engine/scene/Behaviour.h"
#include "game/cars/CarData.h"

namespace forecourt {

class Car;
class Label;

/// What a visit to a track measures of its car: the highest speed, and the shortest time from a standstill to
/// 100 km/h. A timing begins when the car moves off after standing, ends at 100, and is dropped if the car stands again
/// first, or if it was already rolling when the timing could have begun.
struct SpeedRecords {
    static constexpr float standing = 1, mark = 100;

    /// km/h; 0 before the car has moved.
    float topSpeedRecord = 0;
    /// Seconds; 0 until the first timing reaches 100.
    float oneTo100Record = 0;
    /// The car stood, so the next move off is timed.
    bool isReadyOneTo100 = false;
    bool nowTryingOneTo100 = false;
    float nowOneTo100Time = 0;

    /// A frame of that many seconds at that speed, in km/h.
    void Measure(float speed, float seconds);

    /// What is kept of a stored record and this visit's: the higher speed, and the shorter time, where 0 is no time.
    static float BetterTopSpeed(float stored, float visit);
    static float BetterOneTo100(float stored, float visit);
};

/// A track's visit: brings the car that came along from the town to the start and hands it to the player, measures it
/// and shows its records, and keeps the car's best records in the preferences when the track is left.
class TopSpeedPistManager final : public Behaviour {
public:
    /// How long the car waits after it is made before it can be driven, and the loading panel after that.
    static constexpr float setupSeconds = .5f, revealSeconds = .5f;

    Ref<Car> myCar;
    CarData myData;
    /// Where the car stands to begin with.
    Ref<Node> myStartPos;
    SpeedRecords records;
    /// Each shows once its record is set.
    Ref<Node> topSpeedPanel, oneTo100Panel;
    Ref<Label> topSpeedRecordText, oneTo100Text;

    /// The car's preferences, named after its catalogue name.
    static std::string TopSpeedKey(const CarData& car) { return car.GetName() + "_topSpeed"; }
    static std::string OneTo100Key(const CarData& car) { return car.GetName() + "_oneTo100"; }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override;
    Routine Begin();
    void ShowRecords();

    /// Whether a car came along, whose records are to be kept.
    bool hasCar = false;
};

}  // namespace forecourt
