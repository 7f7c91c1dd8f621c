/*
 * Drives a timing game whose zone shrinks with each level. Every frame moves the line, tests it
 * against the zone and then looks for a press, so a press is judged by that frame's position. The
 * result goes out through `MiniGameState`, and a new zone is drawn whether it was a hit or a miss.
 */
#include "game/bar/MiniGame1.h"

#include "engine/canvas/Element.h"
#include "engine/input/Action.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace forecourt {
namespace {

constexpr int leastNarrowing = 15, mostNarrowing = 19;

// An element without a set width counts as 0 wide.
float WidthOf(const Ref<Element>& element) { return element ? element->GetLayout().width.value_or(0) : 0; }

}  // namespace

void MiniGame1::SetCombo(int level) {
    combo = level;
    SetTargetSize();
    UpdateGame();
}

void MiniGame1::SetTargetSize() {
    if (!targetLine) return;
    // Level 0 is 100 wide, level 4 between 24 and 40. `SetCombo` does not limit the level, so a
    // high one could go below zero: level 6 at 19 a level gives -14, held at 0.
    const float width = ZoneWidth(combo, Random().Range(leastNarrowing, mostNarrowing + 1));
    Layout& layout = targetLine->EditLayout();
    layout.width = std::max(0.f, width);
    layout.height = zoneHeight;
}

// Reads the zone's width, so `SetTargetSize` has to run first. The centre is drawn so that the
// zone stays inside the bar: a bar of 600 and a zone of 100 give -250 to 250.
void MiniGame1::UpdateGame() {
    mySize = WidthOf(myLine);
    const float bar = WidthOf(area), zone = WidthOf(targetLine);
    const float turn = bar / 2 - mySize / 2;
    limit = {-turn, turn};
    const float reach = std::max(0.f, bar / 2 - zone / 2);
    const float centre = Random().Range(-reach, reach);
    target = {centre - zone / 2, centre + zone / 2};
    if (targetLine) targetLine->offset.x = centre;
}

void MiniGame1::UpdateMyPos() {
    if (!myLine) return;
    myLine->offset.x += (inverse ? -lineSpeed : lineSpeed) * Time::Delta();
    myPos = myLine->offset.x;
    // The direction is checked too, or a line still beyond its limit after a short frame would
    // turn round again and stick there.
    if (inverse && myPos < limit.x)
        inverse = false;
    else if (!inverse && myPos > limit.y)
        inverse = true;
}

bool MiniGame1::InTarget() { return inTarget = IsHit(target, mySize, myPos); }

void MiniGame1::OnUpdate() {
    UpdateMyPos();
    InTarget();
    if (WasHitPressed()) NextState(inTarget ? 1 : -1);
}

bool MiniGame1::WasHitPressed() {
    if (Input::WasPressed(Input::leftButton) || Input::WasPressed("<Gamepad>/buttonSouth")) return true;
    for (const Finger& finger : Input::Fingers())
        if (finger.wentDown) return true;
    // The use key, wherever the player has put it.
    for (const Binding& binding : Actions::Find("Player/Interact").Bindings())
        for (const Binding::Part& part : binding.parts)
            if (Input::WasPressed(part.path)) return true;
    return false;
}

void MiniGame1::NextState(int result) {
    const bool isHit = result == 1;
    // Told before the level changes, so listeners that read `combo` find the level that was just
    // played.
    MiniGameState(isHit);
    combo = std::clamp(combo + (isHit ? 1 : -1), 0, maxLevel);
    SetTargetSize();
    UpdateGame();
}

}  // namespace forecourt
