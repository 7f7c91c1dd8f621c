/*
 * Paints an endless country road with a car or a bus on it, out of boxes, discs and lines, and
 * builds the game's logo. Journey makes a full-screen widget whose paint callback sets up a
 * RoadPainter afresh each time. No positions are kept between paints: the scenery, wheels and
 * bounce are worked out from the real-time clock, and the variety from Scatter. RoadBackdrop fixes
 * the time of day, while BusBackdrop asks the town's clock at every paint.
 */
#include "content/screens/Backdrop.h"

#include "content/screens/Theme.h"
#include "engine/canvas/Canvases.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Time.h"
#include "game/core/EventManager.h"

namespace forecourt {
namespace {

enum class Vehicle { Car, Bus };

// The colours of one time of day. Most are painted as they stand; light is the tint that Lit
// multiplies into the colours written out in the painter.
struct Landscape {
    Color zenith, horizon, sun, cloud, farHills, nearHills, leaves, light, car;
};

// One row for each TimeOfDay, in the order of that enum, since Journey uses the enum's value as
// the index: Morning is 0, Evening 1, Night 2. A new time needs its row in the matching place.
constexpr Landscape landscapes[] = {
    {Rgb(0x3A8EE0), Rgb(0xDCECF0), Rgb(0xFFF1C9), Rgb(0xFFFFFF), Rgb(0x9CC3B0), Rgb(0x82A850), Rgb(0x54904A),
     Rgb(0xFFFFFF), Rgb(0xD0342C)},
    {Rgb(0x4A5F9E), Rgb(0xFFC48A), Rgb(0xFFE0A0), Rgb(0xFFD9C0), Rgb(0xB08E8E), Rgb(0x7C8A4A), Rgb(0x4F6E42),
     Rgb(0xFFDCC0), Rgb(0x59B0B5)},
    {Rgb(0x0C1230), Rgb(0x3D4470), Rgb(0xE8ECF8), Rgb(0x424F7E), Rgb(0x2C3860), Rgb(0x25404A), Rgb(0x1A3238),
     Rgb(0x8890C0), Rgb(0xF0B429)},
};

/// Paints in a space that is as wide as the screen, with its origin at the left end of the road's far edge.
class RoadPainter {
public:
    // Overlay and landscape are kept by reference, so the painter is only for use within one
    // paint.
    RoadPainter(Overlay& overlay, const Landscape& land, float width) : overlay(overlay), land(land), width(width) {}

    // Paints from back to front, so the order of the calls is what puts the hills behind the trees
    // and the vehicle on top of the road. Heights above the road's far edge are negative.
    void Paint(float skyHeight, Vehicle vehicle, float vehicleAt) {
        overlay.Box({{0, -skyHeight}, {width, 0}}, {.color = land.zenith, .endColor = land.horizon});
        Disc({width * .82f, -skyHeight * .72f}, 74, land.sun);
        // The nearer a layer, the faster it drifts, from 14 units a second for clouds to 210 for
        // trees and houses and 520 for the road's marks; that difference gives the depth.
        Passing(620, 14, [&](float x, float luck) { Cloud({x, -skyHeight * (.42f + .45f * luck)}); });
        Passing(560, 26, [&](float x, float luck) { Hill(x, 190 + 110 * luck, land.farHills); });
        Passing(700, 70, [&](float x, float luck) { Hill(x, 90 + 70 * luck, land.nearHills); });
        Passing(290, 210, [&](float x, float luck) { luck < .35f ? House(x, luck) : Tree(x, .7f + luck * .6f); });
        Road();
        vehicle == Vehicle::Car ? Car({vehicleAt, 96}) : Bus({vehicleAt, 104});
    }

private:
    /// Things so far apart that drift to the left, each with a number from 0 to 1 of its own.
    void Passing(float apart, float speed, auto paint) {
        // Counts the slots that have drifted by: the whole part names the first slot, the fraction
        // is how far it has moved. With 290 apart and speed 210, after 10 seconds gone is 7.24, so
        // slot 0 stands at about -70 and slot 1 at 220. When gone reaches 8, the old slot 1
        // becomes slot 0 but keeps its number, so its luck and its looks do not change.
        const double gone = Time::RealNow() * speed / apart;
        const float first = std::floor(static_cast<float>(gone)), shift = static_cast<float>(gone) - first;
        // Starts one slot before the left edge and runs past the right one, so that wide things
        // slide in and out instead of popping. For a width of 1000 and 290 apart, the slots run
        // from -1 to 5.
        for (float slot = -1; (slot - 2) * apart < width; ++slot)
            paint((slot - shift) * apart, Scatter({first + slot, apart, 0}));
    }

    void Block(Vec2 min, Vec2 max, Color color, Corners corners = 0) {
        overlay.Box({min, max}, {.color = color, .corners = corners});
    }
    // A box whose corners are rounded by half its side is a circle.
    void Disc(Vec2 centre, float radius, Color color) { Block(centre - radius, centre + radius, color, radius); }
    // Tints a colour by the hour. The house window and the headlamps skip this and use Rgb
    // directly, so they stay bright at night.
    Color Lit(std::uint32_t hex) const { return Rgb(hex) * land.light; }

