#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class BuildingPart;
class Label;
class Node;
class Picture;

/// The part shop of office edit mode: parts by category, bought with the player's cash as they are set down and
/// sold back at their sell price as they are taken away. Some are first unlocked by watching a video.
class BuildingMenu final : public Behaviour {
public:
    struct Item {
        /// The kind it sells, by the `PartKind::identifier` of the registry.
        std::string part;
        int buyPrice = 0, sellPrice = 0;

        void Fields(auto& field) {
            field("part", part);
            field("buy", buyPrice);
        }
    };
    struct Category {
        std::string id;
        std::vector<Item> items;

        void Fields(auto& field) {
            field("id", id);
            field("items", items);
        }
    };
    /// One shown item; the menu fills as many as the open category has items, and hides the rest.
    struct ItemButton {
        Ref<Node> button;
        Ref<Picture> thumbnail;
        Ref<Label> price, name;
        Ref<Node> videoButton;
        int category = -1, item = -1;
    };

    /// Walls first, then "Windows", "Doors", "Supports" and decoration: analytics and videos go by this order.
    std::vector<Category> categories;
    std::vector<ItemButton> itemButtons;
    /// One tab to a category, marked while it is open.
    std::vector<Ref<Node>> categoryTabs;
    /// Confirm, turn and cancel, shown while a part from the shop is in hand.
    Ref<Node> touchControls;
    int currentCategory = 0;
    /// Takes the thumbnails of the parts, once, as edit mode is first entered: the town starts sooner without them.
    std::function<void()> takePictures;
    /// While off, parts set down or taken away change no money: a moved part put back, an unpaid one taken away.
    bool isTrading = true;

    /// The shop as shipped, with buy prices only.
    static std::vector<Category> LoadShop();
    /// The preference that holds 1 once the video of that item has been watched.
    static std::string VideoKey(int category, int item);
    /// Whether the item still waits for its video.
    bool IsLocked(int category, int item) const;
    /// Whether the item that sells that kind waits for its video.
    bool IsLocked(const std::string& identifier) const;

    /// Rewrites every price once: buy by `multipler`, sell as that share of the new buy price, both truncated.
    void SetItemPrices(float multipler, float sellPricePercent);
    void ShowCategory(int index);
    /// An item button of the open category, by its place.
    void ClickItem(int slot);
    void WatchVideo(int slot);
    /// The video's reward, for a category's item.
    void GiveReward(int category, int item);
    /// The item that sells that kind, or null.
    const Item* FindItem(const std::string& identifier) const;

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnPlaced(BuildingPart& part);
    void OnDestroyed(BuildingPart& part);
    void PutDown();
    /// Takes a part away again without a refund.
    void TakeBack(BuildingPart& part);

    /// A placed part in the player's hand, to be set down again for free.
    Ref<BuildingPart> moving;
};

}  // namespace forecourt
