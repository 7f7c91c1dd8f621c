/*
 * Builds the bar's dancing show: a seat trigger to start from, a dancer with one pose per level, a
 * cover in front of her, a camera and a timing game. AddBackRoom finds the dance floor, hangs the
 * parts on it and hands them to one BarBackRoom, which holds all the references. Cover describes
 * the cover's motion as two states switched by the "Close" flag. The camera, the overlay and the
 * game start switched off, and the cover starts shut.
 */
#include <fmt/format.h>

#include "content/models/people/Person.h"
#include "content/scenes/Bar.h"
#include "content/screens/BarGamesScreens.h"
#include "content/screens/Hud.h"
#include "content/screens/Theme.h"
#include "content/sounds/Cards.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Element.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/bar/BarBackRoom.h"
#include "game/bar/MiniGame1.h"
#include "game/core/Layers.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

constexpr float backRoomFieldOfView = 58;
/// The cover hangs across the room in front of the stage, and rolls up under the ceiling.
constexpr float coverAhead = 1.45f, coverWidth = 7.6f, coverHeight = 3.1f, coverRise = 2.9f, coverSeconds = 1.1f;

/// Where she dances at each level, from the middle of the dance floor, facing the room.
constexpr std::pair<Vec3, float> poses[] = {
    {{0, 0, .1f}, 0}, {{-.9f, 0, 0}, 25}, {{.9f, 0, -.1f}, -25}, {{0, 0, .45f}, 0}, {{0, 0, .75f}, 0}};

// The open state is a single key at second 0 that lifts the cover by 2.9, so the movement comes
// from the 1.1 second blend of the transitions. The controller is built once and shared by every
// caller.
const AnimatorController& Cover() {
    static const AnimatorController cover{
        .joints = {"cover"},
        .states = {{"shut"},
                   {"open", Clip::Once({{"cover", {{.seconds = 0, .shift = {0, coverRise, 0}}}}}),
                    [](Animator& animator) {
                        // The sound is looked up on the animator's own node, so the AudioSource
                        // must sit on the rig, not on the moving cover.
                        if (auto* rolling = animator.GetNode().Get<AudioSource>()) rolling->Play();
                    }}},
        .transitions = {{"shut", "open", {when::Off("Close")}, coverSeconds},
                        {"open", "shut", {when::On("Close")}, coverSeconds}}};
    return cover;
}

/// A heavy stage screen, plum with a gold hem, which the animator raises.
Animator& AddCover(Node& floor) {
    Node& rig = floor.AddChild("screen cover", {0, 0, coverAhead});
    // The name must match the joint in Cover(). Only this child moves; the pelmet hangs from the
    // rig and stays put. Raised by 2.9, the lower edge goes from .02 to 2.92, just under the
    // pelmet's 3.0.
    Node& cover = rig.AddChild("cover");
    MeshBuilder pen;
    pen.Ink(Rgb(0x5a2c5e), Surface::Indoor).Box({-coverWidth / 2, .02f, -.04f}, {coverWidth / 2, coverHeight, .04f});
    // Thirteen strips, from x = -3.5 to 3.7 in steps of .6. Their faces end at .06, behind the
    // hem's .07, so the hem covers their feet.
    for (float x = -coverWidth / 2 + .3f; x < coverWidth / 2; x += .6f)
        pen.Ink(Rgb(0x6a3670), Surface::Indoor).Box({x - .05f, .05f, .04f}, {x + .05f, coverHeight, .06f});
    pen.Ink(Rgb(0xF4BB3C), Surface::Indoor)
        .Box({-coverWidth / 2, .02f, .04f}, {coverWidth / 2, .16f, .07f})
        .Text("SHOWTIME", {0, 1.7f, .07f}, .32f);
    cover.Add<MeshRenderer>(pen.Build());
    MeshBuilder pelmet;
    pelmet.Ink(Rgb(0x3a2a2a), Surface::Indoor)
        .Box({-coverWidth / 2, coverHeight - .1f, -.12f}, {coverWidth / 2, coverHeight + .5f, .12f});
    rig.AddChild("pelmet").Add<MeshRenderer>(pelmet.Build());
    rig.Add<AudioSource>(Sound{.clip = sounds::CoverRoll(), .spatialBlend = .8f, .minDistance = 3, .maxDistance = 15});
    auto& animator = rig.Add<Animator>(Cover());
    // A flag that is off opens the cover, so it is set at once to keep the show shut at the start.
    animator.SetBool("Close", true);
    return animator;
}

void AddDancer(Node& floor, BarBackRoom& room) {
    // Poses are added in level order, so a level is also the index into dancePos.
    for (int level = 0; const auto& [place, yaw] : poses)
        room.dancePos.emplace_back(floor.AddChild(fmt::format("dance pose {}", level++), place, yaw));
    Node& dancer = floor.AddChild("dancer", poses[0].first, poses[0].second).SetLayer(layer::people);
    room.womanAnim = AddPerson(dancer, Townsfolk::Artist, "dance 0").animator;
}

}  // namespace

void AddBackRoom(Node& town, UI_Manager& ui) {
    Node* floor = town.Find("dance floor");
    if (!floor) return;
    Node& seat = floor->AddChild("back room show", {0, 0, 2.6f}).SetLayer(layer::interaction);
    seat.Add<Collider>(BoxShape{{3, 1.6f, .8f}}, Vec3(0, .8f, 0)).SetTrigger(true);
    auto& room = seat.Add<BarBackRoom>();
    room.interactID = InteractID::Back_Room;
    // Five poses make levels 0 to 4, so the highest combo follows the table when a pose is added.
    room.maxCombo = static_cast<int>(std::size(poses)) - 1;
    AddDancer(*floor, room);
    room.screenAnim = AddCover(*floor);

    room.cam = AddGameView(town, "back room camera", backRoomFieldOfView, ui);

    Element& overlay = Mount(ui.GetNode(), Stack({Row({CashPill()}).At(anchor::top).Margin(theme::margin)})
                                               .Named("back room")
                                               .At(anchor::whole)
                                               .PassThrough()
                                               .Hidden());
    room.canvas = overlay.GetNode();
    room.miniGame = MountRuled(overlay.GetNode(), TimingBar);
    // The game is switched off separately from its hidden overlay, so showing the overlay alone
    // does not start it.
    room.miniGame->GetNode().SetActive(false);
}

}  // namespace forecourt
