/*
 * Keeps count of the player's tools and goods and decides which item is in hand. Menu choices,
 * pickups and lockpicking results lead to SwitchItem, a routine that puts the old item away, waits
 * for its animation and shows the new one; DirectClose does this without waiting. Both advance
 * `swaps`, by which a waiting routine notices that it has been overtaken. The counts also decide
 * which menu slots are locked, and Save and Load carry them to and from the game's data.
 */
#include "game/player/PlayerInventory.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/canvas/Label.h"
#include "engine/input/Action.h"
#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"
#include "game/cars/Car.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/core/SkillData.h"
#include "game/core/Statistics.h"
#include "game/monetization/InGameAd.h"
#include "game/office/TrashBox.h"
#include "game/office/TrashObj.h"
#include "game/player/Hammer.h"
#include "game/player/InputReader.h"
#include "game/player/LockpickController.h"
#include "game/ui/Feedback.h"
#include "game/ui/Tablet.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

constexpr float noticeSeconds = 3;
constexpr int metalPrice = 20;

}  // namespace

void PlayerInventory::OnEnable() {
    PlayerEvents& events = EventManager::PlayerEvents();
    Provide(events.Inventory, [this] { return this; });
    Listen(events.CollectTrash, &PlayerInventory::CollectTrash);
    Listen(events.TrashToBox, &PlayerInventory::TrashToBox);
    Listen(events.OpenLockPick, &PlayerInventory::OpenLockPick);
    InputReader& input = PerRun<InputReader>();
    Listen(input.playerInput.playerInventory, &PlayerInventory::Input_OpenInventory);
    Listen(input.Fire, &PlayerInventory::Input_LeftClick);
    Listen(input.PlayerHideItem, &PlayerInventory::Input_DropItem);
    // The callback holds a bare pointer to this object, which is why OnDisable clears it.
    menu.selectIndex = [this](int id) { ListenCircleMenu(id); };
    Localize();
    Listen(Localization::LanguageChanged(), &PlayerInventory::Localize);
}

void PlayerInventory::Localize() {
    for (CircleMenuData& entry : entries) entry.Localize();
}

void PlayerInventory::OnDisable() { menu.selectIndex = nullptr; }

void PlayerInventory::OnFirstFrame() {
    if (tablet) tablet->Setup();
}

Routine PlayerInventory::SwitchItem(int id) {
    // A swap may begin while another waits; the newest decides what ends up in hand.
    const int swap = ++swaps;
    switchingItem = true;
    // Metal is only counted and sold, never held, so choosing it empties the hands.
    if (id == Metal) id = Empty;
    // Trash and paper are put away by every swap, before any waiting. Code that hands over either
    // must therefore start its swap first and give the new thing afterwards.
    DropTrash();
    if (currentPaper && currentPaper->IsActiveSelf()) RemovePaper();
    // Emptied before the wait, so that a swap starting meanwhile does not play the same item's
    // exit again.
    if (const Ref<Node> shown = std::exchange(currentItem, nullptr)) {
        if (Animator* animator = shown->Get<Animator>(); animator && shown->IsActive()) {
            animator->SetTrigger("Out");
            co_await Seconds{switchSeconds};
        }
        // The item may have been destroyed or taken out again during the wait. If the hammer is
        // put away and chosen again at once, the second swap shows it immediately, and the first
        // then finds it in `currentItem` and leaves it visible.
        if (shown && shown != currentItem) shown->SetActive(false);
    }
    // A newer swap has begun, so what to show is no longer this one's to decide.
    if (swap != swaps) co_return;
    Show(id);
    co_await Seconds{switchSeconds};
    // Only the newest swap lowers the flag; until then OpenLockPick turns requests down.
    if (swap == swaps) switchingItem = false;
}

void PlayerInventory::Show(int id) {
    currentItemID = id;
    // An id past the end of the list leaves nothing in hand, though `currentItemID` still records
    // it.
    currentItem = id < static_cast<int>(inventoryList.size()) ? inventoryList[id] : nullptr;
    if (currentItem) currentItem->SetActive(true);
}

void PlayerInventory::CloseItem() { Start(SwitchItem(Empty)); }

