#include "content/places/Dealership.h"

#include <fmt/core.h>

#include "content/models/office/OfficeFurniture.h"
#include "content/models/office/OfficeParts.h"
#include "content/models/people/Buyer.h"
#include "content/models/props/BuildingParts.h"
#include "content/models/props/Clutter.h"
#include "content/models/props/Fences.h"
#include "content/models/props/Fittings.h"
#include "content/models/props/Furniture.h"
#include "content/models/props/Motoring.h"
#include "content/models/props/Plants.h"
#include "content/models/props/Signs.h"
#include "content/models/props/StreetFurniture.h"
#include "content/places/BuildingPlots.h"
#include "content/places/Furnishings.h"
#include "content/places/OfficeTrash.h"
#include "content/places/TownPlan.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/cars/Customer.h"
#include "game/cars/CustomerManager.h"
#include "game/core/Layers.h"
#include "game/office/OfficeArea.h"
#include "game/office/OfficeNavmeshControl.h"
#include "game/office/OfficeOpenerSign.h"

namespace forecourt {
namespace {

/// The lines of the office's walls, from the plan's origin.
constexpr float officeSide = 7.5f, officeBack = -1.5f, officeFront = 7.5f;
constexpr float wallFace = office::wallThickness / 2 + .01f;

void Numbered(const Site& site, std::string_view name, std::initializer_list<Vec2> points) {
    int number = 0;
    for (const Vec2& point : points) site.Point(fmt::format("{} {}", name, number++), OnGround(point, .03f));
}

/// Where one of the parts that the office keeps across layouts stands in a new game: the computer, the trash bin
/// and the sign are set down there by the office's building.
void FixedPart(const Site& office, std::string_view identifier, Vec3 position, float yaw = 0) {
    office.Point(fmt::format("{} place", identifier), position, yaw);
}

void Workplace(const Site& room) {
    constexpr Vec3 deskAt{-4.4f, 0, 1.5f};
    const Site desk = room.At(deskAt, 180);
    FixedPart(room, "office computer", deskAt, 180);
    office::SwivelChair(desk.At({.75f, 0, 1.15f}, 205));
    for (const float x : {-.6f, .6f}) props::Chair(desk.At({x, 0, -1.15f}, x * -20), palette::yellow);
    office::Bin(room.At({-1.9f, 0, -.95f}));

    const Site back = room.At({0, 0, officeBack + wallFace}), side = room.At({wallFace - officeSide, 0, 0}, 90);
    for (const float x : {-6.9f, -6.3f}) office::FilingCabinet(back.At({x, 0, .3f}));
    office::Trophy(back.At({-6.3f, 1.35f, .3f}));
    office::SalesChart(back.At({-3.4f, 1.9f, 0}));
    office::KeyBoard(back.At({-5.3f, 1.8f, 0}));
    props::Painting(side.At({-.1f, 1.9f, 0}), {1.2f, .8f});
    props::Shelves(side.At({-6, 0, .2f}), 2.2f);
}

void Lounge(const Site& room) {
    const Site back = room.At({0, 0, officeBack + wallFace});
    office::CarPoster(back.At({0, 1.85f, 0}), palette::red, palette::yellow, "DRIVE TODAY");
    office::WallClock(back.At({0, 2.95f, 0}));
    props::Counter(back.At({3, 0, .32f}), 2, palette::plank);
    props::IndoorBox(back, {2.3f, .92f, .1f}, {2.7f, 1.4f, .45f}, palette::iron);
    props::Mug(back.At({2.95f, .92f, .4f}), palette::yellow);
    props::Mug(back.At({3.15f, .92f, .3f}), palette::teal);
    props::HousePlant(back.At({3.7f, .92f, .3f}), .45f);
    office::CarPoster(back.At({3, 2.15f, 0}), palette::navy, palette::paints[0], "BEST DEALS");
    office::WaterCooler(back.At({4.9f, 0, .25f}));
    props::VendingMachine(back.At({6.3f, 0, .38f}), palette::red, "COLA");
    props::Poster(room.At({officeSide - wallFace, 1.9f, .3f}, -90), {1.2f, 1.4f}, palette::teal, "$");

    const Site corner = room.At({4.9f, 0, 4.5f}, -90);
    props::Table(corner, {1.3f, .7f}, palette::plank, .42f);
    props::IndoorBox(corner, {-.4f, .42f, -.15f}, {-.15f, .44f, .17f}, palette::navy);
    props::Mug(corner.At({.3f, .42f, 0}));
}

/// The board the player turns to open the office for buyers.
void OpenForBusiness(const Site& site) {
    const Node& board = office::OpenSign(site);
    // A little larger than the board's solid, so that a look at the board always finds what turns it.
    auto& sign = props::Usable(site, "open board", {-.52f, 1.13f, -.12f}, {.52f, 1.67f, .12f}).Add<OfficeOpenerSign>();
    sign.openFace = board.At("open");
    sign.closedFace = board.At("closed");
}

/// Where walking people can get to from inside, asked of a figure that stands there.
void Reachability(const Site& site) {
    Node& stand = site.Point("reach check", {1.5f, .03f, 2});
    auto& agent = stand.Add<NavAgent>();
    stand.Add<OfficeNavmeshControl>().navMeshAgent = agent;
}

void OfficeBuilding(const Site& site) {
    // The building's parts are set down here by the scene, from the default office or a saved layout.
    site.Part("office parts");
    // Short of the walls, floor and roof, which would otherwise take the room's light on their outsides too.
    props::RoomLighting(site, {wallFace - officeSide, .1f, officeBack + wallFace},
                        {officeSide - wallFace, office::storeyHeight - .1f, officeFront - wallFace});
    Workplace(site);
    Lounge(site);
    // The desk, the sofas, the rugs, the lamps and the plants are the player's to choose.
    FurnishOffice(Site(site.Point("office furnishing")));
    OfficeTrash(site);
    FixedPart(site, "office trash bin", {1.3f, .03f, 6.95f}, 180);
    site.Point("employee spot", {1.5f, .03f, .5f});
    site.Point("customer call", {.4f, .03f, officeFront - 1.6f});
    Reachability(site);

    const Vec3 sign(0, office::storeyHeight + office::fasciaHeight / 2 + .05f, officeFront + office::fasciaReach);
    FixedPart(site, "OfficeSign", sign);
    OpenForBusiness(site.At({-1.9f, 0, officeFront + 1.1f}));

    const Vec3 middle(0, 0, (officeFront + officeBack) / 2);
    const Vec2 half(officeSide, officeFront - middle.z);
    site.Ground({-officeSide - 2, officeBack - 1.5f}, {officeSide + 2, officeFront + 3}, Footing::Paving,
                palette::paving);
    for (const float side : {-1.f, 1.f}) {
        site.Shade(middle + Vec3(side * half.x, 0, 0), {0, half.y}, 1.3f, .18f);
        site.Shade(middle + Vec3(0, 0, side * half.y), {half.x, 0}, 1.3f, .18f);
    }
    site.LightPool(middle + axis::forward, half, 5);
    for (const float x : {-6.f, -4.4f, 4.4f, 6.f}) props::Planter(site.At({x, 0, officeFront + 2.4f}));
    props::Bench(site.At({-officeSide - .8f, 0, 3}, -90));
    props::WheelieBin(site.At({-officeSide - .8f, 0, -.5f}, -90));
    props::SandwichBoard(site.At({2.2f, 0, officeFront + 1.8f}, -20), {"CASH", "FOR", "CARS"});
}

/// A roof on posts over three bays, open towards +z.
void Carport(const Site& site) {
    constexpr Vec2 size{9.4f, 5.6f};
    constexpr float height = 3.2f;
    props::FlatRoof(site.At({0, height, 0}), size, palette::teal, .6f, .3f);
    for (const float x : {-size.x / 2, size.x / 2})
        for (const float z : {-size.y / 2, size.y / 2 - .6f}) props::Pole(site.At({x, 0, z}), height);
    site.FlatDetail().Ink(palette::neon, Surface::Lamp).Text("GARAGE", {0, height + .3f, size.y / 2 + .33f}, .38f);
    props::BoardFence(site, -size / 2.f, {size.x / 2, -size.y / 2}, 2.4f, palette::cream);
    site.LightPool({}, size / 3.f, 3);

    // An owned car parked under the roof is in the garage, where it can be put on sale.
    Node& area = site.Point("garage volume").SetLayer(layer::ignoreRays);
    area.Add<Collider>(BoxShape{{size.x, height, size.y}}, axis::up * (height / 2)).SetTrigger(true);
    area.Add<OfficeArea>();
}

/// From the pavement, between the bays and across the aisle to the office's door.
void Footpath(const Site& lot) {
    const Site path = lot.At({plan::dealership.FromTown({}).x, 0, 0});
    path.Ground({-1.3f, -8}, {1.3f, -2.2f}, Footing::Paving, palette::paving);
    Spread(-14.3f, -8.2f, 1, [&](float z) { path.Line({-1.2f, z}, {1.2f, z}, palette::marking, .5f); });
}

void TreeIsland(const Site& site) {
    site.Ground({-1.2f, -2.6f}, {1.2f, 2.6f}, Footing::Paving, palette::kerb);
    site.Ground({-1, -2.4f}, {1, 2.4f}, Footing::Grass, palette::grass);
    props::Tree(site, props::TreeKind::Cherry, .85f);
    for (const float z : {-1.6f, 1.6f}) props::FloweringBush(site.At({0, 0, z}), .6f);
}

void Lot(const Site& site) {
    site.Ground({-29, -30}, {29, -2.2f}, Footing::Asphalt, palette::tarmac);
    props::Wear(site, {-29, -15}, {29, -2.2f}, palette::tarmac);
    props::Wear(site, {7, -30}, {29, -13}, palette::tarmac);
    props::Wear(site, {-29, -30}, {-13, -13}, palette::tarmac);
    for (const auto& [x, width] : plan::dealership.driveways) {
        if (width == 0) continue;
        site.Ground({x - width / 2, -2.2f}, {x + width / 2, 0}, Footing::Asphalt, palette::tarmac);
        props::GroundArrow(site.At({x - 2, 0, -5}));
        props::GroundArrow(site.At({x + 2, 0, -5}, 180));
    }
    site.Ground({-15.5f, -2.2f}, {5.5f, 0}, Footing::Paving, palette::paving);
    props::ParkingBays(site.At({-9.4f, 0, -5.1f}), 3, "lot bay");
    props::ParkingBays(site.At({1.9f, 0, -5.1f}), 2, "lot bay", 3);
    props::ParkingBays(site.At({25.8f, 0, -11}, -90), 4, "lot bay", 5);
    props::ParkingBays(site.At({-25.8f, 0, -22}, 90), 3, "lot bay", 9);
    Carport(site.At({-25.8f, 0, -22}, 90));
    Footpath(site);
    for (const Vec2& island : {Vec2(16.5f, -11), Vec2(16.5f, -23)}) TreeIsland(site.At(OnGround(island)));
    site.LightPool({0, 0, -13}, {22, 7}, 8, palette::lampLight.Shaded(.25f));
    site.Point("garage area", {0, 0, -16});
    site.Point("Player Respawn Pos", {10, .1f, -12});
    Numbered(site, "customer spawn", {{-29, 1.5f}, {29, 1.5f}, {31.5f, -24}});
    site.Point("customer exit", {-33, 0, 1.5f});
}

/// What catches the eye from High Street.
void Frontage(const Site& site) {
    const Site sign = site.At({-26.6f, 0, -1.6f}, 25);
    props::PoleSign(sign, {{"USED", "CARS"}, {4.2f, 3}, palette::red}, 4.8f);
    for (const float yaw : {0.f, 180.f})
        props::SignBoard(sign.At({0, 4.1f, 0}, yaw).At({0, 0, .08f}),
                         {{"BUY - SELL"}, {3.6f, .8f}, palette::yellow, palette::navy});
    props::FloweringBush(sign);

    constexpr float lineHeight = 6.2f;
    const Vec3 masts[] = {{-15, lineHeight, -1.2f}, {5, lineHeight, -1.2f}, {28.5f, lineHeight, -3.5f}};
    for (const Vec3& mast : masts) props::Pole(site.At({mast.x, 0, mast.z}), lineHeight + .1f);
    props::Bunting(site, masts[0], masts[1]);
    props::Bunting(site, masts[1], masts[2]);
    props::Bunting(site, masts[0], {-11, 4.9f, -17});
    props::Bunting(site, masts[1], {5, 4.9f, -17});
    site.LightPool({-5, 0, -5}, {9, 2}, 5, palette::lampLight.Shaded(.45f));

    props::FeatherFlag(site.At({-14.3f, 0, -.6f}), palette::red, "SALE");
    props::FeatherFlag(site.At({3.6f, 0, -.6f}), palette::teal, "DEAL");
    props::FeatherFlag(site.At({15.2f, 0, -1}), palette::red, "SALE");
    for (const float x : {-12.4f, -9.4f, -6.4f, .4f}) props::Planter(site.At({x, 0, -1.6f}));
    props::FlowerBed(site.At({26, 0, -1.1f}), {5, 1.5f});
    props::Floodlight(site.At({-28.6f, 0, -12}, 90));
    props::Floodlight(site.At({28.6f, 0, -20}, -90));
    props::Hedge(site, {-29.5f, -3}, {-29.5f, -30});
    props::Hedge(site, {29.5f, -4}, {29.5f, -21});
}

/// The first bays of the yard are the office's tow slots. A bought one has its sign and an arrow in; one not bought
/// yet is coned off. Each look is drawn apart from the rest, to be shown and hidden.
void TowSlotLooks(const Site& yard) {
    constexpr int towSlots = 3;
    constexpr float back = -props::baySize.y / 2;
    for (int slot = 0; slot < towSlots; ++slot) {
        Node& bay = yard.GetNode().At(fmt::format("tow slot {}", slot));
        const Site open(bay.AddChild(fmt::format("tow slot open {}", slot)));
        const std::string name = fmt::format("SLOT {}", slot + 1);
        props::PoleSign(open.At({0, 0, back - .3f}), {{"TOW", name}, {1.9f, 1.1f}, palette::yellow, palette::navy},
                        1.3f);
        props::GroundArrow(open.At({0, 0, 1.4f}, 180), palette::yellow);
        open.LightPool({}, {1.2f, 2.4f}, 1.5f, palette::lampLight.Shaded(.5f));

        const Site closed(bay.AddChild(fmt::format("tow slot closed {}", slot)));
        for (const float x : {-1.f, 0.f, 1.f}) props::TrafficCone(closed.At({x, 0, 2.2f}));
        props::SandwichBoard(closed.At({0, 0, .6f}), {"TOW", "SLOT", "FOR SALE"});
    }
}

void TowYard(const Site& site) {
    constexpr int slots = 6;
    site.Ground({-10, -15}, {10, 0}, Footing::Asphalt, palette::concrete);
    props::Wear(site, {-10, -15}, {10, 0}, palette::concrete);
    props::ParkingBays(site.At({0, 0, -11.4f}), slots, "tow slot", 0, palette::yellow);
    int number = 0;
    Spread(slots * props::baySize.x / 2, -slots * props::baySize.x / 2, props::baySize.x,
           [&](float x) { props::GroundText(site.At({x, 0, -7.8f}), std::to_string(++number), .9f, palette::yellow); });
    TowSlotLooks(site);
    site.Point("tow truck spot", {0, 0, -3}, -90);
    props::WireFence(site, {10, 6}, {10, -15});
    props::WireFence(site, {10, -15}, {-10, -15});
    props::PoleSign(site.At({0, 0, -14.7f}), {{"TOW YARD"}, {5, 1.1f}, palette::yellow, palette::navy}, 2.6f);
    props::Floodlight(site.At({9.5f, 0, -6}, -90));
    props::TyreStack(site.At({9.2f, 0, 2}), 4);
    props::TyreStack(site.At({9.1f, 0, 3}), 2);
    props::Dumpster(site.At({8.9f, 0, 5.4f}, -90));
    for (const float z : {-1.f, -3.f, -5.f}) props::TrafficCone(site.At({-9.6f, 0, z}));
    for (const float x : {-4.4f, 1.6f}) props::OilStain(site.At({x, 0, -11}));
}

/// Kept free for the office to grow into: what stands on the land the office may still buy is the building plots'.
void SpareLand(const Site& site) {
    site.Point("spare land", {-10, 0, -37});
    props::Weeds(site, {-28, -44}, {-22.6f, -31}, 10);
    props::RailFence(site, {-29.5f, -30}, {-29.5f, -45.5f});
    props::RailFence(site, {-29.5f, -45.5f}, {9, -45.5f});
    props::AnyTree(site.At({-27, 0, -44}), 1.5f);
}

}  // namespace

/// Buyers come from the pavement, call in at the office, go on to their car and leave along High Street.
void Buyers(const Site& site) {
    const Node& root = site.GetNode();
    auto& buyers = site.Point("buyers").Add<CustomerManager>();
    for (int number = 0; Node* spawn = root.Find(fmt::format("customer spawn {}", number)); ++number)
        buyers.customerSP.emplace_back(spawn);
    buyers.exitPoint = root.At("customer exit");
    buyers.officePoint = root.At("customer call");
    buyers.customerTemplate = AddBuyer;
}

void BuildDealership(const Site& site) {
    Lot(site);
    OfficeBuilding(site.Part("office", plan::dealership.FromTown({})));
    Buyers(site);
    Frontage(site);
    TowYard(site.Part("tow yard", {19, 0, -30}));
    SpareLand(site);
    BuildingPlots(site.At(plan::dealership.FromTown({})));
}

}  // namespace forecourt
