#pragma once

#include "content/models/Palette.h"
#include "content/models/cars/CarShape.h"
#include "engine/scene/Node.h"

namespace forecourt {

class Light;

/// A needle of the dashboard. It turns clockwise, as the driver sees it, about its own z.
struct Dial {
    Ref<Node> needle;
    /// How far it turns from nothing to `fullScale`, in degrees.
    float sweep = 0;
    /// What the last mark stands for: kilometres an hour, revolutions a minute, or a full tank as 1.
    float fullScale = 1;

    float DegreesPerUnit() const { return sweep / fullScale; }
    /// From 0 to 1; beyond those the needle rests on its stop.
    void Show(float share) const;
    void ShowValue(float value) const { Show(value / fullScale); }
};

/// The inside of a car as its driver sees it, and the points that the driver's figure and the cameras hang on.
/// Everything is a child of `node`, named as the field says ("steering wheel", "speed needle", "hood camera",
/// "right hand back", ...). The hand targets of a driver are its children too, so that a pose's local position
/// is where a hand is sent.
struct Cabin {
    Ref<Node> node;
    /// Its z runs down the column into the dashboard; see `Steer`.
    Ref<Node> steeringWheel;
    Dial speed, revs, fuel;
    Ref<Node> gearLever;
    /// The glass of the rear-view mirror and of both door mirrors. Hidden at first: the hood camera shows it.
    Ref<Node> mirrors;
    /// The driver's eyes, looking down the road a little, so that the dials and the hands on the wheel are in view.
    Ref<Node> hoodCamera;
    /// The dials and their needles, for cameras inside the car. Hidden at first.
    Ref<Node> dashboard;
    /// The palms on the rim; they turn with the wheel.
    Ref<Node> wheelLeft, wheelRight;
    /// Poses of the right hand: on the horn, just short of it, on the gear lever, and on the passenger's seat back
    /// for looking round while reversing.
    Ref<Node> horn, hornApproach, gear, rightHandBack;
    /// Where the driver looks: the road ahead.
    Ref<Node> lookAt;
    /// The driver's hips, leaning back with the seat. A figure seated here puts its feet on the floor.
    Ref<Node> seat;
    /// Off at first.
    Ref<Light> interiorLight;
    /// How large a figure fits the seat, as a share of one 1.78 m tall.
    float figureScale = 1;

    /// Turns the wheel from straight ahead; positive is to the right.
    void Steer(float degrees) const;

private:
    friend Cabin AddCabin(Node& car, const CarShape& shape, Color accent);
    Quat wheelRest;
};

/// How far the steering wheel turns either way at full lock.
inline constexpr float steeringLockDegrees = 450;

/// Builds the inside of a car standing at `car`. It is drawn only from near, and its meshes are shared by every
/// car of the same shape and accent.
Cabin AddCabin(Node& car, const CarShape& shape, Color accent = palette::teal);

}  // namespace forecourt
