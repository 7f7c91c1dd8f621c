#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Time.h"
#include "engine/system/Files.h"

namespace forecourt {

/// For developers: the U key keeps the screen as it was last drawn, interface and all, as a PNG in the player's
/// "Screenshots" folder, named after the local time.
class Camera;

class NewSSManager final : public Behaviour {
public:
    static constexpr std::string_view key = "<Keyboard>/u";

    /// The size of a camera's view kept by `SaveCameraView`.
    IVec2 photoSize{500, 500};

    /// Takes the screenshot; nothing when no frame is drawn.
    void Set();
    static std::string FileName(const WallTime& time);
    /// Keeps what that camera sees as "cameracapture.png" in the player's folder.
    void SaveCameraView(const Camera& cam) const;

private:
    void OnUpdate() override;
};

}  // namespace forecourt
