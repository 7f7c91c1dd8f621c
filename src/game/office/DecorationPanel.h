#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class DecorationArea;
class DecorationManager;
class Element;
class Label;
class Symbol;

/// The screen on which the player furnishes an area: its rooms, each room's parts, each part's variants, and the
/// area's market. Whatever is chosen shows through that view's camera; leaving it puts back what is owned.
class DecorationPanel final : public UI_PanelBase {
public:
    /// A button that names a room.
    struct RoomButton {
        Ref<Node> button;
        Ref<Label> label;
    };
    /// A button that shows a part, a variant or an item by its icon.
    struct IconButton {
        Ref<Node> button;
        Ref<Symbol> icon;
        /// Tinted with a variant's swatch.
        Ref<Element> face;
        /// Shown on what the player owns.
        Ref<Node> owned;
    };

    Ref<DecorationArea> currentManager;
    Ref<DecorationManager> decorationManager;
    /// One to an area, in the manager's order.
    std::vector<Ref<Element>> managerBttns;
    std::vector<RoomButton> rooms;
    /// The parts of the open room, which stand under its button.
    Ref<Node> furnitureMainPanel;
    std::vector<IconButton> furnitures;
    Ref<Node> furniturePanel;
    std::vector<IconButton> furnituresTypes;
    /// The name of the part on show.
    Ref<Label> partName;
    Ref<Node> buyButton;
    Ref<Label> buyPrice;
    Ref<Node> marketBttn, marketPanel, marketBuyBttn, marketUseBttn, marketNotUseBttn;
    Ref<Label> marketPrice, marketItemName;
    std::vector<IconButton> marketItemSlots;
    /// The sign editor, which takes the place of the variants for the office's sign.
    Ref<Node> signPanel;

    /// A variant's icon on a light swatch, and on a dark one.
    Color iconOnLight{0, 0, 0, 1}, iconOnDark{1, 1, 1, 1};

    int selectedRoomIndex = -1, selectedFurnitureIndex = -1, selectedFurnitureTypeIndex = -1;

    void Init(DecorationManager& manager);
    void SelectManager(int id);
    void SelectedRoom(int id);
    void SelectMarket();
    void SelectMarketItem(int id);
    void SelectedMainFurniture(int id);
    void SelectFurniture(int id);
    void Click_Buy();
    void Click_BuyMarketItem();
    void Click_UseMarketItem();
    /// Closes the room or the item on show, else the panel.
    void Back() override;
    void Close() override;

private:
    void OnDisable() override;
    void HideDetails();
    void ShowMarketButtons();
    void Paint(IconButton& button, Color swatch) const;
    void MarkOwned();
};

}  // namespace forecourt
