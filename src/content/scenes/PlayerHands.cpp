/*
 * Builds all that the player can hold and fills his PlayerInventory with it. Each item is an outer
 * node, fixed at its hold pose, with a child called "model" that the clips move. The plain items
 * share one animator controller, while the hammer and the beer extend the same states with their
 * own. The order of the inventory list matters, as items are fetched from it by index, and the
 * wheel's entries run in the same order.
 */
#include "content/scenes/PlayerHands.h"

#include "content/models/props/HandItems.h"
#include "content/scenes/Bar.h"
#include "content/sounds/Things.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Widget.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/core/Layers.h"
#include "game/core/SkillData.h"
#include "game/player/Hammer.h"
#include "game/player/PlayerInventory.h"

namespace forecourt {
namespace {

using Key = Clip::Key;
// Ties the clips to the nodes: the tracks and joints name it, and AddItem gives the same name to
// the child that is to move.
constexpr const char* model = "model";

/// Below the view and tipped forward: where an item comes up from and goes back down to.
constexpr Vec3 loweredShift{.02f, -.3f, -.06f}, loweredTurn{38, 0, -8};

Clip::Track Moving(std::vector<Key> keys) { return {model, std::move(keys)}; }

/// Comes up, breathes a little while held, and goes down on "Out".
std::vector<AnimatorController::State> HeldStates() {
    // The first key of "take out" equals the last of "put away", so an item returns to where it
    // rose from. "held" starts and ends on the rest pose, so its loop has no jump.
    return {
        {"take out", Clip::Once({Moving(
                         {{.shift = loweredShift, .turn = loweredTurn}, {.seconds = .28f, .ease = Ease::OutBack}})})},
        {"held", Clip::Loop({Moving(
                     {{}, {.seconds = 1.6f, .shift = {0, .006f, 0}, .turn = {-1.2f, 0, .6f}}, {.seconds = 3.2f}})})},
        {"put away", Clip::Once({Moving(
                         {{}, {.seconds = .2f, .shift = loweredShift, .turn = loweredTurn, .ease = Ease::InQuad}})})},
    };
}

// The way to "put away" starts from any state, so swings and sips that are added to this list can
// be cut short by "Out" as well, without transitions of their own.
std::vector<AnimatorController::Transition> HeldTransitions() {
    return {{"take out", "held", {}, .1f, true},
            {AnimatorController::anyState, "put away", {when::Fired("Out")}, .04f}};
}

const AnimatorController& HeldItem() {
    // Built on the first call and kept until the program ends, so every item that uses it can
    // share one controller by reference.
    static const AnimatorController controller{
        .joints = {model}, .states = HeldStates(), .transitions = HeldTransitions()};
    return controller;
}

/// Two swings: straight down from over the shoulder, landing at 0.4 s, and a wider one from the side, at 0.7 s. Each
/// ends on the cue "Idle".
const AnimatorController& HammerSwings() {
    static const AnimatorController controller = [] {
        AnimatorController swings{.joints = {model}, .states = HeldStates(), .transitions = HeldTransitions()};
        // The cue stands at the time of the last key, .8 here and 1.15 in the wider swing; if a
        // swing is retimed, move both together.
        swings.states.push_back(
            {"swing down",
             Clip::Once(
                 {Moving({{},
                          {.seconds = .26f, .shift = {.03f, .1f, -.08f}, .turn = {-55, -6, 10}, .ease = Ease::OutQuad},
                          {.seconds = .4f, .shift = {-.02f, -.08f, .16f}, .turn = {62, 4, -4}, .ease = Ease::InCubic},
                          {.seconds = .5f, .shift = {-.02f, -.07f, .15f}, .turn = {56, 4, -4}},
                          {.seconds = .8f}})},
                 {{"Idle", .8f}})});
        swings.states.push_back(
            {"swing across",
             Clip::Once(
                 {Moving({{},
                          {.seconds = .45f, .shift = {.14f, .08f, -.1f}, .turn = {-20, 48, -50}, .ease = Ease::OutQuad},
                          {.seconds = .7f, .shift = {-.2f, -.02f, .18f}, .turn = {30, -40, -80}, .ease = Ease::InCubic},
                          {.seconds = .8f, .shift = {-.21f, -.03f, .17f}, .turn = {32, -44, -82}},
                          {.seconds = 1.15f}})},
                 {{"Idle", 1.15f}})});
        // "AttackID" picks the swing: 0 goes straight down and 1 across. With any other number
        // "Attack" starts nothing, so a further swing needs its own state and its own pair here.
        for (const auto& [swing, id] : {std::pair{"swing down", 0.f}, std::pair{"swing across", 1.f}}) {
            // Leaves only from "held", so an "Attack" fired in the middle of a swing does not lead
            // straight into another.
            swings.transitions.push_back({"held", swing, {when::Fired("Attack"), when::Is("AttackID", id)}, .05f});
            swings.transitions.push_back({swing, "held", {}, .1f, true});
        }
        return swings;
    }();
    return controller;
}

/// The bottle goes up to the lips while "Drink" is on, and tips a little further with each swallow.
const AnimatorController& BeerSips() {
    static const AnimatorController controller = [] {
        constexpr Vec3 atLips{-.15f, .13f, -.2f}, tipped{-62, 12, 8}, tippedFurther{-72, 12, 8};
        AnimatorController sips{.joints = {model}, .states = HeldStates(), .transitions = HeldTransitions()};
        // One swallow takes 1.4 s: the tilt goes from -62 to -72 degrees and back. The first and
        // last keys match, so the loop can run for as long as the player drinks.
        sips.states.push_back(
            {"drink", Clip::Loop({Moving({{.shift = atLips, .turn = tipped},
                                          {.seconds = .7f, .shift = atLips + Vec3(0, .01f, 0), .turn = tippedFurther},
                                          {.seconds = 1.4f, .shift = atLips, .turn = tipped}})})});
        // "Drink" is tested as on or off, not as a one-time trigger, so the sips last until it is
        // switched off.
        sips.transitions.push_back({"held", "drink", {when::On("Drink")}, .3f});
        sips.transitions.push_back({"drink", "held", {when::Off("Drink")}, .25f});
        return sips;
    }();
    return controller;
}

/// Where each item is held, from the eyes.
struct Hold {
    const char* name;
    // May be null, as for the empty hands and the tablet, in which case AddItem leaves the model
    // without a renderer.
    SharedMesh (*mesh)();
    Vec3 at;
    Vec3 turn;
};

Node& AddItem(Node& hands, const Hold& hold, const AnimatorController& moves) {
    // The hold pose goes on the outer node and the animation on the child, so a clip's shift and
    // turn are relative to the hold and one set of clips fits items held in different places.
    Node& item = hands.AddChild(hold.name, [&](Node& node) {
        node.SetLocalPosition(hold.at).SetLocalEuler(hold.turn);
        Node& shown = node.AddChild(model);
        if (hold.mesh) shown.Add<MeshRenderer>(hold.mesh()).castsShadow = false;
        node.Add<Animator>(moves);
    });
    // Items start hidden; AddHands later switches on just the first.
    item.SetActive(false);
    return item;
}

// The item must come from AddItem, which has already given it the Animator fetched here.
void AddHammer(PlayerInventory& inventory, Node& item) {
    auto& hammer = item.Add<Hammer>();
    // Steel on rusted steel: a fistful of long, bright sparks that a player sees from where he swings.
    hammer.sparkEffect.speed = 4.5f, hammer.sparkEffect.spread = 80, hammer.sparkEffect.lifetime = .75f;
    hammer.sparkEffect.startSize = .055f, hammer.sparkEffect.endSize = .02f, hammer.sparkEffect.streak = .05f;
    hammer.anim = item.Get<Animator>();
    hammer.source = item.Add<AudioSource>(Sound{.clip = sounds::HammerClang()});
    inventory.hammer = hammer;
}

/// In the world rather than held over it, so that the story's canvas is drawn with it.
Node& AddNewspaper(PlayerInventory& inventory, Node& eyes) {
    Node& paper = eyes.AddChild("newspaper", [&](Node& node) {
        node.SetLayer(layer::ignoreRays);
        node.SetLocalPosition({0, -.06f, .42f});
        node.SetLocalEuler({-12, 0, 0});
        node.AddChild(model).Add<MeshRenderer>(props::NewspaperInHands()).castsShadow = false;
        Node& page = node.AddChild("story", {0, .012f, -.002f}, 180);
        auto& canvas = page.Add<Canvas>(Vec2(600, 150), .3f);
        canvas.takesInput = false;
        Mount(page, Text({}, {.size = 26, .color = Rgb(0x2b3038), .align = TextAlign::Centre})
                        .At(anchor::whole)
                        .Bind(inventory.paperText));
    });
    paper.SetActive(false);
    return paper;
}

}  // namespace

// The list's order is a contract: 0 empty hands, 1 tablet, 2 sponge, 3 washer, 4 beer, 5 hammer, 6
// metal, 7 lock pick. Inserting an item in the middle shifts those after it, so the
// PlayerInventory indices and the wheel's entries must change with it.
PlayerInventory& AddHands(Node& player, Node& eyes) {
    // The main camera names this layer among its overlay layers, and the player's interaction mask
    // leaves it out.
    Node& hands = eyes.AddChild("hands").SetLayer(layer::handItems);
    auto& inventory = player.Add<PlayerInventory>();

    const Hold holds[] = {
        {"empty hands", nullptr, {}, {}},
        {"tablet", nullptr, {0, -.16f, .42f}, {-20, 0, 0}},
        {"sponge", props::SpongeInHand, {.17f, -.17f, .42f}, {12, -16, 4}},
        {"washer", props::WasherInHand, {.14f, -.16f, .3f}, {2, -5, 0}},
        {"beer", props::BeerInHand, {.18f, -.19f, .42f}, {4, -10, -6}},
        {"hammer", props::HammerInHand, {.25f, -.3f, .5f}, {30, -20, -10}},
    };
    // Chosen by name, so renaming the hammer or the beer in the table above would quietly give it
    // the plain controller without swings or sips.
    const auto moves = [](std::string_view item) -> const AnimatorController& {
        return item == "hammer" ? HammerSwings() : item == "beer" ? BeerSips() : HeldItem();
    };
    for (const Hold& hold : holds) inventory.inventoryList.emplace_back(AddItem(hands, hold, moves(hold.name)));
    // Metal is never held: its sector shows empty hands.
    inventory.inventoryList.emplace_back(inventory.inventoryList.front());
    inventory.inventoryList.emplace_back(
        AddItem(hands, {"lock pick", props::LockPickInHand, {.1f, -.11f, .3f}, {-10, -14, -20}}, HeldItem()));
    AddHammer(inventory, *inventory.inventoryList[PlayerInventory::HammerItem]);
    AddBeerHand(inventory, *inventory.inventoryList[PlayerInventory::Beer]);
    inventory.inventoryList.front()->SetActive(true);
    // Must be the same item as the one just switched on. Index 6 refers to this node too, so metal
    // and empty hands share one object.
    inventory.currentItem = inventory.inventoryList.front();

    // Low in the view, yet where the player sees what is carried.
    inventory.trashParent = eyes.AddChild("trash carry", {.1f, -.27f, .64f});
    inventory.trashParent->SetActive(false);
    inventory.currentPaper = AddNewspaper(inventory, eyes);

    // The wheel offers every hand item but the lock pick, which only a locked car hands over.
    inventory.entries = {{.id = "hands", .icon = "back_hand"},          {.id = "tablet", .icon = "tablet_android"},
                         {.id = "sponge", .icon = "cleaning_services"}, {.id = "washer", .icon = "local_car_wash"},
                         {.id = "beer", .icon = "sports_bar"},          {.id = "hammer", .icon = "hardware"},
                         {.id = "metal", .icon = "recycling"}};
    // The slots keep pointers into the entries, so the entries must be complete before this loop
    // and must not be added to or replaced afterwards.
    for (const CircleMenuData& entry : inventory.entries) inventory.menu.slots.push_back({.data = &entry});
    inventory.spongeSkill = &SkillData::Find("sponge");
    inventory.carWashMachineSkill = &SkillData::Find("washer");
    return inventory;
}

}  // namespace forecourt
