#include "content/scenes/Bar.h"

#include <fmt/core.h>

#include "content/models/Site.h"
#include "content/models/people/Person.h"
#include "content/models/props/Furniture.h"
#include "content/screens/BarScreens.h"
#include "content/sounds/Drinking.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Element.h"
#include "engine/physics/Collider.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "game/bar/BarBarman.h"
#include "game/bar/BeerHand.h"
#include "game/bar/DrunkManager.h"
#include "game/bar/DrunkMode.h"
#include "game/bar/FaintingManager.h"
#include "game/bar/RedBar.h"
#include "game/core/Layers.h"
#include "game/player/FreeLookCamera.h"
#include "game/player/PlayerInventory.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

/// The inside is drawn while the walker, or his car, is this near the middle of the taproom.
constexpr float insideShownWithin = 35;
/// From a guest's figure up to the eyes of someone sitting there.
constexpr float seatedEyes = 1.25f;
/// The wobble of a view held by a person, and that of a lens that holds still.
constexpr VirtualCamera::Noise handHeld{.amplitude = .35f, .frequency = .25f}, steady{};
constexpr float tableTop = .75f;

/// Several looks, so that the same faces do not come in every night.
const std::vector<std::string> guestLooks{"sailor",  "rocker", "student", "artist",   "teacher",
                                          "tourist", "farmer", "runner",  "gardener", "grandmother"};

std::vector<Ref<Node>> Numbered(const Node& town, const char* name) {
    std::vector<Ref<Node>> points;
    for (int number = 0; Node* point = town.Find(fmt::format("{} {}", name, number)); ++number)
        points.emplace_back(*point);
    return points;
}

void SeatGuest(Node& seat, const std::string& name) {
    const auto look = std::ranges::find(Looks(), name, &Look::name);
    if (look == Looks().end()) return;
    // Some talk to their neighbours, some only sit; which is seen, so it leaves the rules' numbers alone.
    const bool talks = static_cast<int>(std::abs(seat.Position().x) * 10) % 3 == 0;
    seat.AddChild(name, [&](Node& guest) {
        guest.SetLayer(layer::people);
        AddPerson(guest, *look, talks ? "sit talk" : "sit");
    });
}

/// A view from where the player's eyes would be, switched on while he is seated or lying there.
Node& AddView(Node& at, std::string name, Vec3 eyes, Vec3 turn, VirtualCamera::Noise noise) {
    Node& view = at.AddChild(std::move(name), eyes);
    view.SetLocalEuler(turn);
    auto& camera = view.Add<VirtualCamera>();
    camera.noise = noise;
    auto& drunk = view.Add<DrunkMode>();
    drunk.defAmplitude = noise.amplitude;
    drunk.defFrenquency = noise.frequency;
    view.SetActive(false);
    return view;
}

BarChair& AddChair(Node& point, Node& standUp) {
    point.SetLayer(layer::interaction);
    point.Add<Collider>(CylinderShape{.32f, 1.1f}, Vec3(0, .55f, 0)).SetTrigger(true);
    auto& chair = point.Add<BarChair>();
    chair.sitPoint = point.AddChild("guest");
    chair.loadGuest = SeatGuest;
    constexpr float lookingDown = 8;
    Node& view = AddView(point, "seat camera", {0, seatedEyes, .05f}, {lookingDown, 0, 0}, handHeld);
    // Seated, the mouse looks round the room: along the bar and over the shoulder, never right behind.
    auto& look = view.Add<FreeLookCamera>();
    look.velocity = {0, -lookingDown};
    look.xMinMax = {-120, 120};
    look.yMinMax = {-45, 35};
    chair.cam = view;
    chair.standUp = standUp;
    return chair;
}

/// A few ways a table may be left: a beer and its bottle, a round of beers, flowers and two bottles, a snack.
std::vector<Ref<Node>> TableProps(Node& table) {
    const std::vector<void (*)(const Site&)> ways{
        [](const Site& top) {
            props::Bottle(top.At({.15f, 0, .1f}));
            props::Mug(top.At({-.25f, 0, -.15f}), palette::yellow);
        },
        [](const Site& top) {
            for (const Vec3& at : {Vec3(-.2f, 0, .15f), Vec3(.05f, 0, -.2f), Vec3(.22f, 0, .12f)})
                props::Mug(top.At(at, at.x * 200), palette::yellow);
            props::Plate(top.At({-.05f, 0, .05f}));
        },
        [](const Site& top) {
            props::Vase(top.At({0, 0, 0}), palette::red);
            props::Bottle(top.At({.25f, 0, -.18f}), palette::red);
            props::Bottle(top.At({-.28f, 0, .16f}));
        },
        [](const Site& top) {
            props::FruitBowl(top.At({.1f, 0, 0}));
            props::Mug(top.At({-.26f, 0, .12f}), palette::yellow);
        },
    };
    std::vector<Ref<Node>> shown;
    for (std::size_t way = 0; way < ways.size(); ++way) {
        Node& prop = table.AddChild(fmt::format("table prop {}", way), {0, tableTop, 0});
        ways[way](Site(prop));
        prop.SetActive(false);
        shown.emplace_back(prop);
    }
    return shown;
}

