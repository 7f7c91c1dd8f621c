/*
 * Takes a group portrait of the townsfolk in two rows on a stepped terrace. It uses a bare Rig,
 * with no game or player, and places everyone before ViewFrom lets time pass and draws.
 */
#include "Moment.h"
#include "content/models/people/Person.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

// Shared by the terrace and the places on it: row 1 stands at height .62 and depth 1.3, on a step
// that runs from depth .65 to 2.6.
constexpr float stepHeight = 0.62f, stepDepth = 1.3f;

void AddTerrace(Node& parent) {
    MeshBuilder pen;
    // Slightly below the paving's top at 0, so that the two surfaces do not coincide.
    pen.Ink(0x82a850, Surface::Ground).Flat(Vec2(-300), Vec2(300), -0.05f);
    pen.Ink(0xc9bca8, Surface::Ground).Box({-6, -0.1f, -3}, {6, 0, stepDepth / 2});
    pen.Ink(0xddd6c8).Box({-6, 0, stepDepth / 2}, {6, stepHeight, stepDepth * 2}, 0.8f);
    // Odd negative numbers give a remainder of -1, which still counts as true, so the two greens
    // alternate across all thirteen bushes.
    for (int bush = -6; bush <= 6; ++bush)
        pen.Ink(bush % 2 ? 0x6fa443 : 0x54904a).Lump({bush * 1.1f, 0.9f, stepDepth * 2.6f}, Vec3(0.9f), 3);
    parent.AddChild("terrace").Add<MeshRenderer>(pen.Build());
}

const Moment people("people", [] {
    using enum Townsfolk;
    Rig rig;
    AddTerrace(rig.Root());
    // Neighbours stand .72 apart and turn 4 degrees more with each place, from 164 at -4 to 196 at
    // 4. The front row uses half places, so its people stand in the gaps of the row behind.
    const auto place = [&](Townsfolk who, float across, int row, const char* state = "idle") {
        const Vec3 spot{across * 0.72f, row * stepHeight, row * stepDepth};
        return AddPerson(rig.Root().AddChild("spot", spot, 180 + across * 4), who, state);
    };
    place(Sailor, -4, 1, "hands on hips");
    place(Teacher, -3, 1);
    // Triggers set here play out during the .6 seconds that ViewFrom settles, so the gesture is
    // under way in the picture.
    place(Businessman, -2, 1).animator->SetTrigger("Bid");
    place(Gardener, -1, 1);
    place(Barman, 0, 1, "hands on hips");
    place(Tourist, 1, 1).animator->SetTrigger("Greet");
    place(Rocker, 2, 1);
    place(Farmer, 3, 1);
    AddStartFlag(place(Runner, 4, 1, "flag ready"));
    place(HomelessMan, -3.5f, 0, "sit ground");
    place(PoliceOfficer, -2.5f, 0, "hands on hips");
    place(Grandfather, -1.5f, 0);
    place(Grandmother, -0.5f, 0).animator->SetBool("Talk", true);
    place(Mechanic, 0.5f, 0).animator->SetTrigger("Agree");
    place(Businesswoman, 1.5f, 0);
    place(Student, 2.5f, 0, "dance 0");
    place(Artist, 3.5f, 0, "dance 0");
    return ViewFrom(rig, {0, 2.1f, -6.2f}, {0, 1.35f, 0.5f}, 32);
});

}  // namespace
}  // namespace forecourt
