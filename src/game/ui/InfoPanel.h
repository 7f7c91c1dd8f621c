#pragma once

#include <string>

#include "game/ui/DisplayLocalizedText.h"
#include "game/ui/UI_PanelBase.h"

namespace forecourt {

struct Info {
    std::string title, desc;
};

/// Tells the player something that they have to acknowledge.
class InfoPanel final : public UI_PanelBase {
public:
    Ref<Label> infoTitle, infoDesc;

    void Init(const Info& info) {
        DisplayLocalizedText(*infoTitle, info.title);
        DisplayLocalizedText(*infoDesc, info.desc);
        Open();
    }
};

}  // namespace forecourt
