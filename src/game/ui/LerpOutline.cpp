/*
 * Moves the outline's `dilateShift` back and forth between `minimum` and `maximum` from one shared
 * phase, which keeps all outlines in step.
 */
#include "game/ui/LerpOutline.h"

#include <algorithm>

#include "engine/render/Outline.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/monetization/InGameAd.h"
#include "game/ui/TutorialManager.h"

namespace forecourt {
namespace {

/// The phase of the pulse, shared by every outline, and how many times it has turned.
struct Pulse {
    float t = 0;
    int turns = 0;
    std::int64_t frame = -1;
};

}  // namespace

void LerpOutline::OnFirstFrame() { outliner = GetNode().Get<Outline>(); }

void LerpOutline::OnUpdate() {
    const InGameAd* ads = InGameAd::Instance();
    if (!outliner || !ads || !ads->TM || !ads->TM->isTutorial) return;
    Pulse& pulse = PerRun<Pulse>();
    // Only the first outline to update in a frame passes, so the phase advances once, at that
    // outline's `speed`.
    if (std::exchange(pulse.frame, Time::Frame()) != Time::Frame()) {
        pulse.t += speed * Time::Delta();
        if (pulse.t > 1) {
            pulse.t = 0;
            ++pulse.turns;
        }
    }
    // Even turns grow and odd ones shrink. From -1 to 1, a phase of .25 gives -.5 growing and .5
    // shrinking.
    const bool isGrowing = pulse.turns % 2 == 0;
    const float from = isGrowing ? minimum : maximum, to = isGrowing ? maximum : minimum;
    outliner->dilateShift = from + std::clamp(pulse.t, 0.f, 1.f) * (to - from);
}

}  // namespace forecourt