void AddBarman(Node& town) {
    Node& barman = town.At("barman");
    barman.SetLayer(layer::interaction);
    barman.Add<Collider>(CylinderShape{.4f, 1.8f}, Vec3(0, .9f, 0)).SetTrigger(true);
    barman.Add<BarBarman>();
}

RedBar& AddGuestsAndTables(Node& town, UI_Manager& ui) {
    auto& bar = town.At("red bar").Add<RedBar>();
    bar.openDistance = insideShownWithin;
    bar.allBody = town.At("bar inside").At("scenery");
    bar.barPeoplePath = guestLooks;

    Element& standUp = Mount(ui.GetNode(), StandUpButton([&bar] {
                                 for (const Ref<BarChair>& chair : bar.chairs)
                                     if (chair && chair->onInteract) chair->UnInteract();
                             }));
    for (const char* seats : {"bar chair", "bar seat"})
        for (const Ref<Node>& point : Numbered(town, seats))
            bar.chairs.emplace_back(AddChair(*point, standUp.GetNode()));
    for (const Ref<Node>& point : Numbered(town, "bar table")) {
        auto& table = point->Add<BarTable>();
        table.randomObjs = TableProps(*point);
    }
    for (const Ref<Node>& point : Numbered(town, "bar table")) bar.tables.emplace_back(*point->Get<BarTable>());

    // Before the first night, a few regulars are in already, and the tables are laid as the last guests left them.
    constexpr std::pair<int, const char*> regulars[] = {{1, "sailor"}, {2, "artist"}, {4, "rocker"}, {7, "teacher"}};
    for (const auto& [chair, look] : regulars)
        if (chair < static_cast<int>(bar.chairs.size())) bar.chairs[chair]->SitAI(look);
    for (std::size_t table = 0; table < bar.tables.size(); ++table) {
        const auto& props = bar.tables[table]->randomObjs;
        SetActive(props[table % props.size()], true);
    }
    return bar;
}

/// The faint: where a drunk wakes, the sky he sees from there, and the darkening and the sway of every camera the
/// player looks through.
void AddDrunkenness(Node& root, Node& town, UI_Manager& ui) {
    Node& node = town.AddChild("drunkenness");
    auto& drunk = node.Add<DrunkManager>();
    Node& sights = ui.sights->GetNode();
    Mount(sights, DrunkVignette(drunk));
    drunk.vignette->GetNode().SetSiblingIndex(0);

    auto& fainting = node.Add<FaintingManager>();
    fainting.points = Numbered(town, "faint spot");
    Node& ground = node.AddChild("faint camera");
    AddView(ground, "sky", {0, .28f, 0}, {-62, 0, 14}, handHeld).SetActive(true);
    ground.SetActive(false);
    fainting.faintCam = ground;

    if (Node* eyes = root.Find("Eyes")) {
        auto& sway = eyes->Add<DrunkMode>();
        sway.defAmplitude = steady.amplitude;
        sway.defFrenquency = steady.frequency;
    }
    if (Node* cars = root.Find("Car Manager"))
        for (VirtualCamera* camera : cars->GetAllInChildren<VirtualCamera>()) camera->GetNode().Add<DrunkMode>();
}

}  // namespace

BeerHand& AddBeerHand(PlayerInventory& inventory, Node& item) {
    auto& beer = item.Add<BeerHand>();
    beer.inventory = inventory;
    beer.drinking = item.Add<AudioSource>(Sound{.clip = sounds::Gulping(), .loop = true});
    beer.burp = item.Add<AudioSource>(Sound{.clip = sounds::Burp()});
    return beer;
}

void AddRedBar(Node& root, Node& town, UI_Manager& ui) {
    AddBarman(town);
    AddGuestsAndTables(town, ui);
    if (BeerHand* beer = root.GetInChildren<BeerHand>()) Mount(ui.GetNode(), BeerControls(ui, *beer));
    AddDrunkenness(root, town, ui);
}

Node& AddGameView(Node& town, std::string_view point, float fieldOfView, UI_Manager& ui) {
    // Over the walker's eyes.
    constexpr int gamePriority = 20;
    Node& eye = town.At(point);
    auto& camera = eye.Add<VirtualCamera>();
    camera.priority = gamePriority;
    camera.fieldOfView = fieldOfView;
    eye.Add<ViewCover>().ui = ui;
    eye.SetActive(false);
    return eye;
}

}  // namespace forecourt
