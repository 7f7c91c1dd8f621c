/*
 * Turns the numbers of a CarShape into curved surfaces, each a function that gives a point for two
 * numbers. Hem, Shoulder and HalfWidth give the body's outline, Bowed rounds its ends, and Cabin
 * places the pillars that windows, screens and roof are stretched between. Neighbouring sheets go
 * through the same helpers, so that their shared edges meet. The sheets that CarSkin returns hold
 * a pointer to it and must not outlive it.
 */
#include "content/models/cars/CarSkin.h"

namespace forecourt {
namespace {

/// From the shoulder to the middle of the bonnet, and from the eave to the middle of the roof.
constexpr float bonnetCrown = .1f, roofCrown = .075f;
/// How far the middle of a windscreen stands before its pillars.
constexpr float screenBow = .13f;

// `from` may be the larger one: Share(-1, 0, -2) is .5. The two must differ.
float Share(float value, float from, float to) { return glm::clamp((value - from) / (to - from), 0.f, 1.f); }
float Squared(float value) { return value * value; }

/// 1 in the middle and 0 at the edge, where it falls steeply.
float Dome(float across) {
    const float square = Squared(std::min(std::abs(across), 1.f));
    return .65f * std::sqrt(1 - square * square * square) + .35f * (1 - square);
}

}  // namespace

MeshPoint Sheet::At(float u, float v, float lift) const {
    // The normal comes from differences .008 to either side, so `point` is also asked just outside
    // the grid. Dome and Top cope by holding `across` at 1.
    constexpr float step = .008f;
    Vec3 normal =
        glm::normalize(glm::cross(point(u + step, v) - point(u - step, v), point(u, v + step) - point(u, v - step)));
    // The cross product's sign depends on which way u and v run.
    if (glm::dot(normal, outwards) < 0) normal = -normal;
    return {point(u, v) + normal * lift, normal};
}

void Sheet::Draw(MeshBuilder& pen, const std::vector<float>& us, const std::vector<float>& vs, float lift) const {
    for (std::size_t u = 1; u < us.size(); ++u)
        for (std::size_t v = 1; v < vs.size(); ++v)
            pen.Quad(At(us[u - 1], vs[v - 1], lift), At(us[u], vs[v - 1], lift), At(us[u], vs[v], lift),
                     At(us[u - 1], vs[v], lift));
}

std::vector<float> Steps(float from, float to, int count) {
    std::vector<float> steps;
    // Gives count + 1 values: 0 to 1 in 4 steps is 0, .25, .5, .75 and 1. `count` must be at least
    // 1.
    for (int at = 0; at <= count; ++at) steps.push_back(glm::mix(from, to, static_cast<float>(at) / count));
    return steps;
}

float CarSkin::Hem(float z) const {
    const float fromAxle = std::min(std::abs(z - shape.FrontAxle()), std::abs(z - shape.BackAxle()));
    // A point on the arch's very edge still counts as arch, and the max below keeps rounding there
    // from giving a negative root. By default the hem is .33 + .385 = .715 over an axle and .19
    // away from the wheels.
    if (fromAxle > ArchRadius() + .001f) return shape.clearance;
    return shape.wheelRadius + std::sqrt(std::max(Squared(ArchRadius()) - Squared(fromAxle), 0.f));
}

float CarSkin::Shoulder(float z) const {
    const float tip = shape.length / 2, toNose = Share(z, FrontPillar().foot, tip);
    // By default the shoulder is .93 - .05 = .88 at the middle and .76 - .05 - .05 = .66 at the
    // front tip, where the droop is full.
    const float toTail = Share(z, 0, -tip), droop = .05f * Squared(Share(std::abs(z), tip - .25f, tip));
    return shape.belt + (shape.nose - shape.belt) * toNose * toNose + (shape.tail - shape.belt) * toTail - droop -
           bonnetCrown / 2;
}

float CarSkin::HalfWidth(float z, float y) const {
    const float toTip = Share(std::abs(z), shape.length / 2 - .7f, shape.length / 2);
    const float fromWaist = (y - shape.clearance) / (shape.belt - shape.clearance) - .55f;
    return shape.width / 2 * (1 - .13f * toTip * toTip * toTip) - .2f * Squared(fromWaist);
}

Vec3 CarSkin::Bowed(Vec3 point) const {
    const float tip = shape.length / 2, overhang = tip - shape.FrontAxle() - ArchRadius();
    // The shift is capped at .6 of the overhang and fades in over all of it, so points of the same
    // x and y keep their order along z and the sheet can't fold. It starts at the front arch's
    // front edge, which leaves that arch round.
    const float back = .15f * Squared(point.x / (shape.width / 2)) + .5f * Squared(point.y - shape.nose * .6f);
    point.z -= std::copysign(std::min(back, overhang * .6f) * Share(std::abs(point.z), tip - overhang, tip), point.z);
    return point;
}

Sheet CarSkin::Side() const {
    return {[this](float z, float y) { return Bowed({HalfWidth(z, y), y, z}); }, axis::right};
}

Sheet CarSkin::Top() const {
    return {[this](float z, float across) {
                const float y = Shoulder(z);
                return Bowed({std::min(across, 1.f) * HalfWidth(z, y), y + bonnetCrown * Dome(across), z});
            },
            {.2f, 1, 0}};
}

Sheet CarSkin::End(float end) const {
    return {[this, z = end * shape.length / 2](float across, float y) {
                return Bowed({across * HalfWidth(z, std::min(y, Shoulder(z))), y, z});
            },
            axis::forward * end};
}

Vec3 CarSkin::Cabin(Pillar pillar, float up) const {
    const Vec3 foot = Top().point(pillar.foot, sill);
    const float along = 2 * Share(pillar.head, BackPillar().head, FrontPillar().head) - 1;
    const float lean = shape.back == CarShape::Back::Blind ? .8f : .73f;
    // The eave lies roofCrown below the full height; Screen and Roof add it back towards the
    // middle.
    const Vec3 head{shape.width / 2 * lean, shape.height - roofCrown - .035f * along * along, pillar.head};
    // The bulge is .02 at half height and 0 at both ends, so foot and head stay where they are.
    return glm::mix(foot, Bowed(head), up) + axis::right * (.08f * up * (1 - up));
}

Sheet CarSkin::Window(Pillar from, Pillar to) const {
    return {[=, this](float along, float up) {
                return Cabin({glm::mix(from.foot, to.foot, along), glm::mix(from.head, to.head, along)}, up);
            },
            axis::right};
}

Sheet CarSkin::Screen(float end) const {
    return {[this, end](float across, float up) {
                const Vec3 edge = Cabin(end > 0 ? FrontPillar() : BackPillar(), up);
                const float bow = (end > 0 ? screenBow : -screenBow / 3) * (1 - across * across);
                return Vec3(edge.x * across, edge.y + roofCrown * Dome(across) * up, edge.z + bow);
            },
            {.2f, 1, end}};
}

Sheet CarSkin::Roof() const {
    return {[this](float across, float along) {
                const Vec3 edge = Window(BackPillar(), FrontPillar()).point(along, 1);
                // At `along` 1 the roof's edge is the head of Screen(1), and at 0 that of
                // Screen(-1), because pillars, crown and bow agree. Change them in both places.
                const float bow = glm::mix(-screenBow / 3, screenBow, along) * (1 - across * across);
                return Vec3(edge.x * across, edge.y + roofCrown * Dome(across), edge.z + bow);
            },
            {.2f, 1, 0}};
}

}  // namespace forecourt
