#include "game/bar/BeerHand.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Picture.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/core/EventManager.h"
#include "game/player/PlayerInventory.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

constexpr float lowestPitch = .8f, highestPitch = 1.2f;

void ShowControls(bool shown) {
    UI_Manager* ui = UI_Manager::Instance();
    // Like every on-screen control, it shows once a finger has touched.
    if (ui) SetActive(ui->_BeerButton, shown && Input::HasEverTouched());
}

}  // namespace

void BeerHand::OnWake() {
    if (!anim) anim = GetNode().Get<Animator>();
}

void BeerHand::OnEnable() {
    isDrinking = setup = leftMouseTrigger = isGoingDown = false;
    drinkingValue = 0;
    if (!inventory) inventory = EventManager::PlayerEvents().Inventory();
    ShowControls(true);
    SetActive(gauge, true);
}

void BeerHand::OnDisable() {
    ShowControls(false);
    SetActive(gauge, false);
    beerActive = false;
    if (drinking) drinking->Stop();
}

bool BeerHand::IsHeld() const {
    // Not the use key, which buys the next beer and opens doors with the bottle in hand.
    return beerActive || Actions::Find("Player/LeftClick").Value().x > 0;
}

void BeerHand::OnUpdate() {
    if (setup) return;
    if (beerValueFill) beerValueFill->SetFill(beerValue / beerMaxValue);
    // Once the faint has begun, the bottle stays down.
    leftMouseTrigger = IsHeld() && !isGoingDown;
    Start(leftMouseTrigger ? Drink() : UnDrink());

    if (!isDrinking) {
        if (faintingCurrentValue > 0) faintingCurrentValue -= Time::Delta();
        if (faintingCurrentValue < faintingValue) isFainting = false;
        return;
    }
    if (beerValue < 0) {
        // One bottle gone: the inventory hands over the next one, if there is one.
        setup = true;
        if (inventory) inventory->AddBeer(-1);
        beerValue = beerMaxValue;
        EventManager::PlayerEvents().AddDrunk(drinkingValue);
        return;
    }
    beerValue -= drinkRate * Time::Delta();
    drinkingValue += drinkRate * Time::Delta();
    faintingCurrentValue += Time::Delta();
    if (faintingCurrentValue >= faintingValue && !isFainting) Start(Fainting());
}

Routine BeerHand::Drink() {
    if (anim) anim->SetBool("Drink", true);
    co_await Seconds{drinkDelay};
    if (!leftMouseTrigger || isDrinking) co_return;
    isDrinking = true;
    if (drinking && !drinking->IsPlaying()) PlayAtRandomPitch(*drinking);
}

Routine BeerHand::UnDrink() {
    if (anim) anim->SetBool("Drink", false);
    if (isDrinking) {
        EventManager::PlayerEvents().AddDrunk(drinkingValue);
        isDrinking = false;
        if (drinking) drinking->Stop();
        drinkingValue = 0;
        if (burp && sounds.Range(0, 100) <= burpUpTo) PlayAtRandomPitch(*burp);
    }
    co_await EndOfFrame{};
}

Routine BeerHand::Fainting() {
    isFainting = isGoingDown = true;
    leftMouseTrigger = false;
    if (anim) anim->SetTrigger("Out");
    Start(UnDrink());
    // Putting the bottle away now does not get out of it.
    After(faintSeconds, [] { EventManager::PlayerEvents().FaintPlayer(); });
    co_return;
}

void BeerHand::PlayAtRandomPitch(AudioSource& source) {
    source.SetPitch(sounds.Range(lowestPitch, highestPitch));
    source.Play();
}

}  // namespace forecourt
