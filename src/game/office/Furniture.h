#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Ref.h"

namespace forecourt {

class MeshRenderer;
class Node;

/// One part of a room that the player can furnish: its variants are either models, of which one shows, or materials
/// that repaint its renderers. Variant 0 is always owned; a variant that is not owned may be shown, but is not kept.
class Furniture {
public:
    enum class PartType { Model, Texture };
    /// A material slot that a `Texture` part repaints.
    struct RenderItem {
        Ref<MeshRenderer> renderer;
        int matID = 0;
    };
    /// One variant: what its button shows, whether it is owned, and its model or its material.
    struct MarketList {
        std::string itemIcon;
        /// What its button is tinted with, so that variants tell apart at a glance.
        Color swatch{1, 1, 1, 1};
        bool unLock = false;
        double price = 0;
        Material material;
        Ref<Node> model;
    };
    /// The part that stands for the office's name sign, which the sign editor changes.
    static constexpr std::string_view signID = "Sign";

    std::string partID;
    std::string furnitureIcon;
    /// The owned variant in place.
    int selectedIndex = 0;
    /// The variant on show, -1 for none yet.
    int lastIndex = -1;
    PartType type = PartType::Model;
    Ref<Node> cam;
    std::vector<RenderItem> textureRenderers;
    std::vector<MarketList> marketList;

    bool IsSign() const { return partID == signID; }
    bool HasVariant(int i) const { return i >= 0 && i < std::ssize(marketList); }
    /// Variant 0 is owned whatever the record says.
    bool IsOwned(int i) const { return i == 0 || (HasVariant(i) && marketList[i].unLock); }
    void SelectIndex(int i);
    /// Shows the owned variant again when another was on show.
    void Check();
    void Buy(int i);

private:
    void SelectModel(int i);
    void SelectTexture(int i);
};

}  // namespace forecourt
