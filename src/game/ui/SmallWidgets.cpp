#include "game/ui/SmallWidgets.h"

#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"

namespace forecourt {

void ToolTipActivator::OnEnable() { Listen(GetNode().Get<Element>()->hoverChanged, &ToolTipActivator::Hover); }

void ToolTipActivator::OnDisable() {
    if (isShowing) Hover(false);
}

void ToolTipActivator::Hover(bool isOver) {
    isShowing = isOver;
    if (!isOver) return EventManager::UIEvents().OpenToolTip(std::nullopt);
    EventManager::UIEvents().OpenToolTip(id.empty() ? value : KellHelper::GetLocalize(id));
}

void PressBtn::OnUpdate() {
    if (isOn) pressState->SetActive(isOn());
}

void GameplayBanner::OnWake() {
    if (joyStickNobe) startPos = joyStickNobe->offset;
}

void GameplayBanner::OnEnable() {
    if (joyStickNobe) joyStickNobe->offset = startPos;
}

void OnEnableEvent::OnEnable() {
    KellHelper::SetActiveList(openObjects, true);
    KellHelper::SetActiveList(closeObjects, false);
}

void buttonsInteractableScript::DisableInteract(Control& chosen) {
    for (Control* button : buttons) button->SetInteractable(true);
    chosen.SetInteractable(false);
}

void buttonsInteractableScript::DisableInteractWithText(Control& chosen) {
    DisableInteract(chosen);
    for (const Control* button : buttons) button->GetNode().GetInChildren<Label>()->SetColor(o_color);
    chosen.GetNode().GetInChildren<Label>()->SetColor(s_color);
}

void GenericNotification::AddNotification(std::string_view msg) {
    if (message.find(msg) == message.npos) message.append(msg).push_back('\n');
    UpdateNotificationText();
}

void GenericNotification::RemoveNotification(std::string_view msg) {
    if (msg.empty()) return;
    for (std::size_t at = 0; (at = message.find(msg, at)) != message.npos;) message.erase(at, msg.size());
    UpdateNotificationText();
}

void GenericNotification::UpdateNotificationText() { notificationText->SetText(message); }

void KeyPanel::Init(std::string key, std::string desc) {
    keyText->SetPlainText(std::move(key));
    keyDesc->SetText(std::move(desc));
    GetNode().SetActive(true);
}

void KeyPanel::Close() { GetNode().SetActive(false); }

}  // namespace forecourt
