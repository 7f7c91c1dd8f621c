#include "content/scenes/Auction.h"

#include <fmt/format.h>

#include "content/models/people/Person.h"
#include "content/models/people/Townsperson.h"
#include "content/screens/AuctionScreen.h"
#include "content/screens/Theme.h"
#include "content/sounds/Auction.h"
#include "content/sounds/Music.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "game/cars/AuctionEnterTrigger.h"
#include "game/cars/AuctionRoom.h"
#include "game/cars/AuctionTicketSaler.h"
#include "game/cars/CarAuctionManager.h"
#include "game/cars/CarAuctionPanel.h"
#include "game/core/EventManager.h"
#include "game/core/Layers.h"
#include "game/town/RandomPeople.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

constexpr int roomCount = 4;
/// Over the walker's view and the HUD's.
constexpr int hallCameraPriority = 20;

/// Where the sold cars wait to be collected, from the hall's car exit: two by two along the lane.
constexpr Vec3 collectionBays[roomCount] = {{2.5f, 0, 5}, {-2.5f, 0, 5}, {2.5f, 0, -1.5f}, {-2.5f, 0, -1.5f}};

/// The board over a room's curtain: the lamp, the last bid and who made it.
void AddBoard(Node& board, AuctionRoom& room) {
    auto& canvas = board.Add<Canvas>(Vec2(560, 120), 2.8f);
    canvas.takesInput = false;
    Mount(board, Row({Stack().Size(40).Rounded(20).Background(theme::good).Hidden().Bind(room.auctionState),
                      Column({Text({}, {.size = 60, .weight = FontWeight::Bold, .color = theme::money})
                                  .OneLine(30)
                                  .Bind(room.lastBidText),
                              Text({}, {.size = 40, .color = theme::text}).OneLine(24).Bind(room.lastPlayerText)})
                          .Width(0)
                          .Grow()})
                     .At(anchor::whole)
                     .Padding({4, 28})
                     .Gap(18)
                     .AlignChildren(Align::Centre));
}

/// Gold glitter over the stage while a rare car is out.
void AddRareEffect(Node& show, AuctionRoom& room) {
    Node& glitter = show.AddChild("rare glitter", {0, .1f, 0});
    glitter.SetLocalEuler({-90, 0, 0});
    ParticleStyle style{.rate = 45,
                        .lifetime = 1.6f,
                        .speed = 1.2f,
                        .spread = 35,
                        .area = {3.6f, 5, .1f},
                        .gravity = -.2f,
                        .drag = .6f,
                        .startSize = .07f,
                        .endSize = .02f,
                        .startColor = Rgb(0xFFD45A),
                        .endColor = Rgb(0xFFF6E0, 0),
                        .softness = .3f,
                        .glows = true};
    glitter.Add<ParticleEmitter>(style).playOnEnable = true;
    glitter.SetActive(false);
    room.rareEffects = glitter;
}

void AddRooms(Node& hall, CarAuctionManager& manager) {
    Node& exit = hall.At("auction car exit");
    for (int number = 0; number < roomCount; ++number) {
        Node& node = hall.At(fmt::format("auction room {}", number));
        auto& room = node.Add<AuctionRoom>();
        room.carSpawnPoint = node.At("car spawn");
        room.carShowPoint = node.At("car show");
        room.carExitPoint = exit.AddChild(fmt::format("collect lot {}", number + 1), collectionBays[number]);
        room.door = node.At("door");
        AddBoard(node.At("board"), room);
        AddRareEffect(*room.carShowPoint, room);
        manager.rooms.emplace_back(room);
    }
}

/// A figure on every seat, and groups standing along the walls and at the back, all hidden until they come in. Most
/// bidders come in company, and a party takes its seats together, so that the hall is busy by the sale's hour though
/// only one single bidder and one party come in at a time.
void AddCrowd(Node& hall, CarAuctionManager& manager) {
    // Seats counted from the aisle, in each half of a row: singles on the aisle and in the middle, a couple and a
    // party of three between them.
    constexpr int seatsInHalfRow = 7;
    constexpr int partyOf[seatsInHalfRow] = {0, 1, 1, 0, 2, 2, 2};
    Node& seats = *hall.At("auction seat 0").Parent();
    Node* party = nullptr;
    for (int seat = 0; Node* place = hall.Find(fmt::format("auction seat {}", seat)); ++seat) {
        const int kind = partyOf[seat % seatsInHalfRow];
        if (kind == 0) {
            manager.peoples.emplace_back(AddSeatedTownsperson(*place, "bidder", {}).GetNode());
            continue;
        }
        if (seat % seatsInHalfRow == 0 || partyOf[seat % seatsInHalfRow - 1] != kind) {
            party = &seats.AddChild(fmt::format("seated party {}", manager.groups.size()));
            manager.groups.emplace_back(*party);
        }
        AddSeatedTownsperson(*party, "bidder", {place->LocalPosition(), place->LocalRotation()});
    }
    const std::pair<Vec3, float> standing[] = {{{-10.5f, 0, -5}, 90},  {{10.5f, 0, -7}, -90}, {{-10.8f, 0, -10.5f}, 60},
                                               {{10.6f, 0, -11}, -60}, {{-7, 0, -1.6f}, 170}, {{7.5f, 0, -1.8f}, 190}};
    Node& floor = seats.AddChild("standing crowd");
    for (int id = 0; const auto& [position, yaw] : standing) {
        Node& group = floor.AddChild(fmt::format("standing group {}", id++), position, yaw);
        AddChattingGroup(group);
        manager.groups.emplace_back(group);
    }
}

