/*
 * Turns clicks into choices on the current area and then redraws the buttons from what the area
 * reports. The area owns the cameras, the previews and the record of what is bought; the panel
 * keeps indices of its own to know what to close and what to buy. Init has to come first, as it
 * supplies the manager from which SelectManager takes the current area, and the other actions do
 * nothing without one, save that Back closes the panel.
 */
#include "game/office/DecorationPanel.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/Symbol.h"
#include "engine/scene/Node.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Statistics.h"
#include "game/monetization/AdsManager.h"
#include "game/office/DecorationArea.h"
#include "game/office/DecorationManager.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

constexpr float lockedAlpha = .4f;

/// Shows as many buttons as there are things, each with its thing's icon.
template <class Things, class IconOf>
void ShowEach(std::vector<DecorationPanel::IconButton>& buttons, const Things& things, IconOf iconOf) {
    // Walks the buttons, not the things: with 5 buttons and 3 things the last 2 buttons are
    // hidden, and with 5 buttons and 7 things the last 2 things get no button.
    for (int i = 0; i < std::ssize(buttons); ++i) {
        const bool exists = i < std::ssize(things);
        SetActive(buttons[i].button, exists);
        if (exists && buttons[i].icon) buttons[i].icon->SetIcon(iconOf(things[i]));
    }
}

}  // namespace

void DecorationPanel::Init(DecorationManager& manager) {
    decorationManager = manager;
    for (int a = 0; a < std::ssize(managerBttns); ++a) {
        if (!managerBttns[a]) continue;
        // Three outcomes: a missing area hides its button, a locked one leaves it visible but
        // faint and not clickable, and an open one shows it in full.
        const bool exists = a < std::ssize(manager.areas) && manager.areas[a];
        const bool open = exists && !manager.areas[a]->isLock;
        managerBttns[a]->SetActive(exists);
        managerBttns[a]->SetInteractable(open);
        managerBttns[a]->alpha = open ? 1 : lockedAlpha;
    }
    SelectManager(0);
    Open();
}

void DecorationPanel::HideDetails() {
    SetActive(furnitureMainPanel, false);
    SetActive(furniturePanel, false);
    SetActive(marketPanel, false);
    SetActive(signPanel, false);
    SetActive(buyButton, false);
}

void DecorationPanel::SelectManager(int id) {
    if (!decorationManager || id < 0 || id >= std::ssize(decorationManager->areas)) return;
    // The old area is closed while it can still be reached through currentManager; otherwise its
    // camera would stay on and its preview in place.
    if (currentManager) currentManager->Close();
    currentManager = decorationManager->areas[id];
    if (!currentManager) return;
    currentManager->GoMain();
    HideDetails();
    selectedRoomIndex = selectedFurnitureIndex = selectedFurnitureTypeIndex = -1;
    for (int i = 0; i < std::ssize(rooms); ++i) {
        const bool exists = i < std::ssize(currentManager->rooms);
        SetActive(rooms[i].button, exists);
        if (exists && rooms[i].label) rooms[i].label->SetKey(currentManager->rooms[i].NameKey());
    }
    SetActive(marketBttn, !currentManager->marketsItems.empty());
    SelectMarketItem(-1);
}

// The area decides whether the room opens, and selectedRoomIndex stays -1 unless it did. The
// parts' panel takes sibling index id + 1: room 2 puts it at 3, just after buttons 0 to 2,
// provided that the room buttons come first among the siblings.
void DecorationPanel::SelectedRoom(int id) {
    if (!currentManager) return;
    const bool opened = currentManager->SelectRoom(id);
    SetActive(furnitureMainPanel, opened);
    selectedRoomIndex = selectedFurnitureIndex = -1;
    SetActive(furniturePanel, false);
    SetActive(marketPanel, false);
    SetActive(signPanel, false);
    SetActive(buyButton, false);
    SelectMarketItem(-1);
    if (!opened) return;
    selectedRoomIndex = id;
    // Under the room's own button, as in an accordion.
    if (furnitureMainPanel) furnitureMainPanel->SetSiblingIndex(static_cast<std::size_t>(id) + 1);
    ShowEach(furnitures, currentManager->rooms[id].parts, [](const Furniture& part) { return part.furnitureIcon; });
}

void DecorationPanel::SelectMarket() {
    if (!currentManager) return;
    // Choosing the open room a second time closes it.
    if (selectedRoomIndex != -1) currentManager->SelectRoom(selectedRoomIndex);
    currentManager->GoMain();
    SetActive(furnitureMainPanel, false);
    SetActive(furniturePanel, false);
    SetActive(signPanel, false);
    SetActive(buyButton, false);
    selectedRoomIndex = selectedFurnitureIndex = -1;
    SetActive(marketPanel, true);
    ShowEach(marketItemSlots, currentManager->marketsItems,
             [](const DecorationArea::MarketItem& item) { return item.icon; });
    SelectMarketItem(-1);
}

void DecorationPanel::SelectMarketItem(int id) {
    if (!currentManager) return;
    currentManager->SelectMarketItem(id);
    ShowMarketButtons();
}

