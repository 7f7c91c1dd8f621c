#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/system/Result.h"
#include "game/office/Furniture.h"

namespace forecourt {

/// A place that the player furnishes, such as the office or the house: its rooms with their parts, and the extra
/// objects that it sells. Each view of it has a camera of its own: the overview, a room, a part or an item.
class DecorationArea final : public Behaviour {
public:
    struct Room {
        std::string roomID;
        Ref<Node> cam;
        std::vector<Furniture> parts;

        /// The text key of its name.
        std::string NameKey() const { return "decorationRoom_" + roomID; }
    };
    /// An object that, once bought, stands in the area for as long as it is in use.
    struct MarketItem {
        std::string itemname;
        std::string icon;
        Ref<Node> cam;
        Ref<Node> obj;
        bool isBuy = false, isUse = false;
        double price = 0;

        bool IsShown() const { return isBuy && isUse; }
        void ShowAsOwned() const;
    };

    /// A locked area cannot be chosen in the panel.
    bool isLock = false;
    Ref<Node> mainCam;
    std::vector<Room> rooms;
    std::vector<MarketItem> marketsItems;

    int SelectedRoomIndex() const { return selectedRoomIndex; }
    int SelectedMarketItem() const { return selectedMarketItem; }
    Room* SelectedRoom();
    Furniture* SelectedFurniture();
    MarketItem* SelectedItem();

    /// The overview, with nothing chosen.
    void GoMain();
    /// As `GoMain`, with the part put back to what is owned, and no camera of its own left on.
    void Close();
    /// Opens a room, or closes it when it is the one open. Says whether a room's camera opened.
    bool SelectRoom(int id);
    /// A part of the open room.
    void SelectFurniture(int id);
    /// Shows a variant of the chosen part; one that is not owned only for as long as it is chosen.
    void SelectFurnitureType(int id);
    /// Shows an item, bought or not; -1 for none.
    void SelectMarketItem(int id);
    void UseMarketItem(bool inUse);
    /// Switches the chosen item on or off; says whether it is now in use, false when none is chosen.
    bool ChangeUseTypeMarketItem();
    /// Pays for the chosen item, which is then in use. Says whether it was bought.
    bool TryBuyMarketItem();

    /// The preference keys, `areaIndex` being this area's place among the manager's.
    static std::string UnlockKey(int areaIndex, int room, int part, int variant);
    static std::string SelectedKey(int areaIndex, int room, int part);
    static std::string BuyKey(int areaIndex, int item);
    static std::string UseKey(int areaIndex, int item);
    void Save(int areaIndex) const;
    /// Fails at the first record that names what the area does not have; what was read before then stays.
    Result<> Load(int areaIndex);

private:
    void LeaveFurniture();
    void LeaveMarketItem();

    int selectedRoomIndex = -1;
    int selectedFurnitureIndex = -1;
    int selectedMarketItem = -1;
};

}  // namespace forecourt
