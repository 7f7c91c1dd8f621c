#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/input/Input.h"
#include "game/office/OfficeUpgradeManager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// In edit mode from the office computer, flown a little west, over the strip of land beside the office.
Robot& EditingBesideTheOffice(Robot& player) {
    player.WalkToAndUse("office computer");
    player.Press("build");
    player.Wait(1.5f);
    player.Hold("<Keyboard>/d");
    player.Wait(.8f);
    player.Release("<Keyboard>/d");
    player.Wait(1);
    return player;
}

Vec3 InOfficeSpace(Vec3 point) { return OfficeUpgradeManager::Instance()->officeParts->ToWorld(point); }

/// Two pictures of one size, each at half of it, side by side.
Image SideBySide(const Image& left, const Image& right) {
    const int half = left.width / 2;
    Image both(2 * half, left.height / 2);
    for (int y = 0; y < both.height; ++y)
        for (int x = 0; x < both.width; ++x) both.At(x, y) = (x < half ? left : right).At(2 * (x % half), 2 * y);
    return both;
}

const Moment flying("edit-mode", [] {
    Robot player(SavedGame().Cash(24'000).Clock(11).At(plan::InOffice({-3, 0, 3.5f})));
    player.WalkToAndUse("office computer");
    // The shop's pictures are taken as edit mode first opens, where frames are drawn.
    Settle(player);
    player.Press("build");
    player.Wait(1.5f);
    return Screenshot(player);
});

const Moment preview("edit-preview", [] {
    Robot player(SavedGame().Cash(24'000).Clock(11).At(plan::InOffice({-3, 0, 3.5f})));
    EditingBesideTheOffice(player);
    // A foundation on the strip, then a wall that fits its front edge, and one where the office's wall stands.
    player.Press("item 7");
    player.PointAt(InOfficeSpace({-9, 0, 3}));
    player.Wait(.3f);
    player.Tap(std::string(Input::leftButton));
    player.Wait(.5f);
    player.TapKey("escape");
    player.Press("item 0");
    player.PointAt(InOfficeSpace({-9, .05f, 4.5f}));
    player.Wait(.5f);
    const Image fits = Screenshot(player);
    player.PointAt(InOfficeSpace({-7.6f, .05f, 3}));
    player.Wait(.5f);
    return SideBySide(fits, Screenshot(player));
});

}  // namespace
}  // namespace forecourt