void PlayerInventory::ClosingItem() { CloseItem(); }

void PlayerInventory::DirectClose() {
    // Makes a SwitchItem that is still waiting give up before it shows its item.
    ++swaps;
    switchingItem = true;
    DropTrash();
    if (currentPaper && currentPaper->IsActiveSelf()) RemovePaper();
    if (currentItem) std::exchange(currentItem, nullptr)->SetActive(false);
    Show(Empty);
    switchingItem = false;
}

void PlayerInventory::ListenCircleMenu(int id) {
    // Choosing the item already in hand puts it away.
    if (id == currentItemID) return CloseItem();
    Start(SwitchItem(id));
}

void PlayerInventory::LockSlots() {
    const auto lock = [this](int id, bool locked) {
        // A slot the menu does not have is passed over.
        if (id < static_cast<int>(menu.slots.size())) menu.slots[id].isLock = locked;
    };
    lock(TabletItem, tabletCount == 0);
    lock(Beer, beerCount <= 0);
    lock(Metal, metalCount == 0);
    lock(HammerItem, hammerCount == 0);
    // Without its skill data assigned, the sponge counts as unlocked, and so does the washing
    // machine below.
    lock(Sponge, spongeSkill && spongeSkill->isLock);
    lock(CarWashMachine, carWashMachineSkill && carWashMachineSkill->isLock);
}

void PlayerInventory::Input_OpenInventory() {
    CloseItem();
    // The locks are worked out afresh at each opening, so AddTablet and AddHammer need only change
    // their counts.
    LockSlots();
    Log::Info("Player tool open");
    menu.playerToolActivated = true;
    EventManager::UIEvents().OpenCirclePanel(&menu);
}

void PlayerInventory::Input_LeftClick(const ActionCallback& callback) {
    Log::Info("LeftClick called: {}, isPerformed: {}", static_cast<int>(callback.phase), callback.IsPerformed());
    // The input reports several phases of one click; acting only on the performed one gives a
    // single stroke per click.
    if (hammer && hammer->GetNode().IsActive() && callback.IsPerformed()) hammer->LeftClick();
}

void PlayerInventory::Input_DropItem() {
    // The tablet is asked to hide itself; the other items go through the usual swap.
    if (currentItemID == TabletItem && tablet) return tablet->Hide();
    CloseItem();
}

void PlayerInventory::CollectTrash(TrashObj& trash) {
    trash.isInteractable = false;
    // Has to come before the new trash is stored, because the swap starts by dropping whatever is
    // carried and switching `trashParent` off.
    CloseItem();
    if (trashParent) trashParent->SetActive(true);
    currentTrash = trash;
    if (trashParent) trash.SetupCarry(*trashParent);
}

void PlayerInventory::DropTrash() {
    // `currentTrash` is emptied before the event goes out, so a listener that calls back in finds
    // nothing left to drop.
    if (const Ref<TrashObj> trash = std::exchange(currentTrash, nullptr)) {
        EventManager::PlayerEvents().DropTrash(*trash);
        trash->Release();
    }
    if (trashParent) trashParent->SetActive(false);
}

void PlayerInventory::TrashToBox(TrashBox& box) {
    // Here the box takes over the trash, so neither the drop event nor Release is called.
    if (const Ref<TrashObj> trash = std::exchange(currentTrash, nullptr)) box.ThrowTrash(trash.Get(), false);
    if (trashParent) trashParent->SetActive(false);
}

void PlayerInventory::OpenLockPick(Car& car) {
    if (switchingItem) return;
    if (lockPickCount <= 0) {
        EventManager::Get().NewNotification("lockpickin yok!", noticeSeconds);
        return;
    }
    // The lockpick learns its car before the swap brings it into view. No pick is used up here;
    // AddLockPick changes the count.
    if (lockPick) lockPick->SetCar(car);
    Start(SwitchItem(LockPick));
}

void PlayerInventory::AddTablet() { tabletCount = 1; }

void PlayerInventory::AddHammer() { hammerCount = 1; }

