/*
 * Runs the shop of edit mode, from the item buttons to the money. ShowCategory ties each button to
 * an item, and ClickItem then either starts the item's video or puts the part in the player's hand
 * through BuildingPlacer. No cash moves on the click: the registry's placing and destroying events
 * lead to OnPlaced and OnDestroyed, which charge and refund. Two pieces of shared state keep that
 * fair: `moving` marks a part already paid for, and `isTrading` silences both handlers.
 */
#include "game/office/BuildingMenu.h"

#include <fmt/core.h>

#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/scene/Node.h"
#include "engine/system/Json.h"
#include "engine/system/Preferences.h"
#include "game/core/AutoSaveSystem.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/monetization/AdsManager.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/ui/UI_Manager.h"
#include "kits/building/BuildingPlacer.h"
#include "kits/building/PartRegistry.h"

namespace forecourt {
namespace {

// Places in the category list, used to pick the analytics event. The locks go by the category's id
// instead, so the list's order and its ids have to agree.
constexpr int windows = 1, doors = 2, supports = 3;
constexpr const char* videoPlacement = "Reward_ad_watch_officeEdit";
constexpr const char* tabEvents[] = {"officeEdit_Wall_clk", "officeEdit_Window_clk", "officeEdit_Door_clk",
                                     "officeEdit_Supports_clk", "officeEdit_decoration_clk"};

struct ShopFile {
    std::vector<BuildingMenu::Category> categories;
    void Fields(auto& field) { field("categories", categories); }
};

/// The first item of a category that waits for a video; none for categories without videos.
int FirstLockedItem(const BuildingMenu::Category& category) {
    // Items count from 0, so the first two windows and the first five doors are free, while every
    // support waits for a video.
    if (category.id == "Windows") return 2;
    if (category.id == "Doors") return 5;
    if (category.id == "Supports") return 0;
    return std::numeric_limits<int>::max();
}

/// The analytics event of an item's video, or empty.
std::string VideoEvent(int category, int item) {
    constexpr const char* windowEvents[] = {"Window_1", "Window_2", "Window_3"};
    constexpr const char* doorEvents[] = {"Door_1", "Door_2", "Door_3"};
    constexpr const char* supportEvents[] = {"Stair", "Car_lift", "Car_base"};
    const auto pick = [&](const char* const(&names)[3], int first) -> std::string {
        // Door item 6 gives 6 - 5 = 1 and so "Reward_ad_watch_officeEdit_Door_2". Item 8 gives 3,
        // past the names, and has no event though it can still be locked.
        const int at = item - first;
        return at >= 0 && at < 3 ? fmt::format("{}_{}", videoPlacement, names[at]) : "";
    };
    if (category == windows) return pick(windowEvents, 2);
    if (category == doors) return pick(doorEvents, 5);
    if (category == supports) return pick(supportEvents, 0);
    return {};
}

float Credit() {
    const OfficeUpgradeManager* manager = OfficeUpgradeManager::Instance();
    return manager ? manager->Money() : 0;
}

// The amount is a change and not a new balance: negative to charge, positive to refund.
void Pay(float amount) {
    if (OfficeUpgradeManager* manager = OfficeUpgradeManager::Instance()) manager->SetMoney(amount);
}

}  // namespace

std::vector<BuildingMenu::Category> BuildingMenu::LoadShop() { return LoadData<ShopFile>("building.json").categories; }

std::string BuildingMenu::VideoKey(int category, int item) { return fmt::format("item{}_{}", category, item); }

bool BuildingMenu::IsLocked(int category, int item) const {
    // A category out of range counts as unlocked.
    if (category < 0 || category >= std::ssize(categories)) return false;
    return item >= FirstLockedItem(categories[category]) && Preferences::GetInt(VideoKey(category, item)) != 1;
}

void BuildingMenu::OnEnable() {
    if (PartRegistry* registry = PartRegistry::Instance()) {
        Listen(registry->placing, &BuildingMenu::OnPlaced);
        Listen(registry->destroying, &BuildingMenu::OnDestroyed);
    }
    // Remembers the part being picked up, so that OnPlaced can tell a move from a purchase.
    if (BuildingPlacer* placer = BuildingPlacer::Instance())
        Listen(placer->pickingUp, [this](BuildingPart& part) { moving = part; });
    Listen(EventManager::OfficeEvents().OnEditModeStatusChanged, [this](bool isOn) {
        if (!isOn || !takePictures) return;
        // The exchange empties the function before calling it, so the pictures are taken once
        // however often edit mode is entered. The category is then shown again to put the new
        // thumbnails on its buttons.
        std::exchange(takePictures, nullptr)();
        ShowCategory(currentCategory);
    });
}

void BuildingMenu::OnFirstFrame() { ShowCategory(0); }

void BuildingMenu::SetItemPrices(float multipler, float sellPricePercent) {
    for (Category& category : categories)
        for (Item& item : category.items) {
            // With a buy price of 150, a multiplier of 1.5 and a share of 0.5, the item costs 225
            // and sells for 112, cut from 112.5. A second call would multiply the 225 again.
            item.buyPrice = static_cast<int>(static_cast<float>(item.buyPrice) * multipler);
            item.sellPrice = static_cast<int>(static_cast<float>(item.buyPrice) * sellPricePercent);
        }
}

void BuildingMenu::ShowCategory(int index) {
    if (index >= 0 && index < std::ssize(tabEvents)) Report(tabEvents[index]);
    if (index < 0 || index >= std::ssize(categories)) return;
    currentCategory = index;
    // The open category's tab is the one that cannot be clicked.
    for (int t = 0; t < std::ssize(categoryTabs); ++t)
        if (Element* tab = categoryTabs[t] ? categoryTabs[t]->Get<Element>() : nullptr)
            tab->SetInteractable(t != index);

    const PartRegistry* registry = PartRegistry::Instance();
    const std::vector<Item>& items = categories[index].items;
    // With 8 buttons and 5 items, slots 0 to 4 are filled, and 5 to 7 are hidden and marked -1,
    // which ClickItem and WatchVideo take as nothing to do. Items beyond the number of buttons are
    // not shown.
    for (int slot = 0; slot < std::ssize(itemButtons); ++slot) {
        ItemButton& shown = itemButtons[slot];
        const bool isUsed = slot < std::ssize(items);
        shown.category = isUsed ? index : -1;
        shown.item = isUsed ? slot : -1;
        if (shown.button) shown.button->SetActive(isUsed);
        if (!isUsed) continue;
        const PartKind* kind = registry ? registry->FindKind(items[slot].part) : nullptr;
        if (shown.thumbnail) shown.thumbnail->SetTexture(kind ? kind->thumbnail : nullptr);
        // A part the registry does not know shows its identifier as its name and has no thumbnail;
        // ClickItem will not select it.
        if (shown.name) shown.name->SetPlainText(kind ? kind->name : items[slot].part);
        if (shown.price) shown.price->SetPlainText(KellHelper::GetFormatWithDollar(items[slot].buyPrice));
        if (shown.videoButton) shown.videoButton->SetActive(IsLocked(index, slot));
    }
}

void BuildingMenu::ClickItem(int slot) {
    if (slot < 0 || slot >= std::ssize(itemButtons) || itemButtons[slot].item < 0) return;
    const ItemButton& shown = itemButtons[slot];
    if (IsLocked(shown.category, shown.item)) return WatchVideo(slot);
    const Item& item = categories[shown.category].items[shown.item];
    BuildingPlacer* placer = BuildingPlacer::Instance();
    const PartRegistry* registry = PartRegistry::Instance();
    const PartKind* kind = registry ? registry->FindKind(item.part) : nullptr;
    if (!placer || !kind) return;
    // This only tests that the part can be afforded; the charge waits until it is set down.
    if (Credit() >= static_cast<float>(item.buyPrice)) {
        placer->Select(*kind);
        placer->ChangeMode(BuildMode::PLACE);
        if (touchControls) touchControls->SetActive(true);
    } else {
        PutDown();
        UI_Manager::NotEnoughCash();
    }
}

void BuildingMenu::PutDown() {
    if (touchControls) touchControls->SetActive(false);
    if (BuildingPlacer* placer = BuildingPlacer::Instance()) placer->ChangeMode(BuildMode::NONE);
}

void BuildingMenu::OnPlaced(BuildingPart& part) {
    // Only parts that have really been placed are charged, and none while trading is off.
    if (part.state != PartState::Placed || !isTrading) return;
    // A part the player moved was paid for when it first went down.
    if (moving == &part) {
        moving = nullptr;
        return;
    }
    // A part that no item sells costs nothing.
    const Item* item = FindItem(part.Identifier());
    if (!item) return;
    const auto price = static_cast<float>(item->buyPrice);
    // Checked again because one selection can be set down several times, and the cash may have
    // changed since the click.
    if (Credit() < price) {
        TakeBack(part);
        UI_Manager::NotEnoughCash();
        return PutDown();
    }
    Pay(-price);
    // The part stays in hand while another can be paid for. With 500 in cash and a price of 200,
    // the first leaves 300 and building goes on; the second leaves 100 and ends it.
    if (Credit() < price) PutDown();
}

void BuildingMenu::TakeBack(BuildingPart& part) {
    // Destroying the part raises the registry's event, and OnDestroyed would pay the sell price
    // for a part that was never paid for. Trading must therefore be off during the call and back
    // on after it.
    isTrading = false;
    if (PartRegistry* registry = PartRegistry::Instance()) registry->Destroy(part);
    isTrading = true;
}

void BuildingMenu::OnDestroyed(BuildingPart& part) {
    // Forgotten before the early return, so that the mark goes even when the part is a preview or
    // trading is off.
    if (moving == &part) moving = nullptr;
    if (part.state == PartState::Preview || !isTrading) return;
    if (const Item* item = FindItem(part.Identifier())) Pay(static_cast<float>(item->sellPrice));
}

const BuildingMenu::Item* BuildingMenu::FindItem(const std::string& identifier) const {
    // If two items sell the same kind, the first in list order sets the price.
    for (const Category& category : categories)
        for (const Item& item : category.items)
            if (item.part == identifier) return &item;
    return nullptr;
}

// A kind that the shop does not sell counts as unlocked.
bool BuildingMenu::IsLocked(const std::string& identifier) const {
    for (int category = 0; category < std::ssize(categories); ++category)
        for (int item = 0; item < std::ssize(categories[category].items); ++item)
            if (categories[category].items[item].part == identifier) return IsLocked(category, item);
    return false;
}

void BuildingMenu::WatchVideo(int slot) {
    if (slot < 0 || slot >= std::ssize(itemButtons)) return;
    // Category and item are copied now because the slot may show another category by the time the
    // video pays.
    const int category = itemButtons[slot].category, item = itemButtons[slot].item;
    if (item < 0) return;
    AdsManager::ShowRewardedAd(videoPlacement, *this, [this, category, item] { GiveReward(category, item); });
}

void BuildingMenu::GiveReward(int category, int item) {
    Preferences::SetInt(VideoKey(category, item), 1);
    if (const std::string event = VideoEvent(category, item); !event.empty()) Report(event);
    // Only a button that still shows this item loses its video button; if another category is
    // open, the next ShowCategory reads the saved preference.
    for (const ItemButton& shown : itemButtons)
        if (shown.category == category && shown.item == item && shown.videoButton) shown.videoButton->SetActive(false);
    AutoSaveSystem::SaveGame();
}

}  // namespace forecourt
