/*
 * Stages three offers for screenshots: each lambda plays a Robot on its own save until the wanted
 * screen should be up, then returns the picture.
 */
#include "Moment.h"
#include "engine/scene/Node.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// Where a billboard ad is seen from: out in its street, a few steps back.
Vec3 InFrontOf(const Node& board) {
    const Vec3 forward = board.Rotation() * axis::forward;
    // Dropping the height before normalizing keeps the 15 units level even when the board tilts;
    // its forward must not be vertical, or no direction would be left.
    const Vec3 at = board.Position() + glm::normalize(Vec3(forward.x, 0, forward.z)) * 15.f;
    return {at.x, board.Parent()->Position().y, at.z};
}

const Moment billboard("billboard", [] {
    Vec3 spot, picture;
    {
        // A first run just to find the board: the positions are copied out, and the block ends
        // this Robot before the next one starts.
        Robot scout{SavedGame().Clock(10)};
        const Node& volume = *scout.Root().Find("billboard ad");
        spot = InFrontOf(*volume.Parent());
        picture = volume.Parent()->Position();
    }
    Robot player{SavedGame().Clock(10).At(spot)};
    player.LookAt(picture);
    player.Wait(1);
    return Screenshot(player);
});

const Moment videoStore("video-store", [] {
    Robot player{SavedGame().Clock(10).Preference("adCounter", 3)};
    player.Wait(2);
    player.Press("video store");
    player.Wait(1);
    return Screenshot(player);
});

const Moment rateUs("rate-us", [] {
    Robot player{SavedGame().Clock(10).Preference("RateUsPopup_IsRated", 0)};
    player.dismissesRating = false;
    player.WaitUntil("the rating", [&] { return player.Shows("rate us"); }, 70);
    player.Press("star 4");
    player.Wait(.3f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
