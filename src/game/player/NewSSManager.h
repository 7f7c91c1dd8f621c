#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"
#include "engine/system/Files.h"

namespace forecourt {

/// For developers: the U key keeps the screen as it was last drawn, interface and all, as a PNG in the player's
/// "Screenshots" folder, named after the local time.
class NewSSManager final : public Behaviour {
public:
    static constexpr std::string_view key = "<Keyboard>/u";

    /// Takes the screenshot; nothing when no frame is drawn.
    void Set();
    static std::string FileName(const WallTime& time);

private:
    void OnUpdate() override;
};

}  // namespace forecourt
