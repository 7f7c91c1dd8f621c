#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/scene/Single.h"
#include "engine/system/JsonValue.h"

namespace forecourt {

struct PartKind;

/// Writes the placed parts of the `PartRegistry` as text, and sets them down again from it.
///
/// The text is one JSON object whose list "Data" holds, per part, its "identifier", "name", "position", "rotation"
/// (Euler angles) and "scale", relative to the registry's parent. Text that it wrote always holds "Data".
class LayoutSaver final : public Behaviour, public Single<LayoutSaver> {
public:
    /// Parts set down in each frame while loading.
    int partsPerFrame = 40;
    /// Whether a part may be set down at a place relative to the registry's parent. One that may not is skipped as a
    /// part of an unknown kind is.
    std::function<bool(Vec3)> canStand = [](Vec3) { return true; };

    /// Raised with the text in `Save`, before it returns.
    Event<const std::string&> saved;
    /// Raised when a load has set down its last part: how many it set down, and the seconds it took.
    Event<int, float> loaded;

    /// The layout as it stands; also raises `saved`.
    std::string Save();
    /// Sets the parts of a layout down over the following frames, through `PartRegistry::Place` while loading.
    /// Text that is no layout sets nothing down and is false; a part of a kind that no longer exists is skipped, and
    /// kept for the next `Save`.
    bool LoadFromText(std::string_view text);
    bool IsLoading() const { return isLoading; }

private:
    /// A part of a layout as it was read, relative to the registry's parent.
    struct Record {
        const PartKind* kind;
        Vec3 position, euler, scale;
    };

    void OnWake() override { BecomeInstance(); }
    Routine Load(std::vector<Record> records);

    bool isLoading = false;
    /// Records of kinds this build does not know, written back as they came.
    std::vector<Json> unknown;
};

}  // namespace forecourt