void PlayerInventory::AddBeer(int v) {
    beerCount += v;
    if (Beer < static_cast<int>(menu.slots.size())) menu.slots[Beer].isLock = beerCount <= 0;
    // Gaining bottles only updates the count and the lock. Using one also changes the hands: going
    // from 3 to 2 swaps to a fresh bottle, and going from 1 to 0 empties them.
    if (v >= 0) return;
    // The next bottle, if there is one.
    if (beerCount == 0) return CloseItem();
    Start(SwitchItem(Beer));
}

void PlayerInventory::AddMetal() {
    if (Metal < static_cast<int>(menu.slots.size())) menu.slots[Metal].isLock = false;
    ++metalCount;
}

void PlayerInventory::SellAllMetal() {
    // With nothing to sell, the player gets a notice, and neither cash nor statistics change.
    if (metalCount <= 0) return Notify("junkyard_noHaveMetal", noticeSeconds);
    // Four pieces bring 80. The statistic and the notice need the count as well, so it is zeroed
    // only after them.
    const int earned = metalPrice * metalCount;
    EventManager::Get().AddStatsWithValue(SteamStatsID::sell_metal, metalCount);
    EventManager::Get().NewNotification(Localization::Get("junkyard_sellMetal", metalCount, earned), noticeSeconds);
    CashManager::AddCash(earned);
    metalCount = 0;
    if (Metal < static_cast<int>(menu.slots.size())) menu.slots[Metal].isLock = true;
    Report("Junkyard_money_earned");
}

void PlayerInventory::AddLockPick(int v) { lockPickCount += v; }

void PlayerInventory::FailLockPick() { CloseItem(); }

void PlayerInventory::SuccesLockPick() { CloseItem(); }

int PlayerInventory::AddAuctionTicket(float price) {
    // Returns 0 if a ticket is already held, 2 if the cash check fails and 1 once bought. No more
    // than one is held at a time, and only a purchase costs money.
    if (auctionTicket > 0) return 0;
    if (!CashManager::CheckCash(price)) return 2;
    CashManager::AddCash(-price);
    auctionTicket = 1;
    if (InGameAd::Instance()) Report("Car_auction_ticket_Buy", "tutorial_car_auction_ticketBuy");
    return 1;
}

void PlayerInventory::AddPaper(const std::string& carName) {
    // Comes before the paper is shown, since the swap would remove a paper that is already active.
    CloseItem();
    if (currentPaper) currentPaper->SetActive(true);
    if (!paperText) return;
    const std::string name = KellHelper::Bold(KellHelper::Color(carName, "orange"));
    paperText->SetText(
        fmt::format("dün gece 1 hırsızın galerine girip {} arabası çaldığı görülmüş.polisler bu olayın "
                    "üzerine düşerek hırsızın bulunması için uğraşacaktır.",
                    name));
}

void PlayerInventory::RemovePaper() {
    if (currentPaper) currentPaper->SetActive(false);
}

void PlayerInventory::Save(GameData& game) {
    isWorkingData = true;
    Log::Info("saving inventory");
    data = {.tabletCount = tabletCount,
            .hammerCount = hammerCount,
            .beerCount = beerCount,
            .metalCount = metalCount,
            .lockPickCount = lockPickCount,
            .auctionTicket = auctionTicket};
    // What is in hand is not part of the saved data, which is why Load finishes by emptying the
    // hands.
    game.inventorySave = data;
    Log::Info("saving inventory is done");
    isWorkingData = false;
}

void PlayerInventory::Load(const GameData& game) {
    isWorkingData = true;
    Log::Info("loading inventory");
    data = game.inventorySave;
    // Negative counts are raised to 0, so a stored -2 reads as none. LockSlots compares the
    // tablet, hammer and metal with exactly 0 and would leave their slots open on a negative
    // count.
    tabletCount = std::max(data.tabletCount, 0);
    hammerCount = std::max(data.hammerCount, 0);
    beerCount = std::max(data.beerCount, 0);
    metalCount = std::max(data.metalCount, 0);
    lockPickCount = std::max(data.lockPickCount, 0);
    auctionTicket = std::max(data.auctionTicket, 0);
    Start(SwitchItem(Empty));
    Log::Info("loading inventory is done");
    isWorkingData = false;
}

}  // namespace forecourt
