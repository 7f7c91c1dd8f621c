/*
 * Looks along the main camera's view at every update and, while it meets something usable, shows a
 * prompt and a larger cross-hair. The node found is kept in `target`, and the interact input acts
 * on that node instead of casting a new ray. Closing the panel clears the target and restores the
 * cross-hair, which also happens on disabling.
 */
#include "game/player/PlayerInteract.h"

#include "engine/canvas/Label.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/player/InputReader.h"
#include "game/ui/DisplayLocalizedText.h"
#include "game/ui/UI_Manager.h"
#include "kits/localization/Localization.h"

namespace forecourt {

std::string PromptFor(InteractID kind) {
    // The value of `kind` is the index into this list, so its order must match InteractID and a
    // new kind needs its name at the same position.
    constexpr std::string_view names[] = {
        "none",        "open",         "close",     "collect_trash", "enter",        "destroy",      "trashbox",
        "open_office", "close_office", "talk",      "travel",        "sit",          "buy_beer",     "car",
        "play",        "back_room",    "sleep",     "sellmetal",     "thief",        "computer",     "blackmarketman",
        "house",       "homeless",     "buyticket", "elevatorup",    "elevatordown", "collect_gift", "trucklift"};
    // This one is returned as it stands, without a lookup in the translations.
    if (kind == InteractID::Collect_Gift) return "Collect_Gift";
    return Localization::Get(fmt::format("interact_{}", names[static_cast<int>(kind)]));
}

void PlayerInteract::OnEnable() {
    Listen(PerRun<InputReader>().playerInput.playerInteract, &PlayerInteract::ClickInteract);
}

void PlayerInteract::OnUpdate() {
    const UI_Manager* ui = UI_Manager::Instance();
    // All three must hold: the player has the input, gameplay is not silenced and nothing covers
    // the sights. Without a UI manager the sights count as uncovered.
    const bool isLooking = PerRun<InputReader>().currentInput == InputType::Player && !Input::IsGameplaySilenced() &&
                           !(ui && ui->AreSightsCovered());
    if (Node* usable = isLooking ? InteractRaycast() : nullptr)
        OpenInteractPanel(*usable);
    else
        CloseInteractPanel();
}

Node* PlayerInteract::InteractRaycast() const {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Node& eye = camera->GetNode();
    const auto hit = Physics::Raycast(eye.Position(), eye.Forward(), reach, {interactLayer, Triggers::Include});
    // Only the collider that was hit is asked, on its own node. Something unusable in front
    // therefore hides a usable thing behind it, and triggers count as hits too.
    const IInteractable* usable = hit ? hit->collider->GetNode().Get<IInteractable>() : nullptr;
    return usable && usable->IsInteractable() ? &hit->collider->GetNode() : nullptr;
}

void PlayerInteract::OpenInteractPanel(Node& usable) {
    target = usable;
    isPrompting = true;
    const auto& hud = UI_Manager::Instance()->miniPanels;
    hud.crossHair->scale = Vec2(bigCross);
    hud.displayer->SetActive(true);
    // Set again at every update while the target is in view, so the words follow a thing whose
    // kind changes, such as from open to close.
    DisplayLocalizedText(*hud.promptText, PromptFor(usable.Get<IInteractable>()->Interact_ID()));
}

void PlayerInteract::CloseInteractPanel() {
    target = nullptr;
    const UI_Manager* ui = UI_Manager::Instance();
    // The flag is cleared as it is read, so the HUD is reset once per prompt and left alone by the
    // idle updates that follow.
    if (!std::exchange(isPrompting, false) || !ui) return;
    ui->miniPanels.crossHair->scale = Vec2(smallCross);
    ui->miniPanels.displayer->SetActive(false);
}

void PlayerInteract::ClickInteract() {
    if (IInteractable* usable = target ? target->Get<IInteractable>() : nullptr) usable->OnInteract();
    // Using something ends its prompt; the next update brings it back if the thing is still usable
    // and in view.
    CloseInteractPanel();
}

}  // namespace forecourt
