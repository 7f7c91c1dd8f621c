#pragma once

#include <optional>
#include <string_view>

#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class TextField;

/// The makers' panel: experience, skill points and cash at a press, by the numbers typed in.
class DevPanel final : public UI_PanelBase {
public:
    Ref<TextField> expField, skill, cash;

    /// The whole number that the text is, if it is one.
    static std::optional<int> WholeNumberIn(std::string_view text);

    void AddExp();
    void AddSkill();
    /// A negative number takes cash away, down to none.
    void AddCash();
    void NextDay() {}
    void LockTime() {}
    void Back() override { Close(); }
};

}  // namespace forecourt
