/*
 * Follows one finger from its landing to its lift and feeds its drag to the mouse axes as a rate.
 */
#include "kits/touch/LookArea.h"

#include "engine/canvas/Canvases.h"
#include "engine/input/Axes.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/system/PerRun.h"
#include "engine/system/Screen.h"

namespace forecourt {

void LookArea::OnEnable() { Listen(Input::Taken(), &LookArea::Follow); }

void LookArea::Follow() {
    const Vec2 screen(PerRun<Screen>().size);
    Vec2 travel;
    for (const Finger& finger : Input::Fingers()) {
        if (finger.wentDown && !lookFinger && finger.start.x > screen.x / 2 && !Canvases::IsOverWidget(finger.start))
            lookFinger = finger.id;
        if (finger.id != lookFinger) continue;
        // Up the screen looks up, as the mouse does.
        travel = {finger.delta.x, -finger.delta.y};
        // Let go after its travel is taken, so the last stretch of the drag still counts.
        if (finger.wentUp) lookFinger.reset();
    }
    PerRun<LookingFinger>().isDown = lookFinger.has_value();
    // A rate per second: 100 pixels in 0.02 s on a screen 1000 high give 100 * 12 / 1000 / 0.02 =
    // 60. A frame of no length feeds zero instead of dividing by it.
    Feed(Time::Delta() > 0 ? travel * (unitsPerScreenHeight / screen.y / Time::Delta()) : Vec2());
}

bool LookArea::IsLooking() { return PerRun<LookingFinger>().isDown; }

void LookArea::OnDisable() {
    if (lookFinger) PerRun<LookingFinger>().isDown = false;
    lookFinger.reset();
    // Without this the axes would keep the last rate.
    Feed({});
}

void LookArea::Feed(Vec2 rate) {
    Axes::Set("Mouse X", rate.x);
    Axes::Set("Mouse Y", rate.y);
}

}  // namespace forecourt
