#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/GameData.h"
#include "game/core/ISaveable.h"
#include "game/ui/CircleMenu.h"

namespace forecourt {

class Car;
class Hammer;
class Label;
class LockpickController;
class Tablet;
class TrashBox;
class TrashObj;
struct ActionCallback;
struct Skill;

/// What the player carries: the counts of the things bought or found, the one hand item held up in first person, a
/// bag of trash, and the newspaper. The inventory key opens the item wheel, whose sectors are the hand items.
class PlayerInventory final : public Behaviour, public ISaveable {
public:
    /// The hand items, by their index in `inventoryList` and in the wheel.
    enum ItemID {
        Empty = 0,
        TabletItem = 1,
        Sponge = 2,
        CarWashMachine = 3,
        Beer = 4,
        HammerItem = 5,
        Metal = 6,
        LockPick = 7
    };
    static constexpr float switchSeconds = .2f;

    /// Where carried trash is held, in front of the camera; shown only while trash is carried.
    Ref<Node> trashParent;
    Ref<TrashObj> currentTrash;
    Ref<Node> currentPaper;
    Ref<Label> paperText;
    /// The object of the hand item shown, which is none only during a swap.
    Ref<Node> currentItem;
    Ref<LockpickController> lockPick;
    int currentItemID = Empty;
    bool switchingItem = false;

    int tabletCount = 0, hammerCount = 0, beerCount = 0, auctionTicket = 0, metalCount = 0, lockPickCount = 0;

    /// One object per hand item, by `ItemID`.
    std::vector<Ref<Node>> inventoryList;
    /// The wheel's entries, one per hand item that the wheel offers, and its request, whose slots point at them.
    std::vector<CircleMenuData> entries;
    CircleMenuSlots menu;
    const Skill* spongeSkill = nullptr;
    const Skill* carWashMachineSkill = nullptr;
    InventorySaveData data;
    Ref<forecourt::Tablet> tablet;
    Ref<forecourt::Hammer> hammer;

    void ClosingItem();
    void DirectClose();
    void AddTablet();
    void AddHammer();
    void AddBeer(int v);
    void AddMetal();
    void SellAllMetal();
    void AddLockPick(int v);
    void FailLockPick();
    void SuccesLockPick();
    bool IsHaveAnAuctionTicket() const { return auctionTicket > 0; }
    /// 1 when bought, 0 when one is held already, 2 when the cash is short.
    int AddAuctionTicket(float price);
    void RemoveAuctionTicket() { auctionTicket = 0; }
    void AddPaper(const std::string& carName);
    void RemovePaper();
    void DropTrash();

    std::string_view DataID() const override { return "Inventory"; }
    bool IsWorkingData() const override { return isWorkingData; }
    void Save(GameData& game) override;
    void Load(const GameData& game) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    Routine SwitchItem(int id);
    void Localize();
    /// Makes that item the one in hand, and shows it.
    void Show(int id);
    void CloseItem();
    /// Greys the sectors of what the player has none of, just before the wheel opens.
    void LockSlots();
    void ListenCircleMenu(int id);
    void Input_OpenInventory();
    void Input_LeftClick(const ActionCallback& callback);
    void Input_DropItem();
    void CollectTrash(TrashObj& trash);
    void TrashToBox(TrashBox& box);
    void OpenLockPick(Car& car);

    bool isWorkingData = false;
    /// Counts the swaps begun, so that one overtaken by a newer swap leaves the hand to it.
    int swaps = 0;
};

}  // namespace forecourt