    void Cloud(Vec2 at) {
        Block(at + Vec2(-130, 0), at + Vec2(130, 56), land.cloud, 28);
        Disc(at + Vec2(-40, 8), 46, land.cloud);
        Disc(at + Vec2(32, -4), 58, land.cloud);
    }

    // A hill is the cap of a large disc whose top is at the given height: for 110 the centre lies
    // 650 below the road's edge. The clip cuts off the rest, and the scope confines it to this
    // hill, as the road is painted below that line.
    void Hill(float x, float height, Color color) {
        constexpr float radius = 760;
        const Overlay::Scope scope(overlay);
        overlay.Clip({{0, -height}, {width, 0}});
        Disc({x, radius - height}, radius, color);
    }

    void Tree(float x, float size) {
        Block({x - 8 * size, -70 * size}, {x + 8 * size, 0}, Lit(0x7A553B));
        Disc(Vec2(x, -120 * size), 62 * size, land.leaves);
        Disc(Vec2(x + 26 * size, -96 * size), 46 * size, land.leaves.Shaded(1.15f));
    }

    // Paint sends only luck below .35 here, so the limits .12 and .24 split the houses into three
    // wall colours of nearly equal share.
    void House(float x, float luck) {
        Block({x + 34, -196}, {x + 56, -150}, Lit(0x8F4C3C));
        Block({x - 84, -120}, {x + 84, 0}, Lit(luck < .12f ? 0xF0C06C : luck < .24f ? 0xF0DFC0 : 0xE3A491));
        Block({x - 98, -170}, {x + 98, -114}, Lit(0xB4563C), {44, 44, 6, 6});
        Block({x - 62, -78}, {x - 24, 0}, Lit(0x1F7F86), {6, 6, 0, 0});
        Block({x + 4, -84}, {x + 62, -38}, Rgb(0xFFE9B0), 5);
    }

    void Road() {
        Block({0, 0}, {width, 22}, Lit(0xC9BCA8));
        Block({0, 22}, {width, 170}, Lit(0x74747A));
        // Deep enough to cover whatever part of the screen lies below the road.
        Block({0, 170}, {width, 2000}, theme::ink);
        // Marks 120 long every 240, so the gaps are as long as the marks.
        Passing(240, 520, [&](float x, float) { Block({x, 122}, {x + 120, 132}, Lit(0xF0EADB), 3); });
    }

    /// Seconds, wrapped round where no wheel or bounce shows it.
    static float Now() { return static_cast<float>(std::fmod(Time::RealNow(), 20 * pi)); }

    // The spoke turns 14 radians a second, which makes 140 whole turns in the 20 pi seconds after
    // which Now wraps. The bounces at 9 and 13 come out whole too. A new rate should be a multiple
    // of .1, or it jumps at the wrap.
    void Wheel(Vec2 ground, float radius) {
        const Vec2 hub = ground - Vec2(0, radius),
                   spoke = radius * .36f * Vec2(std::cos(Now() * 14), std::sin(Now() * 14));
        Disc(hub, radius, Rgb(0x22242B));
        Disc(hub, radius * .56f, Lit(0xDDD6C8));
        overlay.Line(hub - spoke, hub + spoke, 6, Lit(0x74747A));
    }

    // Only what hangs on body bounces; the shadow and the wheels are placed from ground and stay
    // on the road.
    void Bus(Vec2 ground) {
        const Vec2 body = ground + Vec2(0, 2 * std::sin(Now() * 9));
        const Color glass = Lit(0xBFE0F0), cream = Lit(0xF2E4C6);
        Block(ground + Vec2(-350, -8), ground + Vec2(356, 10), {0, 0, 0, .25f}, 9);
        Block(body + Vec2(-340, -280), body + Vec2(346, -130), cream, {36, 56, 0, 0});
        Block(body + Vec2(-340, -136), body + Vec2(346, -34), Lit(0xD2452F), {0, 0, 16, 16});
        Block(body + Vec2(-340, -122), body + Vec2(346, -110), Lit(0xF4BB3C));
        // Gives four windows, at -310, -198, -86 and 26, which leaves room for the two door panes
        // and the front window.
        for (float x = -310; x < 100; x += 112) {
            Block(body + Vec2(x, -246), body + Vec2(x + 98, -152), glass, 12);
            // The luck depends only on the window's place, so the same seats stay taken from paint
            // to paint. A window with .25 or less is empty.
            if (const float luck = Scatter({x, 3, 0}); luck > .25f) Passenger(body + Vec2(x + 46, -152), luck);
        }
        Block(body + Vec2(240, -246), body + Vec2(332, -152), glass, {12, 36, 12, 12});
        Passenger(body + Vec2(278, -152), 0);
        for (const float x : {142.f, 184.f}) Block(body + Vec2(x, -246), body + Vec2(x + 38, -52), glass, 6);
        Block(body + Vec2(-348, -52), body + Vec2(354, -34), Lit(0xDDD6C8), 9);
        Block(body + Vec2(318, -96), body + Vec2(344, -72), Rgb(0xFFF1C9), 12);
        for (const float axle : {-212.f, 268.f}) Wheel(ground + Vec2(axle, 0), 46);
    }

