/*
 * Moves between the views of a furnished place and keeps track of what is owned there. Three
 * indices, -1 when nothing is chosen, name the room, the part and the market item on show.
 * Choosing something first leaves its predecessor, which turns that camera off and puts a preview
 * back to what is owned. Save and Load carry ownership and choices to and from the preferences
 * under keys built from positions.
 */
#include "game/office/DecorationArea.h"

#include <fmt/core.h>

#include "engine/scene/Node.h"
#include "engine/system/Preferences.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/Statistics.h"

namespace forecourt {
namespace {}  // namespace

void DecorationArea::MarketItem::ShowAsOwned() const { SetActive(obj, IsShown()); }

DecorationArea::Room* DecorationArea::SelectedRoom() {
    return selectedRoomIndex >= 0 && selectedRoomIndex < std::ssize(rooms) ? &rooms[selectedRoomIndex] : nullptr;
}

// The part index counts within the chosen room, so without a room the result is null whatever the
// index holds.
Furniture* DecorationArea::SelectedFurniture() {
    Room* room = SelectedRoom();
    if (!room || selectedFurnitureIndex < 0 || selectedFurnitureIndex >= std::ssize(room->parts)) return nullptr;
    return &room->parts[selectedFurnitureIndex];
}

DecorationArea::MarketItem* DecorationArea::SelectedItem() {
    return selectedMarketItem >= 0 && selectedMarketItem < std::ssize(marketsItems) ? &marketsItems[selectedMarketItem]
                                                                                    : nullptr;
}

// Needs the room index still unchanged, because the part is found through the chosen room;
// otherwise the old part's camera would stay on and its preview would remain. Hence GoMain and
// SelectRoom call it before they touch that index.
void DecorationArea::LeaveFurniture() {
    if (Furniture* part = SelectedFurniture()) {
        SetActive(part->cam, false);
        part->Check();
    }
    selectedFurnitureIndex = -1;
}

// An item on show as a mere preview disappears here, since ShowAsOwned asks for both isBuy and
// isUse; one bought and in use stays.
void DecorationArea::LeaveMarketItem() {
    if (const MarketItem* item = SelectedItem()) {
        SetActive(item->cam, false);
        item->ShowAsOwned();
    }
    selectedMarketItem = -1;
}

void DecorationArea::GoMain() {
    // Even the overview puts a previewed part back: only buying keeps a variant.
    LeaveFurniture();
    if (Room* room = SelectedRoom()) SetActive(room->cam, false);
    selectedRoomIndex = -1;
    LeaveMarketItem();
    SetActive(mainCam, true);
}

// GoMain turns the overview's camera on, so that camera has to go off after the call, not before
// it.
void DecorationArea::Close() {
    GoMain();
    SetActive(mainCam, false);
}

// With room 1 open, SelectRoom(1) returns to the overview and gives false, while SelectRoom(2)
// turns room 1's camera off and room 2's on, and gives true if room 2 has a camera.
bool DecorationArea::SelectRoom(int id) {
    LeaveFurniture();
    if (id == selectedRoomIndex && SelectedRoom()) {
        SetActive(mainCam, true);
        SetActive(SelectedRoom()->cam, false);
        selectedRoomIndex = -1;
        return false;
    }
    if (Room* before = SelectedRoom()) SetActive(before->cam, false);
    // An index out of range, or a room without a camera, falls back to the overview, because the
    // former room's camera has just gone off.
    if (id < 0 || id >= std::ssize(rooms) || !rooms[id].cam) {
        selectedRoomIndex = -1;
        SetActive(mainCam, true);
        return false;
    }
    SetActive(mainCam, false);
    selectedRoomIndex = id;
    SetActive(rooms[id].cam, true);
    return true;
}

void DecorationArea::SelectFurniture(int id) {
    LeaveFurniture();
    Room* room = SelectedRoom();
    if (!room || id < 0 || id >= std::ssize(room->parts)) return;
    SetActive(room->cam, false);
    selectedFurnitureIndex = id;
    SetActive(room->parts[id].cam, true);
}

void DecorationArea::SelectFurnitureType(int id) {
    if (Furniture* part = SelectedFurniture()) part->SelectIndex(id);
}

void DecorationArea::SelectMarketItem(int id) {
    LeaveMarketItem();
    if (id < 0 || id >= std::ssize(marketsItems)) return;
    selectedMarketItem = id;
    SetActive(marketsItems[id].cam, true);
    SetActive(marketsItems[id].obj, true);
}

void DecorationArea::UseMarketItem(bool inUse) {
    MarketItem* item = SelectedItem();
    if (!item) return;
    SetActive(item->obj, inUse);
    item->isUse = inUse;
}

bool DecorationArea::ChangeUseTypeMarketItem() {
    const MarketItem* item = SelectedItem();
    if (!item) return false;
    // The item pointer leads to the same element that UseMarketItem changes, so the value returned
    // below is the new one.
    UseMarketItem(!item->isUse);
    return item->isUse;
}

bool DecorationArea::TryBuyMarketItem() {
    MarketItem* item = SelectedItem();
    // Short of cash, an item is simply not bought: the price is on the button.
    if (!item || !CashManager::CheckCash(item->price)) return false;
    EventManager::Get().AddStats(SteamStatsID::decoration);
    item->isBuy = item->isUse = true;
    CashManager::AddCash(-item->price);
    return true;
}

// UnlockKey(0, 1, 2, 3) gives 0UnlockRoom1Furniture2MarketItem3. The key holds positions and no
// names, so reordering areas, rooms, parts or variants would hand saved ownership to something
// else.
std::string DecorationArea::UnlockKey(int areaIndex, int room, int part, int variant) {
    return fmt::format("{}UnlockRoom{}Furniture{}MarketItem{}", areaIndex, room, part, variant);
}

std::string DecorationArea::SelectedKey(int areaIndex, int room, int part) {
    return fmt::format("{}Selected_Room{}Furniture{}", areaIndex, room, part);
}

std::string DecorationArea::BuyKey(int areaIndex, int item) { return fmt::format("{}Buy{}", areaIndex, item); }

std::string DecorationArea::UseKey(int areaIndex, int item) { return fmt::format("{}Use{}", areaIndex, item); }

void DecorationArea::Save(int areaIndex) const {
    for (int k = 0; k < std::ssize(rooms); ++k)
        for (int l = 0; l < std::ssize(rooms[k].parts); ++l) {
            const Furniture& part = rooms[k].parts[l];
            for (int i = 0; i < std::ssize(part.marketList); ++i)
                Preferences::SetInt(UnlockKey(areaIndex, k, l, i), part.IsOwned(i) ? 1 : 0);
            Preferences::SetInt(SelectedKey(areaIndex, k, l), part.selectedIndex);
        }
    for (int j = 0; j < std::ssize(marketsItems); ++j) {
        Preferences::SetInt(BuyKey(areaIndex, j), marketsItems[j].isBuy ? 1 : 0);
        Preferences::SetInt(UseKey(areaIndex, j), marketsItems[j].isUse ? 1 : 0);
    }
}

Result<> DecorationArea::Load(int areaIndex) {
    for (int k = 0; k < std::ssize(rooms); ++k)
        for (int l = 0; l < std::ssize(rooms[k].parts); ++l) {
            Furniture& part = rooms[k].parts[l];
            // Starts at 1, although Save writes variant 0 as well: the first variant's flag is
            // left as it stands.
            for (int i = 1; i < std::ssize(part.marketList); ++i)
                part.marketList[i].unLock = Preferences::GetInt(UnlockKey(areaIndex, k, l, i)) == 1;
            const int selected = Preferences::GetInt(SelectedKey(areaIndex, k, l));
            // The stored index is checked before it is applied, as the part may not have that many
            // variants; a failure here ends the load before the market items are read.
            if (!part.HasVariant(selected))
                return Failure{fmt::format("{} of room {} has no variant {}", part.partID, rooms[k].roomID, selected)};
            part.SelectIndex(selected);
        }
    for (int j = 0; j < std::ssize(marketsItems); ++j) {
        MarketItem& item = marketsItems[j];
        item.isBuy = Preferences::GetInt(BuyKey(areaIndex, j)) != 0;
        item.isUse = Preferences::GetInt(UseKey(areaIndex, j)) != 0;
        item.ShowAsOwned();
    }
    return {};
}

}  // namespace forecourt
