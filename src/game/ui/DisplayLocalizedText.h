#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Label;

/// Shows a translated text. A label orders and joins right-to-left script by itself; since Arabic runs longer, it may
/// shrink there to fit.
void DisplayLocalizedText(Label& label, std::string text);

/// Does the same for whatever the label on its node is given as it is shown.
class NotificationTextTranslator final : public Behaviour {
private:
    void OnEnable() override;
};

}  // namespace forecourt
