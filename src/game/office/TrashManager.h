#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class Label;
class RandomStream;
class TrashObj;

/// How much trash the office's indicator owns up to.
enum class TrashLevel { Clean, Dirty, SoDirty };

/// From three pieces on, the office is more than untidy.
TrashLevel TrashLevelFor(int count);
/// The day's number of pieces: at least `minMax.x` and fewer than `minMax.y`, both cut to whole numbers.
int DailyTrashCount(Vec2 minMax, RandomStream& random);
/// A spot on the floor of a spawn box, relative to its centre: the box is `size.x` wide and `size.y` deep.
Vec3 SpotInBox(Vec2 size, RandomStream& random);

/// The office's daily trash, and the HUD indicator of how much lies about. Each morning it strews a few pieces over
/// its spawn boxes; after every throw, fall or removal it counts them again.
class TrashManager final : public Behaviour {
public:
    /// Makes one piece under a parent, usable and ready to fall.
    using TrashTemplate = std::function<TrashObj&(Node& parent)>;

    /// Spawn boxes: each centred on its node, as wide and deep as the node's x and z scale.
    std::vector<Ref<Node>> points;
    std::vector<TrashTemplate> trashTemplates;
    /// The daily count lies in [x, y).
    Vec2 minMax{2, 6};
    Ref<Node> trashParents;
    Ref<Label> clearText;
    Ref<Node> trashPanel;
    std::string dirty = "Office is filthy", soDirty = "Office is so dirty";
    /// An empty office has been counted once since the town was loaded.
    bool tashClear = false;

    void DailyUpdate();
    void CreateTrash(Vec3 position);
    void UpdateLanguage(std::string dirtyText, std::string soDirtyText);
    void TrashControl();
    void UpdateText();
    /// Every piece in the scene, carried ones too.
    static int CountTrash();

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    TrashObj& Spawn(Vec3 position);
};

}  // namespace forecourt
