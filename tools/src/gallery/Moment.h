#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/system/Image.h"

namespace forecourt {

class Renderer;
class Rig;

/// A named picture of the gallery, and the play that leads up to it:
///
///     const Moment pause("pause", [] {
///         Robot player{SavedGame()};
///         player.TapKey("escape");
///         return Screenshot(player);
///     });
struct Moment {
    using Play = std::function<Image()>;

    /// Two moments of one name are a mistake that would lose one of them.
    Moment(std::string name, Play play);
    static std::map<std::string, Play>& All();
};

/// While the texts are checked, `Screenshot` and `ViewFrom` draw nothing, and `Screenshot` lists the texts on the
/// screen that do not fit in some language or at some screen size, instead of taking a picture.
struct FitCheck {
    bool isOn = false;
    std::vector<std::string> misfits;
};
FitCheck& TheFitCheck();

/// Starts drawing, and plays until whatever is easing in has arrived.
Renderer& Settle(Rig& rig, float seconds = .6f);
/// What the player sees, once whatever is easing in has arrived. A screen that shows only for a moment is taken
/// sooner.
Image Screenshot(Rig& rig, float settling = .6f);
/// The world without the interface, from one point towards another.
Image ViewFrom(Rig& rig, Vec3 from, Vec3 towards, float fieldOfView = 50);
/// The same in the real game at that hour, between two points of the town's plan.
Moment::Play TownView(int hour, Vec3 from, Vec3 towards);

}  // namespace forecourt
