/*
 * Turns mouse, finger and gamepad input into values on three shared axes, and limits how far the
 * orbit camera may back away. Follow runs whenever the input has been taken and writes all three
 * axes every time, so an idle frame sets them to zero. OnUpdate separately measures the distance
 * to the room's walls. Disabling forgets any drag and zeroes the axes, so no last value lingers.
 */
#include "game/player/OrbitDrag.h"

#include <algorithm>

#include "engine/canvas/Canvases.h"
#include "engine/canvas/Element.h"
#include "engine/input/Axes.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/system/PerRun.h"
#include "engine/system/Screen.h"
#include "game/player/TPS_Cam.h"

namespace forecourt {
namespace {

/// Nothing but the backdrop of the panel's layer is there: the view shows through it.
bool IsOpenView(Vec2 pixel) {
    const Element* under = Canvases::Pick(pixel);
    return !under || under->catches == Element::Catch::Everywhere;
}

}  // namespace

void OrbitDrag::OnEnable() { Listen(Input::Taken(), &OrbitDrag::Follow); }

void OrbitDrag::OnDisable() {
    mouseDrags = false;
    finger.reset();
    spread.reset();
    Feed({}, 0);
}

void OrbitDrag::Follow() {
    const float seconds = Time::Delta();
    const float height = static_cast<float>(PerRun<Screen>().size.y);
    // On a screen 1080 pixels high, a drag of 540 pixels comes to 6 look units. A screen without
    // height gives none, rather than a division by zero.
    const float perPixel = height > 0 ? unitsPerScreenHeight / height : 0;
    Vec2 look;
    float zoom = 0;
    const auto fingers = Input::Fingers();
    if (fingers.size() >= 2) {
        // Two fingers pinch, and the one that turned lets go of the view.
        finger.reset();
        const float now = glm::distance(fingers[0].position, fingers[1].position);
        // The first frame of a pinch only records the spread, as there is nothing to compare it
        // with. The last factor turns look units into zoom units: spreading by 540 of 1080 pixels
        // gives 0.3.
        if (spread) zoom = (now - *spread) * perPixel * (zoomPerScreenHeight / unitsPerScreenHeight);
        spread = now;
    } else {
        spread.reset();
        for (const Finger& each : fingers) {
            // A finger is chosen only in the frame it goes down. One left over from a pinch
            // therefore does not turn the view until it is lifted and put down again.
            if (each.wentDown && !finger && IsOpenView(each.start)) finger = each.id;
            if (each.id != finger) continue;
            // Read before the finger is let go, so the movement of its last frame still counts.
            look = Vec2(each.delta.x, -each.delta.y) * perPixel;
            if (each.wentUp) finger.reset();
        }
    }
    if (fingers.empty()) {
        // A press on a widget is the widget's, however far the mouse then goes.
        if (Input::WasPressed(Input::leftButton)) mouseDrags = IsOpenView(Input::PointerPosition());
        if (!Input::IsHeld(Input::leftButton)) mouseDrags = false;
        if (mouseDrags) look = Vec2(Input::MouseTravel().x, -Input::MouseTravel().y) * perPixel;
    }
    // Drags are distances per frame and become rates here: 0.1 units in 0.02 seconds is 5 per
    // second. The pad's values are added below undivided, since a held button is a rate already.
    const Vec2 rates = seconds > 0 ? look / seconds : Vec2();
    const float zoomRate = seconds > 0 ? zoom / seconds : 0;
    const float padYaw = Input::Value("<Gamepad>/rightShoulder") - Input::Value("<Gamepad>/leftShoulder");
    const float padIn = Input::Value("<Gamepad>/rightTrigger") - Input::Value("<Gamepad>/leftTrigger");
    Feed({rates.x + padYaw * padTurn, rates.y}, zoomRate + padIn * padZoom);
}

void OrbitDrag::OnUpdate() {
    if (!orbit || !room) return;
    // Limits are negative distances, so -6 means 6 behind the pivot. This is read once, because
    // the last line of this method overwrites the limit, and a shortened one must not pass for the
    // original.
    if (farthest == 0) farthest = -orbit->zoomLimit.x;
    // How far the camera may stand behind the pivot before it leaves the room.
    const Node& pivot = orbit->GetNode();
    const Vec3 from = pivot.LocalPosition(), back = pivot.LocalRotation() * -axis::forward;
    float reach = farthest;
    for (int axis = 0; axis < 3; ++axis) {
        // A direction almost parallel to a pair of walls never meets them, and dividing by it
        // would blow up.
        if (std::abs(back[axis]) < 1e-4f) continue;
        const float wall = back[axis] > 0 ? room->second[axis] : room->first[axis];
        // With the pivot at 1, a wall at 3 and a direction of 0.5 along this axis, the camera may
        // stand 4 away. The nearest wall decides.
        reach = std::min(reach, (wall - from[axis]) / back[axis]);
    }
    // The near limit wins over the walls: with `zoomLimit.y` at -1 and a reach of 0.4, the far
    // limit becomes -1.
    orbit->zoomLimit.x = -std::max(reach, -orbit->zoomLimit.y);
}

void OrbitDrag::Feed(Vec2 look, float zoom) {
    Axes::Set("Mouse X", look.x);
    Axes::Set("Mouse Y", look.y);
    Axes::Set("Mouse ScrollWheel", zoom);
}

}  // namespace forecourt
