#include "content/places/OfficeTrash.h"

#include "content/models/Palette.h"
#include "content/models/Site.h"
#include "content/models/props/Trash.h"
#include "engine/render/Outline.h"
#include "engine/scene/Node.h"
#include "game/office/BigTrash.h"
#include "game/office/TrashManager.h"
#include "game/ui/LerpOutline.h"

namespace forecourt {
namespace {

/// A spawn box: the floor's clear stretch at (x, z), `size` wide and deep, with room for a piece to drop in.
struct SpawnBox {
    Vec2 centre, size;
};

/// Clear of the furniture and of the door's swing, in the room and on the paving round it.
constexpr SpawnBox spawnBoxes[] = {
    {{.3f, 2.5f}, {2.6f, 3}},      // the middle of the room
    {{-4.5f, 5.3f}, {3, 1.4f}},    // between the desk and the front windows
    {{3.6f, .5f}, {2.4f, 1.1f}},   // before the counter
    {{4.1f, 8.5f}, {2.2f, .8f}},   // outside, beside the door
    {{-8.4f, 1.3f}, {.8f, 1.6f}},  // by the bench along the side
};
constexpr float dropHeight = .3f;
constexpr Vec2 dailyCount{2, 6};

/// Where the heaps lie on the first morning, and how they are turned: over the room before the desk, all in sight of
/// whoever gets up from it.
constexpr Vec3 piles[] = {{-1, 1.6f, 20}, {1.8f, 4, -35}, {-5.2f, 5.4f, 70}, {3.4f, 2.4f, 10}, {-2.9f, 4.3f, -60}};

void Heaps(const Site& office) {
    const Site restore = office.Part("restore objs");
    for (const Vec3& pile : piles) {
        // A new owner is shown every heap, through the furniture too, pulsing while the lessons run.
        Node& heap = props::TrashPile(restore.At(OnGround({pile.x, pile.y}, .03f), pile.z)).GetNode();
        heap.Add<Outline>().color = palette::yellow;
        heap.Add<LerpOutline>();
    }
    restore.GetNode().SetActive(false);
}

}  // namespace

void OfficeTrash(const Site& office) {
    auto& trash = office.Point("trash manager").Add<TrashManager>();
    for (const auto& [centre, size] : spawnBoxes) {
        Node& box = office.Point("trash spawn", OnGround(centre, dropHeight));
        box.SetLocalScale({size.x, 1, size.y});
        trash.points.emplace_back(box);
    }
    trash.trashTemplates = props::TrashKinds();
    trash.minMax = dailyCount;
    trash.trashParents = office.Point("trash");
    Heaps(office);
}

}  // namespace forecourt
