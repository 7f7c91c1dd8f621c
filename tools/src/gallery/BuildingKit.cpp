#include "content/models/office/BuildingKit.h"

#include <ranges>

#include "Moment.h"
#include "content/models/Palette.h"
#include "content/places/TownPlan.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/office/SecurityOfficeDoor.h"
#include "support/Rig.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

void AddGround(Node& parent) {
    MeshBuilder pen;
    pen.Ink(palette::grass, Surface::Ground).Flat(Vec2(-300), Vec2(300), -.05f);
    pen.Ink(palette::paving, Surface::Ground).Flat({-24, -16}, {24, 22}, -.02f);
    parent.AddChild("yard").Add<MeshRenderer>(pen.Build());
}

/// Every kind of the office's kit in rows, as the shop sells them: the big supports at the back.
const Moment kit("building-kit", [] {
    Rig rig;
    AddGround(rig.Root());
    constexpr float rowWidth = 40, gap = .8f;
    float x = -rowWidth / 2, z = 14, rowDepth = 0;
    // The furniture in the front row, near enough to be drawn; the walls at the back.
    const std::vector<PartKind> kinds = office::BuildingKit();
    for (const PartKind& kind : kinds | std::views::reverse) {
        const Vec3 size = kind.room.Size();
        if (x + size.x > rowWidth / 2) {
            x = -rowWidth / 2;
            z -= rowDepth + gap * 3;
            rowDepth = 0;
        }
        const float height =
            kind.type == "NonRemovable" || kind.identifier == "office computer" ? -kind.room.min.y + .05f : 0;
        Node& part = rig.Root().AddChild(kind.name, {-(x + size.x / 2) + kind.room.Centre().x, height, z - size.z / 2});
        kind.build(part);
        x += size.x + gap;
        rowDepth = std::max(rowDepth, size.z);
    }
    return ViewFrom(rig, {0, 17, 31}, {0, 0, -2}, 58);
});

/// The steel back door slid open into its wall, beside one still shut.
const Moment backDoor("back-door", [] {
    Rig rig;
    AddGround(rig.Root());
    const std::vector<PartKind> kinds = office::BuildingKit();
    const PartKind& kind = *std::ranges::find(kinds, std::string_view("back door"), &PartKind::identifier);
    for (const float x : {-1.6f, 1.6f}) kind.build(rig.Root().AddChild(kind.name, {x, 0, 0}));
    rig.Root().Children().back()->GetInChildren<SecurityOfficeDoor>()->Open();
    rig.Run(1.2f);
    return ViewFrom(rig, {-1.5f, 1.7f, 5.5f}, {.3f, 1.2f, 0}, 60);
});

/// The shop's pictures of the kinds, in the order it shows them.
const Moment thumbnails("building-kit-thumbnails", [] {
    Rig rig;
    Settle(rig);
    std::vector<PartKind> kinds = office::BuildingKit();
    office::TakeThumbnails(kinds);
    constexpr int columns = 10, side = 128, gap = 4;
    const int rows = (static_cast<int>(kinds.size()) + columns - 1) / columns;
    Image sheet(columns * (side + gap) + gap, rows * (side + gap) + gap, {22, 32, 46, 255});
    for (int at = 0; const PartKind& kind : kinds) {
        // The sign's letters are drawn once the office is named.
        if (!kind.thumbnail) continue;
        const Image& picture = kind.thumbnail->GetImage();
        const IVec2 corner(gap + at % columns * (side + gap), gap + at / columns * (side + gap));
        for (int y = 0; y < std::min(side, picture.height); ++y)
            for (int x = 0; x < std::min(side, picture.width); ++x)
                sheet.At(corner.x + x, corner.y + y) = picture.At(x, y);
        ++at;
    }
    return sheet;
});

/// Edit mode's marks on the lot: the first level's boundary and what still grows behind it, the ground the second
/// level adds, the outline of the current one and the grid of cells.
const Moment plots("building-plots", [] {
    Robot player(SavedGame().Clock(11).At(plan::InOffice({14, 0, 12})));
    for (const char* name : {"upgrade area 2", "current upgrade area 1", "free build area 1"})
        player.Root().At(name).SetActive(true);
    return ViewFrom(player, plan::InOffice({-4, 48, 1}), plan::InOffice({-4, 0, -1}), 55);
});

}  // namespace
}  // namespace forecourt
