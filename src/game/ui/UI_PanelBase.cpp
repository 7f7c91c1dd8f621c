/*
 * Applies what a panel asks for while it is current, and closes it by raising ToGame, which
 * UI_Manager answers by switching it off and returning to the HUD.
 */
#include "game/ui/UI_PanelBase.h"

#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/player/InputManager.h"

namespace forecourt {

void UI_PanelBase::UpdatePanel() const {
    EventManager::UIEvents().OpenCursor(showCursor);
    InputManager::EnableInput(inputType);
}

void UI_PanelBase::Open() { GetNode().SetActive(true); }

void UI_PanelBase::Close() { EventManager::UIEvents().ToGame(); }

GamePanel::GamePanel() {
    showCursor = false;
    inputType = InputType::Player;
    useGamePanel = true;
}

}  // namespace forecourt
