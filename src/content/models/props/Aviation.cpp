/*
 * Builds the airfield's hangar, control tower, light plane and windsock from simple shapes. Each
 * function draws into the site's builders, coarse forms into the body and small ones into the
 * detail, and then adds plain solids for collision and soft shade on the ground. The solids are
 * simpler than the drawing, so a change to a main measure has to keep both in step.
 */
#include "content/models/props/Aviation.h"

#include "content/models/props/BuildingParts.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"

namespace forecourt::props {
namespace {

using enum Surface;

/// Lays what is drawn about y along z.
const Mat4 lyingAlongZ = Compose({}, Euler({90, 0, 0}));

}  // namespace

void Hangar(const Site& site, Vec2 size, Color color, std::string_view word) {
    constexpr float wall = 4.2f;
    const float half = size.x / 2, rise = size.x * .22f;
    // Walls up to the eaves, then the arch of the roof over to the other side.
    std::vector<Vec2> outline{{-half, 0}};
    // Thirteen points go over the arch from 180 degrees down to 0, beginning and ending at the
    // eaves. For a width of 20 the walls are 4.2 high and the crown is at 4.2 + 4.4 = 8.6.
    for (int step = 0; step <= 12; ++step) {
        const float angle = glm::radians(180 - 15 * static_cast<float>(step));
        outline.push_back({half * std::cos(angle), wall + rise * std::sin(angle)});
    }
    outline.push_back({half, 0});
    MeshBuilder& shell = site.Body().Ink(color);
    shell.Prism(outline, -size.y, -.3f);
    // One block fills the whole hangar up to the crown, so nobody can walk into the hall.
    site.Solid({-half, 0, -size.y}, {half, wall + rise, -.3f});
    site.Shade({0, 0, -size.y / 2}, {half, size.y / 2}, 2.5f, .3f);
    // The open doors: a dark hall between two door leaves slid aside.
    const float opening = half - 3;
    MeshBuilder& front = site.Detail();
    // The hall is a dark panel 2 cm before the shell, not a hole. A width above 6 is needed for
    // any opening, because 3 on each side is kept for the leaves.
    front.Ink(palette::rubber.Shaded(.8f), Indoor).Wall({-opening, 0}, {opening, wall + rise * .45f}, -.28f);
    for (const float side : {-1.f, 1.f})
        front.Ink(palette::steel).Box({side * opening, 0, -.3f}, {side * (half - .1f), wall + rise * .45f, .1f}, .8f);
    front.Ink(palette::trim).Box({-half, wall + rise * .45f, -.3f}, {half, wall + rise * .45f + .4f, .05f});
    site.FlatDetail().Ink(palette::trim, Lamp).Text(word, {0, wall + rise * .72f, -.27f}, rise * .28f);
    site.LightPool({0, 0, 4}, {opening, 3}, 6, palette::bulb.Shaded(.5f));
}

void ControlTower(const Site& site) {
    constexpr float shaft = 14, cab = 3.4f;
    site.Block({-6, 0, -5}, {6, 4, 5}, palette::walls[3]);
    FlatRoof(site.At({0, 4, 0}), {12, 10}, palette::trim, .5f, .3f);
    for (float x = -4.5f; x <= 4.5f; x += 3) Window(site.At({x, 1.2f, 5}), {.size = {1.6f, 1.4f}});
    // The parts are stacked: shaft to 14, slab to 14.5, glass leaning outwards to 17.9, roof to
    // 18.5.
    site.Body()
        .Ink(palette::walls[3])
        .Cylinder({0, 0, 0}, {0, shaft, 0}, 2.2f, 10)
        .Ink(palette::trim)
        .Cylinder({0, shaft, 0}, {0, shaft + .5f, 0}, 3.6f, 10)
        .Ink(palette::pane, LitWindow)
        .Lathe({{3.2f, shaft + .5f}, {3.7f, shaft + .5f + cab}}, 10)
        .Ink(palette::navy)
        .Cylinder({0, shaft + .5f + cab, 0}, {0, shaft + 1.1f + cab, 0}, 4, 10);
    // Starts at 18.4, just inside the roof, so that no gap shows at its foot.
    MeshBuilder& mast =
        site.Detail().Ink(palette::steel).Tube({0, shaft + cab + 1, 0}, {0, shaft + cab + 5, 0}, .08f, .04f, 4);
    mast.Ink(palette::red, Glow).Ball({0, shaft + cab + 5.1f, 0}, Vec3(.18f), 5).Halo({0, shaft + cab + 5.1f, 0}, .8f);
    MeshBuilder& frames = site.Detail().Ink(palette::trim);
    // The step of 36 degrees matches the ten sides of the glass. Each post is deep enough, 3.2 to
    // 3.75, to cover its lean from radius 3.2 to 3.7.
    Spread(0, 360, 36, [&](float angle) {
        frames.At(Compose({0, shaft + .5f, 0}, Yaw(angle)), [&] { frames.Box({-.06f, 0, 3.2f}, {.06f, cab, 3.75f}); });
    });
    // As wide as the shaft, though the cab above reaches out to 3.7.
    site.Solid(CylinderShape{2.2f, shaft + cab}, {0, (shaft + cab) / 2, 0});
}

// The origin is on the axis of the fuselage. The wheels reach about 1.2 below it, so the site has
// to be that far above the ground for the plane to stand on it.
void LightPlane(const Site& site, Color color) {
    MeshBuilder& pen = site.Detail();
    // The pairs are radius and distance along the body: the tail ends at z -4.4 and the nose at 2.
    pen.Ink(palette::trim).At(lyingAlongZ, [&] {
        pen.Lathe({{.05f, -4.4f}, {.35f, -3.2f}, {.62f, -.8f}, {.68f, .6f}, {.55f, 1.7f}, {.3f, 2}}, 8);
    });
    pen.Ink(palette::glass).Box({-.5f, .42f, .3f}, {.5f, .9f, 1.2f});
    pen.Ink(color)
        .Box({-5.4f, 1, -.6f}, {5.4f, 1.12f, .9f})
        .Box({-.05f, 0, -4.5f}, {.05f, 1.5f, -3.6f})
        .Box({-1.7f, .15f, -4.4f}, {1.7f, .22f, -3.7f})
        .Box({-.7f, -.04f, -1.5f}, {.7f, .04f, 1.8f});
    pen.Ink(palette::iron).Mirrored([&] {
        pen.Tube({.45f, -.2f, .4f}, {1.4f, 1, .2f}, .04f, .04f, 3)
            .Tube({.4f, -.3f, .5f}, {1, -.8f, .5f}, .04f, .04f, 3);
    });
    pen.Ink(palette::rubber)
        .Cylinder({-1.12f, -.95f, .5f}, {-.92f, -.95f, .5f}, .28f, 8)
        .Cylinder({.92f, -.95f, .5f}, {1.12f, -.95f, .5f}, .28f, 8)
        .Cylinder({-.08f, -1.02f, 1.7f}, {.08f, -1.02f, 1.7f}, .2f, 8)
        .Ink(palette::iron)
        .Box({-.08f, -.9f, 2.02f}, {.08f, .9f, 2.08f});
    // One box round wings, tail and wheels, so the space under the wings is blocked too.
    site.Solid({-5.4f, -1.2f, -4.5f}, {5.4f, 1.5f, 2.1f});
    site.Shade({0, -1.2f, 0}, {2.5f, 2}, 2.2f, .25f);
}

void Windsock(const Site& site) {
    constexpr float height = 6;
    MeshBuilder& pen = site.Detail();
    pen.Ink(palette::steel).Tube({}, {0, height + .3f, 0}, .07f, .05f, 5);
    float radius = .42f;
    Vec3 at{0, height, 0};
    for (int band = 0; band < 5; ++band) {
        const Vec3 next = at + Vec3(0, -.16f, .55f);
        // Each band starts at the radius and point where the last one ended, so the sock has no
        // steps. Five bands take it from 0.42 to about 0.2, while it sinks by 0.8 and reaches 2.75
        // forwards.
        pen.Ink(band % 2 ? palette::trim : Rgb(0xee6a2a)).Tube(at, next, radius, radius * .86f, 8);
        at = next;
        radius *= .86f;
    }
    site.SolidPost({}, .1f, height);
    site.Shade({}, {}, .4f);
}

}  // namespace forecourt::props
