/*
 * Draws lettered boards and the posts that carry them into the mesh builders of a Site, and adds
 * collision, ground shade or light where the prop needs it. SignBoard and PoleSign share Face for
 * the coloured panel, which calls Letter to fit the text; FingerPost calls Letter directly, while
 * SandwichBoard sizes its own lines. A builder keeps its ink until the next Ink call, so the ink
 * has to be set before the shapes it colours.
 */
#include "content/models/props/Signs.h"

#include "content/models/props/StreetFurniture.h"

namespace forecourt::props {
namespace {

/// Fills a rectangle round `centre` with lines of one height.
void Letter(const Site& site, const std::vector<std::string_view>& lines, Vec3 centre, Vec2 room, Color ink,
            Surface surface = Surface::Lamp) {
    constexpr float leading = 1.5f, smallPrint = .22f, headline = .65f;
    const auto count = static_cast<float>(lines.size());
    // The block is n - 1 steps of 1.5 heights plus one full height, so two lines in a room .8 high
    // get .8 / 2.5 = .32.
    float height = room.y / (count * leading - leading + 1);
    // Widths are measured at height 1, so the widest line limits them all; the floor of 1 keeps an
    // empty line from dividing by zero.
    for (std::string_view line : lines)
        height = std::min(height, room.x / std::max(MeshBuilder::TextWidth(line, 1), 1.f));
    MeshBuilder& pen = height < smallPrint ? site.FlatFine() : height < headline ? site.FlatDetail() : site.FlatBody();
    pen.Ink(ink, surface);
    centre.y += (count - 1) * leading * height / 2;
    for (std::string_view line : lines) {
        pen.Text(line, centre, height);
        centre.y -= leading * height;
    }
}

void Face(const Site& site, const Sign& sign, float z) {
    // A sign .8 high gets a rim of .056 and loses .336 of its width and height as margin round the
    // text. The small z steps keep panel and letters in front of the board behind them.
    const float rim = std::min(sign.size.y * .07f, .12f);
    site.FlatBody().Ink(sign.board, Surface::Indoor).Wall(-sign.size / 2.f + rim, sign.size / 2.f - rim, z + .02f);
    Letter(site, sign.lines, {0, 0, z + .04f}, sign.size - std::min(sign.size.y * .45f, rim * 6), sign.ink);
}

}  // namespace

void SignBoard(const Site& site, const Sign& sign) {
    constexpr float thickness = .1f;
    site.Detail().Ink(palette::trim).Box({-sign.size / 2.f, 0}, {sign.size / 2.f, thickness});
    Face(site, sign, thickness);
}

void PoleSign(const Site& site, const Sign& sign, float clearance) {
    const float half = std::min(.05f + sign.size.y * .04f, .14f);
    const Site board = site.At({0, clearance + sign.size.y / 2, 0});
    board.Body().Ink(palette::trim).Box({-sign.size / 2.f, -half}, {sign.size / 2.f, half});
    for (float side : {-1, 1}) {
        const Vec3 foot(side * sign.size.x * .3f, 0, 0);
        site.Body().Ink(palette::trim).Tube(foot, foot + axis::up * clearance, half * .7f, half * .7f, 5);
        site.SolidPost(foot, half, clearance);
        site.Shade(foot, {}, .5f);
        // Side -1 gives yaw 0 and side 1 gives 180, so one pass over the posts also letters both
        // faces.
        Face(board.At({}, 90 + side * 90), sign, half);
    }
    // A board hung at 2 or higher can be walked under, so only its posts block the way.
    if (clearance < 2) board.Solid({-sign.size / 2.f, -half}, {sign.size / 2.f, half});
}

void SandwichBoard(const Site& site, std::vector<std::string_view> lines) {
    for (float yaw : {0, 180}) {
        MeshBuilder& pen = site.At({}, yaw).Fine();
        // Feet .25 out and a lean of 14 degrees bring the top of a leaf 1 long back by .24, so the
        // two leaves meet over the middle.
        pen.At(Compose({0, 0, .25f}, Euler({-14, 0, 0})), [&] {
            pen.Ink(palette::plank).Box({-.34f, 0, -.03f}, {.34f, 1, 0});
            pen.Ink(palette::iron).Wall({-.29f, .2f}, {.29f, .95f}, .005f).Ink(palette::trim);
            float y = .8f;
            for (std::string_view line : lines) {
                pen.Text(line, {0, y, .01f}, std::min(.12f, .5f / MeshBuilder::TextWidth(line, 1)));
                y -= .2f;
            }
        });
    }
    site.Solid({-.34f, 0, -.25f}, {.34f, 1, .25f});
    site.Shade({}, Vec2(.2f), .5f);
}

void FingerPost(const Site& site, const std::vector<Finger>& fingers) {
    constexpr float length = 1.7f, half = .14f;
    float y = 3.45f;
    Pole(site, y + .25f, palette::iron);
    for (const auto& [text, yaw] : fingers) {
        // The arm is built along x, so a quarter turn comes off to make `yaw` the heading of its
        // tip.
        const Site arm = site.At({0, y, 0}, yaw - 90);
        arm.Detail()
            .Ink(palette::navy)
            .Prism({{0, -half}, {length, -half}, {length + .18f, 0}, {length, half}, {0, half}}, -.02f, .02f);
        for (float side : {0, 180})
            Letter(arm.At({length / 2 + .05f, 0, 0}, side), {text}, {0, 0, .03f}, {length - .2f, .14f}, palette::neon);
        y -= 2.3f * half;
    }
}

Node& Billboard(const Site& site) {
    constexpr float clearance = 2.6f;
    constexpr Vec2 half{billboardSize.x / 2, billboardSize.y / 2};
    const Site board = site.At({0, clearance + half.y, 0});
    board.Body().Ink(palette::trim).Box({-half - .15f, -.2f}, {half + .15f, 0});
    for (float x : {-2.6f, 2.6f}) {
        site.Body().Ink(palette::iron).Tube({x, 0, -.32f}, {x, clearance + billboardSize.y, -.32f}, .15f, .15f, 4);
        board.Detail()
            .Ink(palette::iron)
            .Tube({x, half.y, -.1f}, {x, half.y + .45f, .7f}, .03f, .03f, 3)
            .Box({x - .3f, half.y + .36f, .6f}, {x + .3f, half.y + .5f, .85f})
            .Ink(palette::bulb)
            .Halo({x, half.y + .3f, .75f}, .8f);
        site.SolidPost({x, 0, -.32f}, .16f, clearance);
        site.Shade({x, 0, -.32f}, {}, .8f);
    }
    site.LightPool({0, 0, 1}, {half.x, 0}, 4, palette::lampLight.Shaded(.35f));
    // The point belongs to `board`, so its origin is 4.4 above the ground, and the box front lies
    // at z 0 behind it.
    return board.Point("billboard", {0, 0, .12f});
}

}  // namespace forecourt::props
