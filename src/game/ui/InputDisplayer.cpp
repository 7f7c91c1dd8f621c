/*
 * Turns an action and the device in use into a prompt, either a picture or the name of a key.
 * `LookOf` finds the binding with `PromptBinding` and its picture with `PadPicture`, and
 * `ShowBinding` puts the result on the panels. Both displayers refresh on a change of device and
 * at the end of a rebinding, and check for touch play every frame.
 */
#include "game/ui/InputDisplayer.h"

#include <algorithm>
#include <cctype>

#include "engine/canvas/Label.h"
#include "engine/input/Actions.h"
#include "engine/input/Rebinding.h"
#include "engine/scene/Node.h"
#include "game/player/GamePadIcons.h"
#include "game/player/InputManager.h"
#include "game/player/InputReader.h"

namespace forecourt {
namespace {

bool IsOnDesk(const Binding& binding) {
    return binding.device == DeviceKind::Keyboard || binding.device == DeviceKind::Mouse;
}

std::string Upper(std::string text) {
    // `toupper` is undefined for negative values, so each letter goes through `unsigned char`.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

struct Look {
    const PadSprite* sprite = nullptr;
    std::string text;
};

/// What a prompt for the action shows now, if it has anything to show.
std::optional<Look> LookOf(std::string_view action, Ref<InputManager>& manager) {
    // Looked up only while the reference is empty, and then kept in the displayer that passed it
    // in.
    if (!manager) manager = InputManager::Instance();
    const Device device = PerRun<InputReader>().device;
    const Binding* binding = PromptBinding(Actions::Find(action), device);
    if (!binding) return {};
    const GamePadIcons* icons = manager ? manager->gamePadIcons.get() : nullptr;
    return Look{PadPicture(icons, device, *binding), binding->DisplayName()};
}

/// Hides the key and the picture from a player who plays by touch, whose key is the on-screen button.
bool HiddenFromFingers(Ref<Node>& keyPanel, Ref<Node>& iconPanel) {
    if (!InputReader::IsByTouch()) return false;
    if (keyPanel) keyPanel->SetActive(false);
    if (iconPanel) iconPanel->SetActive(false);
    return true;
}

}  // namespace

const Binding* PromptBinding(const Action& action, Device device) {
    if (device != Device::Keyboard && device != Device::GamePad) return nullptr;
    // Both sides of the comparison are yes or no: for `Keyboard` a key or mouse binding matches,
    // and for `GamePad` any other does. Bindings with an empty path are skipped.
    for (const Binding& binding : action.Bindings())
        if (!binding.Path().empty() && IsOnDesk(binding) == (device == Device::Keyboard)) return &binding;
    return nullptr;
}

const PadSprite* PadPicture(const GamePadIcons* icons, Device device, const Binding& binding) {
    const GamePadIcons::GamePadItem* set = icons ? icons->For(device) : nullptr;
    // The control in use, so that a rebound button shows itself and not the one it replaced.
    return set ? set->GetSprite(binding.Path()) : nullptr;
}

void ShowBinding(const PadSprite* sprite, const std::string& text, Node& keyPanel, Label& keyText, Node& iconPanel,
                 Element& icon) {
    // A binding without a picture falls back to its name, so exactly one of the two panels is
    // shown, even for a pad.
    if (sprite)
        icon.painter = sprite->paint;
    else
        keyText.SetPlainText(text);
    keyPanel.SetActive(!sprite);
    iconPanel.SetActive(sprite != nullptr);
}

void InputDisplayer::OnEnable() {
    Listen(PerRun<InputReader>().deviceChanged, [this] { Refresh(); });
    Listen(Rebinding::Ended(), [this](bool) { Refresh(); });
    Refresh();
}

void InputDisplayer::OnUpdate() {
    // `byTouch` holds the answer of the last refresh, so the panels are only redone when it
    // changes.
    if (byTouch != InputReader::IsByTouch()) Refresh();
}

void InputDisplayer::Refresh() {
    byTouch = HiddenFromFingers(keyboardKeyPanel, gamePadPanel);
    // Leaving touch play needs no separate step, as `ShowBinding` sets both panels again.
    if (byTouch) return;
    const std::optional<Look> look = LookOf(m_Action, inputManager);
    // With no binding or a part unset, the panels stay as they were.
    if (!look || !keyboardKeyPanel || !keyText || !gamePadPanel || !gamePadIcon) return;
    sprite = look->sprite;
    ShowBinding(sprite, Upper(look->text), *keyboardKeyPanel, *keyText, *gamePadPanel, *gamePadIcon);
}

// Only listens. The first refresh comes from `Init`.
void InputKeyDisplayer::OnEnable() {
    Listen(PerRun<InputReader>().deviceChanged, [this] { Refresh(); });
    Listen(Rebinding::Ended(), [this](bool) { Refresh(); });
}

void InputKeyDisplayer::Init(std::string desc) {
    GetNode().SetActive(true);
    if (descText) descText->SetKey(std::move(desc));
    Refresh();
}

void InputKeyDisplayer::OnUpdate() {
    if (byTouch != InputReader::IsByTouch()) Refresh();
}

void InputKeyDisplayer::Refresh() {
    byTouch = HiddenFromFingers(keyboardKeyPanel, gamePadPanel);
    if (byTouch) return;
    const std::optional<Look> look = LookOf(m_Action, inputManager);
    if (!look || !keyboardKeyPanel || !bindingText || !gamePadPanel || !bindingIcon) return;
    sprite = look->sprite;
    // The name is shown as it is here, while `InputDisplayer` puts it in capitals.
    ShowBinding(sprite, look->text, *keyboardKeyPanel, *bindingText, *gamePadPanel, *bindingIcon);
}

}  // namespace forecourt