void DecorationPanel::ShowMarketButtons() {
    // At most one of the three buttons is on: buy for an item not yet owned, marketNotUseBttn for
    // one in use, marketUseBttn for one owned but put away. With no item chosen, all three are
    // off.
    const DecorationArea::MarketItem* item = currentManager ? currentManager->SelectedItem() : nullptr;
    SetActive(marketBuyBttn, item && !item->isBuy);
    SetActive(marketNotUseBttn, item && item->isBuy && item->isUse);
    SetActive(marketUseBttn, item && item->isBuy && !item->isUse);
    if (marketItemName) {
        marketItemName->SetActive(item != nullptr);
        if (item) marketItemName->SetKey(item->itemname);
    }
    if (item && !item->isBuy && marketPrice) marketPrice->SetText(KellHelper::GetFormatWithDollar(item->price));
    MarkOwned();
}

void DecorationPanel::SelectedMainFurniture(int id) {
    if (!currentManager) return;
    selectedFurnitureIndex = id;
    currentManager->SelectFurniture(id);
    SetActive(buyButton, false);
    // Read back from the area instead of trusting the index, since the area refuses one that its
    // open room does not have.
    const Furniture* part = currentManager->SelectedFurniture();
    if (!part) return;
    if (partName) partName->SetKey("decorationPart_" + part->partID);
    SetActive(signPanel, part->IsSign());
    SetActive(furniturePanel, !part->IsSign());
    if (part->IsSign()) return;
    ShowEach(furnituresTypes, part->marketList, [](const Furniture::MarketList& variant) { return variant.itemIcon; });
    for (int i = 0; i < std::ssize(furnituresTypes) && i < std::ssize(part->marketList); ++i)
        Paint(furnituresTypes[i], part->marketList[i].swatch);
    MarkOwned();
}

// The weighted sum estimates how bright the swatch looks, with green counting most. Yellow (1, 1,
// 0) gives .3 + .59 = .89, above .6, and takes iconOnLight; pure red gives .3 and takes
// iconOnDark.
void DecorationPanel::Paint(IconButton& button, Color swatch) const {
    constexpr float lightSwatch = .6f;
    const float luma = .3f * swatch.r + .59f * swatch.g + .11f * swatch.b;
    if (button.face) button.face->SetColor(swatch);
    if (button.icon) button.icon->SetColor(luma > lightSwatch ? iconOnLight : iconOnDark);
}

void DecorationPanel::MarkOwned() {
    const Furniture* part = currentManager ? currentManager->SelectedFurniture() : nullptr;
    for (int i = 0; i < std::ssize(furnituresTypes); ++i) SetActive(furnituresTypes[i].owned, part && part->IsOwned(i));
    for (int j = 0; j < std::ssize(marketItemSlots); ++j) {
        const bool bought =
            currentManager && j < std::ssize(currentManager->marketsItems) && currentManager->marketsItems[j].isBuy;
        SetActive(marketItemSlots[j].owned, bought);
    }
}

void DecorationPanel::SelectFurniture(int id) {
    Furniture* part = currentManager ? currentManager->SelectedFurniture() : nullptr;
    if (!part || !part->HasVariant(id)) return;
    // Click_Buy pays for the variant remembered here, so the index is set only once the part is
    // known to have it.
    selectedFurnitureTypeIndex = id;
    const bool owned = part->IsOwned(id);
    if (!owned && buyPrice) buyPrice->SetText(KellHelper::GetFormatWithDollar(part->marketList[id].price));
    SetActive(buyButton, !owned);
    currentManager->SelectFurnitureType(id);
}

void DecorationPanel::Click_Buy() {
    Furniture* part = currentManager ? currentManager->SelectedFurniture() : nullptr;
    if (!part || !part->HasVariant(selectedFurnitureTypeIndex)) return;
    const double price = part->marketList[selectedFurnitureTypeIndex].price;
    // Too little cash ends the purchase with a notice before money or ownership changes, and the
    // variant stays on show as a preview.
    if (!CashManager::CheckCash(price)) return UI_Manager::NotEnoughCash();
    EventManager::Get().AddStats(SteamStatsID::decoration);
    CashManager::AddCash(-price);
    part->Buy(selectedFurnitureTypeIndex);
    SetActive(buyButton, false);
    MarkOwned();
}

void DecorationPanel::Click_BuyMarketItem() {
    if (!currentManager || !currentManager->TryBuyMarketItem()) return;
    // A bought item starts in use.
    ShowMarketButtons();
}

void DecorationPanel::Click_UseMarketItem() {
    if (!currentManager) return;
    currentManager->ChangeUseTypeMarketItem();
    ShowMarketButtons();
}

// Goes back one step at a time. Passing the open room's own index to SelectedRoom closes that
// room, along with any part chosen in it; next a chosen market item is dropped while the market
// stays listed; with neither left, the panel closes.
void DecorationPanel::Back() {
    if (!currentManager) return Close();
    if (selectedRoomIndex != -1) return SelectedRoom(selectedRoomIndex);
    if (currentManager->SelectedMarketItem() == -1) return Close();
    currentManager->GoMain();
    SelectMarketItem(-1);
}

void DecorationPanel::Close() {
    if (currentManager) currentManager->Close();
    if (decorationManager)
        decorationManager->EndDecaration();
    else
        UI_PanelBase::Close();
}

// Tied to disabling and not to Close, so the banner is asked for whichever way the panel is turned
// off.
void DecorationPanel::OnDisable() { AdsManager::ShowBannerAd(AdsManager::BannerAdTypes::BANNER); }

}  // namespace forecourt
