/*
 * Fills a finished town with what moves, sounds and reacts, nearly all of it under one new node,
 * "life". Places come either from named nodes of the town or from a Spot, which turns a point of a
 * plot into one of the town. The managers are plain components on "life", and the helpers fill
 * their lists: bus stops and lit boards, meeting places opened by distance, nodes switched by day
 * and night. The town's named nodes must exist before this runs.
 */
#include "content/scenes/TownLife.h"

#include <fmt/core.h>

#include "content/models/Palette.h"
#include "content/models/people/HomelessMan.h"
#include "content/models/people/Townsperson.h"
#include "content/models/props/Breakables.h"
#include "content/places/TownPlan.h"
#include "content/scenes/CarsOnOffer.h"
#include "content/sounds/Ambience.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/TownCarSpawner.h"
#include "game/core/Layers.h"
#include "game/town/CityManager.h"
#include "game/town/CloseObjectAtNight.h"
#include "game/town/Culling.h"
#include "game/town/FastTravelObj.h"
#include "game/town/PlayerPosSetter.h"
#include "game/town/RandomPeople.h"
#include "game/town/TravelManager.h"
#include "game/town/WaypointManager.h"

namespace forecourt {

namespace {

/// A point of a plot, in that plot's frame.
struct Spot {
    // Held by reference, so a Spot must not outlive its plot; those used here belong to the plan.
    const plan::Plot& plot;
    Vec3 position;
    float yaw = 0;

