/*
 * Runs a visit to the back room as a chain of timed steps. Interacting resets the level and opens
 * the view; each result of the timing bar then moves `combo` up or down and schedules the next
 * round, until `combo` reaches `maxCombo` and the closing sequence gives the player back. `combo`
 * ties the parts together: it picks the dancer's spot, her animation and the bar's level.
 */
#include "game/bar/BarBackRoom.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "game/bar/MiniGame1.h"
#include "game/core/EventManager.h"

namespace forecourt {
namespace {

constexpr float poseSeconds = .3f, nextTrySeconds = 1;

void ShowPlayer(bool on) {
    if (const Ref<Node>& player = EventManager::PlayerEvents().Player) player->SetActive(on);
}

}  // namespace

void BarBackRoom::OnEnable() {
    if (miniGame) Listen(miniGame->MiniGameState, &BarBackRoom::MiniGameState);
}

void BarBackRoom::OnInteract() {
    // Stays false until the last step of `Finale`, so using the room again cannot start a second
    // run over the first.
    if (!isInteractable) return;
    isInteractable = false;
    combo = 0;
    UpdateDance();
    Start(Setup());
}

void BarBackRoom::UpdateDance() {
    if (!womanAnim) return;
    // A level without a spot still changes the animation; she just stays where she is.
    if (combo < static_cast<int>(dancePos.size()) && dancePos[combo]) {
        Node& dancer = womanAnim->GetNode();
        tween::Move(dancer, dancePos[combo]->Position(), poseSeconds);
        tween::Rotate(dancer, dancePos[combo]->Rotation(), poseSeconds);
    }
    womanAnim->SetInteger("combo", combo);
}

Routine BarBackRoom::Setup() {
    if (canvas) canvas->SetActive(true);
    co_await Seconds{1.2f};
    if (cam) cam->SetActive(true);
    ShowPlayer(false);
    co_await Seconds{.3f};
    if (screenAnim) screenAnim->SetBool("Close", false);
    co_await Seconds{1};
    StartComboGame();
}

void BarBackRoom::StartComboGame() {
    if (miniGame) {
        miniGame->GetNode().SetActive(true);
        miniGame->SetCombo(combo);
    }
    isComboGame = true;
}

void BarBackRoom::MiniGameState(bool isHit) {
    if (miniGame) miniGame->GetNode().SetActive(false);
    if (isHit)
        NextCombo();
    else
        RemoveCombo();
}

void BarBackRoom::NextCombo() {
    isComboGame = false;
    ++combo;
    // With `maxCombo` at 4, levels 1 to 3 bring another round and the fourth starts the finale.
    if (combo < maxCombo)
        After(nextTrySeconds, [this] { StartComboGame(); });
    else
        Start(Finale());
    UpdateDance();
}

void BarBackRoom::RemoveCombo() {
    isComboGame = false;
    // A miss at level 0 stays at 0, which keeps the index into `dancePos` from going negative.
    combo = std::max(0, combo - 1);
    After(nextTrySeconds, [this] { StartComboGame(); });
    UpdateDance();
}

Routine BarBackRoom::Finale() {
    co_await Seconds{2.5f};
    if (screenAnim) screenAnim->SetBool("Close", true);
    co_await Seconds{1.1f};
    if (cam) cam->SetActive(false);
    co_await Seconds{.3f};
    if (canvas) canvas->SetActive(false);
    ShowPlayer(true);
    co_await Seconds{.02f};
    isInteractable = true;
}

}  // namespace forecourt