    void Passenger(Vec2 sill, float luck) {
        Block(sill + Vec2(-26, -28), sill + Vec2(26, 0), Lit(luck < .5f ? 0x27405F : 0x1F7F86), {18, 18, 0, 0});
        Disc(sill + Vec2(-3, -50), 20, Lit(0x4A3226));
        Disc(sill + Vec2(2, -45), 17, Lit(luck < .6f ? 0xE8B48C : 0xA8714C));
    }

    void Car(Vec2 ground) {
        const Vec2 body = ground + Vec2(0, 2 * std::sin(Now() * 13));
        Block(ground + Vec2(-170, -8), ground + Vec2(176, 8), {0, 0, 0, .25f}, 8);
        Block(body + Vec2(-118, -158), body + Vec2(84, -80), land.car, {44, 62, 0, 0});
        Block(body + Vec2(-100, -144), body + Vec2(-24, -98), Lit(0xBFE0F0), {32, 4, 4, 4});
        Block(body + Vec2(-14, -144), body + Vec2(66, -98), Lit(0xBFE0F0), {4, 46, 4, 4});
        Block(body + Vec2(-166, -96), body + Vec2(170, -28), land.car, {22, 40, 12, 12});
        Block(body + Vec2(-172, -44), body + Vec2(176, -28), Lit(0xDDD6C8), 8);
        Block(body + Vec2(142, -78), body + Vec2(166, -60), Rgb(0xFFF1C9), 9);
        Block(body + Vec2(-4, -84), body + Vec2(20, -78), Lit(0xDDD6C8), 3);
        for (const float axle : {-98.f, 104.f}) Wheel(ground + Vec2(axle, 0), 36);
    }

    Overlay& overlay;
    const Landscape& land;
    float width;
};

// Everything is captured by value because the callback outlives this call. The time is a function,
// not a value, so that each paint can get a new answer.
Widget Journey(Vehicle vehicle, std::function<TimeOfDay()> time) {
    return Stack().At(anchor::whole).Background(theme::ink).Bleeding().Painted([=](Overlay& overlay, const Rect& rect) {
        constexpr float roadFromBottom = 340;
        // The road keeps its height and the sky takes the rest: on a rect 1080 high the sky is
        // 740, and the painter's origin is moved down by that much.
        const float skyHeight = rect.Size().y - roadFromBottom;
        const Overlay::Scope scope(overlay);
        // The landscape goes on behind whatever has reserved the right side.
        const Rect wide{rect.min, rect.max + Vec2(Canvases::Reserved().right, 0)};
        overlay.Clip(wide);
        overlay.Transform(Transform2D::Move(rect.min + Vec2(0, skyHeight)));
        // The painter gets the wide width, but the vehicle is centred on the unwidened rect, so it
        // stays in the middle of the free part of the screen.
        RoadPainter(overlay, landscapes[static_cast<int>(time())], wide.Size().x)
            .Paint(skyHeight, vehicle, rect.Size().x / 2);
    });
}

}  // namespace

Widget RoadBackdrop(TimeOfDay time) {
    return Journey(Vehicle::Car, [time] { return time; });
}

Widget BusBackdrop() {
    return Journey(Vehicle::Bus, [] {
        // Both limits belong to the later time: 18 is already Evening and 20 is Night, while any
        // hour below 18 counts as Morning.
        constexpr float evening = 18, night = 20;
        const float hours = EventManager::TimeEvents().GetTime();
        return hours < evening ? TimeOfDay::Morning : hours < night ? TimeOfDay::Evening : TimeOfDay::Night;
    });
}

// Margins, padding and tagline are fractions of size, so the sign scales as one: at 100 the
// title's margins are 40 and 14 and the tagline is 28, unless smallSize is larger.
Widget Logo(float size) {
    const auto spaced = [](TextStyle& style) { style.letterSpacing = .04f; };
    return Column({Title(Literal("FORECOURT"))
                       .FontSize(size)
                       .Styled(spaced)
                       .TextAligned(TextAlign::Centre)
                       .OneLine()
                       .Margin({size * .4f, size * .14f}),
                   Row({BodyText("ui_tagline")
                            .FontSize(std::max(size * .28f, theme::smallSize))
                            .Bold()
                            .Tinted(theme::ink)
                            .OneLine()})
                       .Justify(Align::Centre)
                       .Padding(size * .08f)
                       .Background(theme::action)
                       .Rounded({0, 0, theme::panelRadius, theme::panelRadius})})
        .Named("logo")
        .Background(theme::video)
        .Rounded(theme::panelRadius)
        .Shadowed();
}

}  // namespace forecourt
