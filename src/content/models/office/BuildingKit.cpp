/*
 * Gathers the kinds of part that an office is built from and lays out the one of a new game.
 * WallKind and CellKind wrap a model's builder in the settings that its sort of part shares, and
 * BuildingKit joins the lists of the categories. DefaultOffice works in whole and half cells:
 * floors and roofs on the cells' middles, walls on their outer edges.
 */
#include "content/models/office/BuildingKit.h"

#include "content/models/office/PartKinds.h"

namespace forecourt::office {

PartKind WallKind(std::string identifier, Node::Builder build) {
    // Copied first, because the initialisers below run in order and `identifier` has been moved
    // from by the time `name` is set.
    std::string name = identifier;
    return {.identifier = std::move(identifier),
            .name = std::move(name),
            .type = "Wall",
            .socket = "wall",
            .turnStep = 180,
            .room = wallRoom,
            .build = [build = std::move(build)](Node& part) {
                build(part);
                // Where the fascia band stands, over the top of the wall and facing out with it.
                auto& socket = part.AddChild("fascia socket").Add<PartSocket>();
                socket.fitting = "fascia";
                socket.turnStep = 360;
            }};
}

PartKind CellKind(std::string identifier, std::string type, Bounds room, Node::Builder build) {
    std::string name = identifier;
    return {.identifier = std::move(identifier),
            .name = std::move(name),
            .type = std::move(type),
            .gridStep = cellSize,
            .storeyStep = storeyPitch,
            .room = room,
            .build = std::move(build)};
}

std::vector<PartKind> BuildingKit() {
    std::vector<PartKind> kinds;
    for (auto&& category :
         {StructureKinds(), WindowKinds(), DoorKinds(), SupportKinds(), InteriorKinds(), FixedAssetKinds()})
        kinds.insert(kinds.end(), category.begin(), category.end());
    return kinds;
}

std::vector<KitPlacement> DefaultOffice() {
    constexpr int columns = 5, rows = 3;
    constexpr float half = cellSize / 2;
    constexpr Vec3 middle{0, 0, cellSize};
    std::vector<KitPlacement> layout;
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            // The integer division gives columns -2 to 2, centred on x, while rows run from 0 to
            // 2. That is why `middle` lies one cell along z.
            const Vec3 cell = Vec3(column - columns / 2, 0, row) * cellSize;
            layout.push_back({"foundation", cell});
            layout.push_back({"roof", cell + Vec3(0, storeyPitch, 0)});
        }

    // From the left of one who stands outside.
    const auto side = [&](float yaw, float distance, std::initializer_list<const char*> kinds) {
        // The number of kinds sets where the row starts, so it must match the cells along that
        // side: five begin at 2 cells and end at -2.
        float x = static_cast<float>(kinds.size() - 1) * half;
        for (const char* kind : kinds) {
            // Rounding to half cells takes out the small errors of the turn. The front's first
            // wall comes to 2 cells in x and 2.5 in z.
            const Vec3 position = glm::round((middle + Yaw(yaw) * Vec3(x, 0, distance)) / half) * half;
            layout.insert(layout.end(), {{kind, position, yaw}, {"fascia", position, yaw}});
            x -= cellSize;
        }
    };
    side(0, rows * half, {"showroom window", "showroom window", "doorway", "showroom window", "window"});
    side(90, columns * half, {"wall", "showroom window", "showroom window"});
    side(180, rows * half, {"wall", "wall", "wall", "wall", "wall"});
    side(270, columns * half, {"wall", "window", "wall"});
    return layout;
}

}  // namespace forecourt::office