    /// `parent` stands where the town does.
    Node& AddTo(Node& parent, std::string name) const {
        // The yaws add up: on a plot turned by 90, a spot with yaw 20 faces 110.
        return parent.AddChild(std::move(name), plot.ToTown(position), plot.yaw + yaw);
    }
};

/// The line's stops, with this one marked.
SharedMesh RouteBoard(int here) {
    // Each layer stands a little further out, at .03, .035, .038 and .041, so that no two faces
    // share a depth and flicker. Slot 1 holds the cream panel alone; AddBusLine passes that same 1
    // to the night lights.
    MeshBuilder pen;
    pen.Ink(palette::navy).Box({-.62f, -.5f, 0}, {.62f, .5f, .03f});
    pen.Slot(1).Ink(palette::cream).Wall({-.58f, -.46f}, {.58f, .46f}, .035f).Slot(0);
    pen.Ink(palette::yellow).Wall({.455f, -.35f}, {.485f, .35f}, .038f);
    for (int id = 0; const plan::BusStop& stop : plan::busStops) {
        // Six stops fill the line: id 0 sits at .35 and id 5 at -.35. A seventh would fall at
        // -.49, below the cream panel's edge at -.46.
        const float y = .35f - .14f * static_cast<float>(id);
        // The id moves on only after y has been worked out from it, so the row and the red mark
        // belong to the same stop.
        pen.Ink(id++ == here ? palette::red : palette::navy).Wall({.44f, y - .03f}, {.5f, y + .03f}, .041f);
        pen.Text(stop.name, {.38f - MeshBuilder::TextWidth(stop.name, .065f) / 2, y, .041f}, .065f);
    }
    return pen.Build();
}

void AddBusLine(const Node& town, TravelManager& line, NightLightManager& lights) {
    // One id serves as the index into plan::busStops, the number in the node's name, the stop's
    // own id, its index among the points added here and the mark on its board. They must stay in
    // step.
    for (int id = 0; id < std::ssize(plan::busStops); ++id) {
        Node& place = town.At(fmt::format("bus stop {}", id));
        Node& shelter = place.AddChild(fmt::format("bus shelter {}", id)).SetLayer(layer::interaction);
        // The back wall is for those who stand under the roof, and cannot see the box round it all.
        shelter.Add<Collider>(BoxShape{{3.6f, 2.4f, .7f}}, Vec3(0, 1.2f, -1.1f)).SetTrigger(true);
        // Encloses the back wall's box: y runs from 0 to 3.1 and z from -1.5 to .2, against 0 to
        // 2.4 and -1.45 to -.75.
        shelter.Add<Collider>(BoxShape{{4.4f, 3.1f, 1.7f}}, Vec3(.3f, 1.55f, -.65f)).SetTrigger(true);
        auto& stop = shelter.Add<FastTravelObj>();
        stop.id = id;
        stop.travelPoint = place.At("arrival");
        line.points.emplace_back(stop);

        auto& board = shelter.AddChild("route board", {.85f, 1.6f, -1.26f}).Add<MeshRenderer>(RouteBoard(id));
        board.castsShadow = false;
        lights.materials.push_back({board, 1, .6f, palette::bulb});
    }
}

void AddPassersBy(Node& crowd, OpenerByDistance& opener) {
    constexpr float seenFrom = 90;
    const Spot groups[] = {{plan::square, {-5, 0, -11.5f}, 20},  {plan::square, {9.5f, 0, -22}, 70},
                           {plan::square, {20.5f, 0, -10}, 140}, {plan::square, {-20, 0, -32}, 0},
                           {plan::gardens, {6.5f, 0, -23}, 30},  {plan::gardens, {-9.5f, 0, -19}, 100},
                           {plan::gardens, {8, 0, -46}, 200}};
    const Spot loners[] = {{plan::square, {4.2f, 0, -1}, 150},
                           {plan::square, {-25.4f, 0, -29}, -90},
                           {plan::carMarket, {-17.2f, 0, .4f}, 20},
                           {plan::fuelStation, {-2.9f, 0, .4f}, -15},
                           {plan::bar, {-19, 0, .4f}, 10}};
    const auto place = [&](const Spot& spot) -> Node& {
        // Registers the new node with the opener and hands back the node itself, not the list's
        // entry, so the reference stays good when the list grows. The people are then built under
        // it and are switched along with it.
        return *opener.items.emplace_back(spot.AddTo(crowd, "meeting place"), seenFrom).obj;
    };
    for (const Spot& spot : groups) AddChattingGroup(place(spot));
    for (const Spot& spot : loners) AddTownsperson(place(spot), "passer-by");
}

void PlaceHomelessMan(Node& life) {
    const Spot haunts[] = {
        {plan::container, {2.6f, 0, -1.2f}}, {plan::square, {26.6f, 0, -6}, -90}, {plan::gardens, {-2.6f, 0, -5}, 90}};
    std::vector<Ref<Node>> places;
    for (const Spot& spot : haunts) places.emplace_back(spot.AddTo(life, "haunt"));
    AddHomelessMan(life, places);
}

void AddBreakables(Node& life) {
    const Spot crates[] = {{plan::container, {-8.2f, 0, -8.6f}, 10},
                           {plan::container, {-7.2f, 0, -8.9f}, -15},
                           {plan::square, {26.8f, 0, -1.2f}, -80},
                           {plan::square, {26.8f, 0, -2.2f}, -100}};
    for (const Spot& spot : crates) props::FlimsyCrate(spot.AddTo(life, "delivery"));
    props::CanPyramid(Spot{plan::container, {-5.6f, 0, -8.4f}, 15}.AddTo(life, "oil cans"));
}

Node& AddAmbience(Node& life, std::string name, AudioClipPtr loop) {
    Node& node = life.AddChild(std::move(name));
    // Playing on enable lets the day and night switch start the loop just by turning this node on.
    node.Add<AudioSource>(Sound{.clip = std::move(loop), .volume = .5f, .loop = true, .playOnEnable = true});
    return node;
}

/// Catches whoever falls, however far from the town.
void AddSafetyNet(Node& life, Node& respawnPoint) {
    constexpr Vec3 size{4000, 100, 4000};
    constexpr float depth = 15;
    // The centre lies at -65, so the net reaches from -15 down to -115. That thickness keeps a
    // fast faller from passing through it between two physics steps.
    Node& net = life.AddChild("safety net", axis::down * (depth + size.y / 2)).SetLayer(layer::ignoreRays);
    net.Add<Collider>(BoxShape{size}).SetTrigger(true);
    net.Add<PlayerPosSetter>().newPos = respawnPoint;
}

}  // namespace

void AddTownLife(Node& town, Camera& camera) {
    town.AddChild("life", [&](Node& life) {
        life.Add<DistanceCullingManager>().mainCamera = camera;
        life.Add<WaypointManager>().offset = axis::up * 2.f;
        AddBusLine(town, life.Add<TravelManager>(), life.Add<NightLightManager>());

        auto& city = life.Add<CityManager>();
        city.containerLights = town.At("container lights");
        city.containerPoleLights = town.At("container pole lights");
        city.townCarSpawner = AddCarsOnOffer(town, life);

        Node& crowd = life.AddChild("passers-by");
        auto& opener = crowd.Add<OpenerByDistance>();
        // Distances to the meeting places are taken from the camera's node, which stands in for
        // the player here.
        opener.player = camera.GetNode();
        AddPassersBy(crowd, opener);

        auto& dayAndNight = life.Add<CloseObjectAtNight>();
        dayAndNight.openDay = {crowd, AddAmbience(life, "birds", sounds::Birds())};
        dayAndNight.openNight = {AddAmbience(life, "crickets", sounds::Crickets()), town.At("bar night lights")};
        // The front entry is the crickets, by the order of the list above. Their node was made
        // active, so it is turned off here to keep them quiet until night; reordering the list
        // would turn off the bar's lights instead.
        dayAndNight.openNight.front()->SetActive(false);

        PlaceHomelessMan(life);
        AddBreakables(life);
        AddSafetyNet(life, town.At("Player Respawn Pos"));
    });
}

}  // namespace forecourt
