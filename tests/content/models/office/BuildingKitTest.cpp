/*
 * Builds the parts of the office kit and checks what placing and rigging rely on: distinct
 * identifiers, types, grid steps, sockets, colliders and named nodes. Parts come as PartKind
 * values from office::BuildingKit, and their build function fills a new node in a Rig. The lift
 * and the back door are checked in detail, the door by letting time run and casting rays. The
 * default office and the shop list in building.json refer to parts by identifier, so the last
 * tests look these up in the kit.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "content/models/office/BuildingKit.h"
#include "content/models/office/OfficeParts.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Scenery.h"
#include "engine/system/Files.h"
#include "engine/system/JsonValue.h"
#include "game/core/Layers.h"
#include "game/office/SecurityOfficeDoor.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// The sockets of a part, by their fitting.
std::multimap<std::string, const PartSocket*> SocketsOf(const Node& part) {
    // A multimap, because a floor has four sockets of the same fitting; the pointers hold while
    // the part lives.
    std::multimap<std::string, const PartSocket*> sockets;
    for (const PartSocket* socket : part.GetAllInChildren<PartSocket>()) sockets.emplace(socket->fitting, socket);
    return sockets;
}

bool IsDrawn(const Node& part) {
    return !part.GetAllInChildren<MeshRenderer>().empty() || !part.GetAllInChildren<Scenery>().empty();
}

TEST(BuildingKit, EveryKindBuildsItsModelAndSolidsUnderAnIdentifierOfItsOwn) {
    Rig rig;
    std::set<std::string> identifiers;
    for (const PartKind& kind : office::BuildingKit()) {
        EXPECT_TRUE(identifiers.insert(kind.identifier).second) << kind.identifier << " is there twice";
        EXPECT_FALSE(kind.room.IsEmpty()) << kind.identifier;
        Node& part = rig.Root().AddChild(kind.name, kind.build);
        EXPECT_TRUE(IsDrawn(part)) << kind.identifier;
        // The sign hangs on the fascia, whose solid it needs no more than a poster needs the wall's.
        if (kind.type != "NonRemovable") EXPECT_FALSE(part.GetAllInChildren<Collider>().empty()) << kind.identifier;
    }
}

TEST(BuildingKit, KindsHaveTheTypesAndSocketsTheGameTellsThemBy) {
    const struct {
        const char* identifier;
        const char* name;
        const char* type;
        const char* socket;
    } cases[] = {
        {"foundation", "foundation", "Foundation", ""},
        {"floor", "floor", "Floor", ""},
        {"roof", "roof", "Floor", ""},
        {"wall", "wall", "Wall", "wall"},
        {"window", "window", "Wall", "wall"},
        {"showroom window", "showroom window", "Wall", "wall"},
        {"doorway", "doorway", "Wall", "wall"},
        {"fascia", "fascia", "Fascia", "fascia"},
        {"Stairs", "Stairs", "Stairs", ""},
        {"Elevator 2x3", "Elevator 2x3", "Elevator", ""},
        {"Showroom", "Showroom", "Showroom", ""},
        {"sofa", "sofa", "Interior objects", ""},
        {"office computer", "office desk computer", "Interior objects", ""},
        {"office trash bin", "office trash bin", "Interior objects", ""},
        {"OfficeSign", "OfficeSign", "NonRemovable", ""},
    };
    const std::vector<PartKind> kit = office::BuildingKit();
    for (const auto& [identifier, name, type, socket] : cases) {
        // Looks up by identifier, with the name checked apart since the two can differ: "office
        // computer" is named "office desk computer".
        const auto kind = std::ranges::find(kit, std::string_view(identifier), &PartKind::identifier);
        ASSERT_NE(kind, kit.end()) << identifier;
        EXPECT_EQ(kind->name, name);
        EXPECT_EQ(kind->type, type) << identifier;
        EXPECT_EQ(kind->socket, socket) << identifier;
    }
    for (const PartKind& kind : kit) {
        // A cell part goes to no socket and moves by whole cells, so it also moves by whole
        // storeys. A sofa steps by .25 and a wall goes to a socket, so both need a storeyStep of
        // 0.
        const bool isCell = kind.socket.empty() && kind.gridStep == office::cellSize;
        EXPECT_EQ(kind.storeyStep, isCell ? office::storeyPitch : 0) << kind.identifier;
        if (kind.type == "Interior objects" || kind.type == "NonRemovable") EXPECT_EQ(kind.gridStep, .25f);
    }
}

TEST(BuildingKit, FloorsCarryAWallSocketOutOfEachEdgeAndWallsAFasciaSocket) {
    Rig rig;
    for (const PartKind& kind : office::BuildingKit()) {
        const Node& part = rig.Root().AddChild(kind.name, kind.build);
        const auto sockets = SocketsOf(part);
        if (kind.type == "Foundation" || kind.type == "Floor") {
            ASSERT_EQ(sockets.count("wall"), 4u) << kind.identifier;
            for (const auto& [fitting, socket] : sockets) {
                const Node& at = socket->GetNode();
                // At the middle of an edge, facing out of the cell.
                EXPECT_NEAR(glm::length(at.LocalPosition()), office::cellSize / 2, 1e-4f) << kind.identifier;
                // 1 means the socket looks straight along the line from the part's middle to the
                // edge, away from the cell; -1 would turn it inwards.
                EXPECT_NEAR(glm::dot(at.LocalRotation() * axis::forward, glm::normalize(at.LocalPosition())), 1, 1e-4f);
                // Half turns let a wall swap its faces and still keep it along the edge.
                EXPECT_EQ(socket->turnStep, 180);
            }
        } else if (kind.socket == "wall") {
            ASSERT_EQ(sockets.size(), 1u) << kind.identifier;
            EXPECT_EQ(sockets.begin()->first, "fascia");
            // At the wall's own origin, so a fascia put there shares the origin of the wall that
            // carries it.
            EXPECT_EQ(sockets.begin()->second->GetNode().LocalPosition(), Vec3(0));
            // Nearly a whole cell's side and a storey's height, short of the walls that meet it at a corner.
            EXPECT_GT(kind.room.Size().x, 2.8f);
            // If a cell were 3 wide and a wall .2 thick, the limit would be 1.5 - .1 + .05 = 1.45,
            // which is .05 into the wall round the corner, the same as the default office allows
            // below.
            EXPECT_LT(kind.room.max.x, office::cellSize / 2 - office::wallThickness / 2 + .05f);
            EXPECT_NEAR(kind.room.Size().z, office::wallThickness, 1e-4f);
        } else {
            EXPECT_TRUE(sockets.empty()) << kind.identifier;
        }
    }
}

TEST(BuildingKit, TheCarLiftHasThePlatformsRaysTriggerAndButtonsItIsRiggedBy) {
    Rig rig;
    const std::vector<PartKind> kit = office::BuildingKit();
    const PartKind& lift = *std::ranges::find(kit, std::string_view("Elevator 2x3"), &PartKind::identifier);
    const Node& part = rig.Root().AddChild(lift.name, lift.build);
    for (const char* name : {"elevator platform 0", "elevator platform 1"}) {
        const Node& platform = part.At(name);
        ASSERT_TRUE(platform.Get<RigidBody>()) << name;
        EXPECT_TRUE(platform.Get<RigidBody>()->IsKinematic());
        EXPECT_FALSE(platform.GetAllInChildren<Collider>().empty());
    }
    for (const char* name : {"elevator ray 0", "elevator ray 1", "elevator ray 2", "elevator ray 3"}) {
        const Node& ray = part.At(name);
        // The comparison is exact, so the ray nodes must stay untilted; their height keeps them
        // clear of the floor.
        EXPECT_EQ(ray.Up(), axis::up) << name;
        EXPECT_GT(ray.Position().y, .2f) << name;
    }
    const Collider* trigger = part.At("elevator trigger").Get<Collider>();
    ASSERT_TRUE(trigger);
    EXPECT_TRUE(trigger->IsTrigger());
    for (const char* name : {"elevator up", "elevator down"}) {
        const Node& button = part.At(name);
        EXPECT_EQ(button.Layer(), layer::interaction) << name;
        EXPECT_TRUE(button.Get<Collider>()) << name;
    }
}

TEST(BuildingKit, TheBackDoorSlidesIntoItsWallToLetPeopleThroughAndBackToShut) {
    Rig rig;
    const std::vector<PartKind> kit = office::BuildingKit();
    const PartKind& kind = *std::ranges::find(kit, std::string_view("back door"), &PartKind::identifier);
    Node& part = rig.Root().AddChild(kind.name, kind.build);
    SecurityOfficeDoor& door = *part.GetInChildren<SecurityOfficeDoor>();
    const Collider& leaf = *door.GetNode().Get<Collider>();
    // True when the door leaf is the first thing the ray meets; another solid in the way gives
    // false, just as an empty opening does.
    const auto blocks = [&] {
        // Through the middle of the opening at chest height, from outside in.
        const std::optional<RayHit> hit = Physics::Raycast(part.Position() + Vec3(0, 1.3f, 1), axis::back, 2);
        return hit && hit->collider.Get() == &leaf;
    };
    rig.Frame();
    EXPECT_EQ(door.GetNode().Layer(), layer::interaction);
    EXPECT_TRUE(blocks()) << "it starts shut";
    EXPECT_EQ(door.Interact_ID(), InteractID::Open);
    for (const bool isOpen : {true, false}) {
        door.OnInteract();
        // The extra .1 lets the slide end; halfway, the ray might or might not meet the leaf.
        rig.Run(door.duration + .1f);
        EXPECT_EQ(door.isOpen, isOpen);
        // The identifier names what the next use would do, so an open door offers Close.
        EXPECT_EQ(door.Interact_ID(), isOpen ? InteractID::Close : InteractID::Open);
        EXPECT_EQ(blocks(), !isOpen) << (isOpen ? "open" : "shut");
    }
}

/// `room` where a part of the default office stands, in the office's space.
Bounds RoomAt(const PartKind& kind, const office::KitPlacement& placement) {
    // Bounds stays lined up with the axes: a quarter turn swaps a wall's length and thickness,
    // while a slanted wall would get a box larger than itself.
    return kind.room.Transformed(Place(placement.position, placement.yaw));
}

TEST(BuildingKit, TheDefaultOfficeIsMadeOfKnownKindsOfWhichNoTwoOverlap) {
    // Parts may dip this far into each other, as where walls meet at corners.
    constexpr float allowance = .05f;
    const std::vector<PartKind> kit = office::BuildingKit();
    const std::vector<office::KitPlacement> layout = office::DefaultOffice();
    std::vector<std::pair<const office::KitPlacement*, Bounds>> rooms;
    for (const office::KitPlacement& placement : layout) {
        const auto kind = std::ranges::find(kit, placement.identifier, &PartKind::identifier);
        ASSERT_NE(kind, kit.end()) << placement.identifier;
        rooms.emplace_back(&placement, RoomAt(*kind, placement));
    }
    // Fifteen cells, each with its foundation and its roof, and sixteen walls with their fascias.
    EXPECT_EQ(layout.size(), 15u * 2 + 16 * 2);
    // Starting at a + 1 takes each pair once and no part against itself: 62 parts give 1,891
    // pairs.
    for (std::size_t a = 0; a < rooms.size(); ++a)
        for (std::size_t b = a + 1; b < rooms.size(); ++b) {
            const Bounds &one = rooms[a].second, &other = rooms[b].second;
            // The overlap along each axis, negative where there is a gap. Parts clash when all
            // three exceed the allowance: x from 0 to 3 against 2.97 to 6 shares .03, so that pair
            // passes.
            const Vec3 shared = glm::min(one.max, other.max) - glm::max(one.min, other.min);
            EXPECT_FALSE(glm::all(glm::greaterThan(shared, Vec3(allowance))))
                << rooms[a].first->identifier << " and " << rooms[b].first->identifier << " at x "
                << rooms[a].first->position.x << ", z " << rooms[a].first->position.z;
        }
}

TEST(BuildingKit, TheShopSellsEveryCategoryInOrderFromTheKit) {
    Rig rig;
    const Result<Json> shop = Json::Parse(files::Read(files::DataPath("building.json")).ValueOr(""));
    ASSERT_TRUE(shop);
    const std::vector<PartKind> kit = office::BuildingKit();
    // In the order of the file, with the number of items in each, so adding, removing or moving
    // something in building.json can call for a change here too.
    const struct {
        const char* id;
        std::size_t items;
    } categories[] = {{"Walls", 13}, {"Windows", 5}, {"Doors", 8}, {"Supports", 3}, {"Decoration", 15}};
    const Json::Array& listed = (*shop)["categories"].AsArray();
    ASSERT_EQ(listed.size(), std::size(categories));
    // `at` walks the file's list in step with this table; the equal sizes asserted above keep it
    // in range.
    for (std::size_t at = 0; const auto& [id, items] : categories) {
        const Json& category = listed[at++];
        EXPECT_EQ(category["id"].AsText(), id);
        EXPECT_EQ(category["items"].AsArray().size(), items) << id;
        for (const Json& item : category["items"].AsArray()) {
            // An item names its part by identifier; one that the kit lacks could not be built from
            // it.
            EXPECT_NE(std::ranges::find(kit, item["part"].AsText(), &PartKind::identifier), kit.end())
                << item["part"].AsText();
            EXPECT_GT(item["buy"].AsInt(), 0);
        }
    }
    // Index 3 is Supports, by the order just checked.
    const Json::Array& supports = listed[3]["items"].AsArray();
    EXPECT_EQ(supports[0]["part"].AsText(), "Stairs");
    EXPECT_EQ(supports[1]["part"].AsText(), "Elevator 2x3");
    EXPECT_EQ(supports[2]["part"].AsText(), "Showroom");
}

}  // namespace
}  // namespace forecourt