void AddPlayerFigure(Node& hall, CarAuctionManager& manager) {
    Node& seat = hall.At("auction seat 0");
    Node& figure = seat.Parent()->AddChild("player in the hall").SetLayer(layer::people);
    AddPerson(figure, Townsfolk::Businessman, "sit");
    manager.playerModel = figure;
}

void AddTicketSeller(Node& hall, CarAuctionManager& manager) {
    // She is seen over the counter, from the waist up.
    constexpr float radius = .35f, height = .9f, counter = 1.05f;
    Node& seller = hall.At("ticket seller");
    seller.SetLayer(layer::interaction);
    seller.Add<Collider>(CapsuleShape{radius, height}, axis::up * (counter + height / 2)).SetTrigger(true);
    AddPerson(seller, Townsfolk::Grandmother);
    seller.Add<AuctionTicketSaler>().carAuctionManager = manager;
    manager.ticketSaler = seller;

    // The price hangs in the booth's window, beside her.
    Node& tag = seller.Parent()->AddChild("ticket price");
    tag.SetLocalPose(
        {seller.LocalPosition() + seller.LocalRotation() * Vec3(-.8f, 1.85f, .78f), seller.LocalRotation()});
    auto& canvas = tag.Add<Canvas>(Vec2(240, 96), .8f);
    canvas.takesInput = false;
    Mount(tag,
          Column({Text("ui_auction_title", {.size = 26, .color = theme::text, .align = TextAlign::Centre}),
                  Text({}, {.size = 40, .weight = FontWeight::Bold, .color = theme::money, .align = TextAlign::Centre})
                      .Bind(manager.ticketPriceText)})
              .At(anchor::whole)
              .Background(theme::panel)
              .Rounded(16)
              .Justify(Align::Centre));
}

/// The aisle seat of the back row, which the player takes to join the bidders.
void AddEntrance(Node& hall, CarAuctionManager& manager) {
    Node& seat = hall.At("auction seat 0");
    Node& entry = seat.Parent()->AddChild("auction seat", seat.LocalPosition()).SetLayer(layer::interaction);
    entry.Add<Collider>(BoxShape{{.8f, 1.1f, .8f}}, Vec3(0, .55f, 0)).SetTrigger(true);
    entry.Add<AuctionEnterTrigger>().carAuctionManager = manager;
}

void AddHallCamera(Node& hall, CarAuctionManager& manager) {
    constexpr float fieldOfView = 48;
    Node& eye = hall.At("auction camera");
    auto& camera = eye.Add<VirtualCamera>();
    camera.priority = hallCameraPriority;
    camera.fieldOfView = fieldOfView;
    eye.SetActive(false);
    manager.auctionMainCam = eye;
}

void AddSounds(Node& hall, CarAuctionManager& manager) {
    Node& stage = hall.At("auctioneer");
    Node& seats = hall.At("auction camera");
    const auto source = [](Node& at, AudioClipPtr clip, bool loop, const char* group) -> AudioSource& {
        return at.Add<AudioSource>(Sound{.clip = std::move(clip),
                                         .loop = loop,
                                         .spatialBlend = .8f,
                                         .minDistance = 10,
                                         .maxDistance = 30,
                                         .group = group});
    };
    manager.speakPeoplesSource = source(seats, sounds::CrowdMurmur(), true, audioGroup::effects);
    manager.jazzMusicSource = source(stage, sounds::HallMusic(), true, audioGroup::music);
    manager.startBidSource = source(stage, sounds::LotBell(), false, audioGroup::effects);
    manager.endBidSource = source(stage, sounds::GavelKnock(), false, audioGroup::effects);
    manager.bidSound = source(seats, sounds::PaddleBid(), false, audioGroup::effects);
    manager.aiBidSound = source(seats, sounds::FloorBid(), false, audioGroup::effects);
}

}  // namespace

void AddAuction(Node& town, UI_Manager& ui) {
    Node* hall = town.Find("auction hall");
    if (!hall) return;
    auto& manager = hall->Add<CarAuctionManager>();
    manager.startColor = theme::good;
    manager.endColor = theme::bad;
    AddRooms(*hall, manager);
    {
        // The crowd is only seen: the seeds of its looks leave the rules' draws as they were.
        const RandomStream rules = Random();
        AddCrowd(*hall, manager);
        AddPlayerFigure(*hall, manager);
        AddTicketSeller(*hall, manager);
        Random() = rules;
    }
    AddEntrance(*hall, manager);
    AddHallCamera(*hall, manager);
    AddSounds(*hall, manager);

    auto& panel = MountRuled(ui.GetNode(), AuctionScreen);
    ui.Serve(EventManager::UIEvents().OpenAuctionPanel, UI_Manager::State::Auction, panel);
}

}  // namespace forecourt
