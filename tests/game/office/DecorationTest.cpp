/*
 * Checks how furniture and market items are previewed, bought, saved and loaded. Some tests work
 * on small areas that Lounge builds on a Rig; the others start a whole game through a Robot and go
 * through the manager's two areas, the panel and its buttons. State passes from one Lounge to
 * another by way of Preferences, under keys made from the indices of area, room, part and variant.
 * A choice is kept only for a variant that is owned, so loading must read ownership before the
 * choice.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Element.h"
#include "engine/scene/Node.h"
#include "engine/system/Preferences.h"
#include "game/core/EventManager.h"
#include "game/office/DecorationArea.h"
#include "game/office/DecorationManager.h"
#include "game/office/DecorationPanel.h"
#include "game/town/MyHouse.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// A room of one sofa in three models, and an aquarium for sale, every camera switched off.
DecorationArea& Lounge(Node& root, std::string name = "lounge") {
    Node& node = root.AddChild(std::move(name));
    const auto off = [&node](std::string part) -> Node& {
        Node& child = node.AddChild(std::move(part));
        child.SetActive(false);
        return child;
    };
    auto& area = node.Add<DecorationArea>();
    area.mainCam = off("view");
    DecorationArea::Room& room = area.rooms.emplace_back();
    room.roomID = "lounge";
    room.cam = off("room view");
    Furniture& sofa = room.parts.emplace_back();
    sofa.partID = "sofa";
    sofa.cam = off("sofa view");
    for (int i = 0; i < 3; ++i) {
        Furniture::MarketList& variant = sofa.marketList.emplace_back();
        // Only variant 0 starts owned, and the prices come out as 0, 100 and 200.
        variant.unLock = i == 0;
        variant.price = 100 * i;
        variant.model = node.AddChild("sofa " + std::to_string(i));
    }
    // New nodes start switched on, so until this call all three sofas would show; it leaves only
    // model 0.
    sofa.SelectIndex(0);
    DecorationArea::MarketItem& tank = area.marketsItems.emplace_back();
    tank.cam = off("tank view");
    tank.obj = off("tank");
    tank.price = 500;
    return area;
}

// The reference points into the area's own vectors, so it holds only while no room or part is
// added.
Furniture& SofaOf(DecorationArea& area) { return area.rooms[0].parts[0]; }

/// Which of the sofa's models show.
std::vector<bool> Shown(const Furniture& part) {
    std::vector<bool> shown;
    for (const Furniture::MarketList& variant : part.marketList) shown.push_back(variant.model->IsActiveSelf());
    return shown;
}

DecorationManager& Manager() { return *EventManager::Get().DecorationManager(); }
DecorationPanel& Panel() { return *Scenes::Find<DecorationPanel>(); }

}  // namespace

// Stored progress is found by these exact strings, so a change in a word or in the order of the
// numbers would leave earlier saves unread. Two-digit indices are written in full, as with room 10
// and variant 12.
TEST(Decoration, KeysNameTheAreaRoomPartAndVariantInDigits) {
    EXPECT_EQ(DecorationArea::UnlockKey(0, 1, 2, 3), "0UnlockRoom1Furniture2MarketItem3");
    EXPECT_EQ(DecorationArea::UnlockKey(1, 10, 0, 12), "1UnlockRoom10Furniture0MarketItem12");
    EXPECT_EQ(DecorationArea::SelectedKey(1, 0, 4), "1Selected_Room0Furniture4");
    EXPECT_EQ(DecorationArea::BuyKey(0, 3), "0Buy3");
    EXPECT_EQ(DecorationArea::UseKey(1, 0), "1Use0");
}

TEST(Decoration, SavesEveryVariantsOwnershipAndReadsItBeforeTheChoice) {
    Rig rig;
    DecorationArea& area = Lounge(rig.Root());
    // Buying also selects: the saved choice below is 2 without any SelectIndex(2).
    SofaOf(area).Buy(2);
    area.Save(0);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(Preferences::GetInt("0UnlockRoom0Furniture0MarketItem0", -1), 1) << "variant 0 is always owned";
    EXPECT_EQ(Preferences::GetInt("0UnlockRoom0Furniture0MarketItem1", -1), 0);
    EXPECT_EQ(Preferences::GetInt("0UnlockRoom0Furniture0MarketItem2", -1), 1);
    EXPECT_EQ(Preferences::GetInt("0Selected_Room0Furniture0", -1), 2);
    EXPECT_EQ(Preferences::GetInt("0Buy0", -1), 0);
    EXPECT_EQ(Preferences::GetInt("0Use0", -1), 0);

    // A stored 0 cannot take variant 0 away, and the choice stays only because its ownership was read first.
    Preferences::SetInt("0UnlockRoom0Furniture0MarketItem0", 0);
    // A second area with sofas of its own starts at variant 0 with nothing else owned, so the 2
    // below can come only from what was saved.
    DecorationArea& again = Lounge(rig.Root(), "lounge again");
    ASSERT_TRUE(again.Load(0));
    EXPECT_EQ(SofaOf(again).selectedIndex, 2);
    EXPECT_TRUE(SofaOf(again).IsOwned(0));
    EXPECT_FALSE(SofaOf(again).IsOwned(1));
    EXPECT_EQ(Shown(SofaOf(again)), (std::vector{false, false, true}));
}

TEST(Decoration, APreviewLastsUntilThePartOrTheRoomIsLeft) {
    Rig rig;
    DecorationArea& area = Lounge(rig.Root());
    ASSERT_TRUE(area.SelectRoom(0));
    area.SelectFurniture(0);
    EXPECT_TRUE(SofaOf(area).cam->IsActiveSelf());
    EXPECT_FALSE(area.rooms[0].cam->IsActiveSelf());
    area.SelectFurnitureType(1);
    EXPECT_EQ(Shown(SofaOf(area)), (std::vector{false, true, false}));
    EXPECT_EQ(SofaOf(area).selectedIndex, 0) << "a variant not owned is only shown";

    // Closing puts back the model of selectedIndex, still 0, and switches off the cameras of the
    // area, the room and the part alike.
    area.Close();
    EXPECT_EQ(Shown(SofaOf(area)), (std::vector{true, false, false}));
    for (const Ref<Node>& camera : {area.mainCam, area.rooms[0].cam, SofaOf(area).cam})
        EXPECT_FALSE(camera->IsActiveSelf()) << camera->name;

    // Bought, the preview stays when the part is left.
    area.SelectRoom(0);
    area.SelectFurniture(0);
    area.SelectFurnitureType(2);
    SofaOf(area).Buy(2);
    area.GoMain();
    EXPECT_EQ(Shown(SofaOf(area)), (std::vector{false, false, true}));
}

TEST(Decoration, ARoomButtonPressedTwiceGoesBackToTheOverview) {
    Rig rig;
    DecorationArea& area = Lounge(rig.Root());
    area.GoMain();
    EXPECT_TRUE(area.SelectRoom(0));
    EXPECT_TRUE(area.rooms[0].cam->IsActiveSelf());
    EXPECT_FALSE(area.mainCam->IsActiveSelf());
    // The return value says whether a room is selected afterwards, so the second press gives
    // false, as does an index with no room.
    EXPECT_FALSE(area.SelectRoom(0));
    EXPECT_EQ(area.SelectedRoomIndex(), -1);
    EXPECT_TRUE(area.mainCam->IsActiveSelf());
    EXPECT_FALSE(area.rooms[0].cam->IsActiveSelf());
    EXPECT_FALSE(area.SelectRoom(5)) << "no such room";
}

TEST(Decoration, AFreshGameHasEveryPartAtItsFirstVariantAndNoMarketItemOut) {
    Robot player(SavedGame{});
    ASSERT_EQ(Manager().areas.size(), 2u);
    for (const Ref<DecorationArea>& area : Manager().areas) {
        for (const DecorationArea::Room& room : area->rooms)
            for (const Furniture& part : room.parts) {
                EXPECT_EQ(part.selectedIndex, 0) << part.partID;
                // A sign part may have a single entry, since it opens the sign editor in place of
                // variants; the others need a choice of three.
                ASSERT_GE(part.marketList.size(), part.IsSign() ? 1u : 3u) << part.partID;
                // Counts from 1, because variant 0 is the one in use, and skips entries that have
                // no model.
                for (int i = 1; i < std::ssize(part.marketList); ++i)
                    if (part.marketList[i].model) EXPECT_FALSE(part.marketList[i].model->IsActive()) << i;
            }
        for (const DecorationArea::MarketItem& item : area->marketsItems) {
            EXPECT_FALSE(item.isBuy) << item.itemname;
            EXPECT_FALSE(item.obj->IsActive()) << item.itemname;
        }
    }
}

TEST(Decoration, AMarketItemBoughtShowsAtOnceAndIsSwitchedOffUntilSwitchedOnAgain) {
    Robot player(SavedGame().Cash(3'000));
    DecorationArea& office = *Manager().areas[0];
    DecorationArea::MarketItem& aquarium = office.marketsItems[1];
    office.SelectMarketItem(1);
    EXPECT_TRUE(aquarium.obj->IsActiveSelf()) << "a preview";
    // Selecting -1 means no item, which ends the preview of one that is not bought.
    office.SelectMarketItem(-1);
    EXPECT_FALSE(aquarium.obj->IsActiveSelf());

    office.SelectMarketItem(1);
    ASSERT_TRUE(office.TryBuyMarketItem());
    EXPECT_DOUBLE_EQ(player.Cash(), 3'000 - aquarium.price);
    EXPECT_TRUE(aquarium.isUse);
    // Buying has put the aquarium in use, so the first toggle returns the new state, false, and
    // hides it.
    EXPECT_FALSE(office.ChangeUseTypeMarketItem());
    EXPECT_FALSE(aquarium.obj->IsActiveSelf());
    office.SelectMarketItem(2);
    EXPECT_FALSE(office.TryBuyMarketItem()) << "short of cash, nothing happens";
    EXPECT_DOUBLE_EQ(player.Cash(), 3'000 - aquarium.price);
    office.SelectMarketItem(-1);

    player.RestartGame();
    // Fetched again because the references above were taken before the restart. Bought but not in
    // use must both have come back from the save.
    DecorationArea::MarketItem& kept = Manager().areas[0]->marketsItems[1];
    EXPECT_TRUE(kept.isBuy);
    EXPECT_FALSE(kept.isUse);
    EXPECT_FALSE(kept.obj->IsActiveSelf());
    Manager().areas[0]->SelectMarketItem(1);
    EXPECT_TRUE(Manager().areas[0]->ChangeUseTypeMarketItem());
    Manager().areas[0]->SelectMarketItem(-1);
    EXPECT_TRUE(kept.obj->IsActiveSelf());
}

TEST(Decoration, TheHouseCanBeFurnishedOnceItIsBought) {
    Robot player(SavedGame().Cash(70'000));
    Manager().StartDecaration();
    player.Wait(.5f);
    const Element& houseButton = *Panel().managerBttns[1];
    EXPECT_FLOAT_EQ(houseButton.alpha, .4f);
    EXPECT_FALSE(player.CanPress("house area"));
    EXPECT_TRUE(player.CanPress("office area"));
    Panel().Close();

    ASSERT_TRUE(player.Root().At("house sign").Get<MyHouse>()->Buy());
    Manager().StartDecaration();
    player.Wait(.5f);
    EXPECT_FLOAT_EQ(houseButton.alpha, 1);
    player.Press("house area");
    EXPECT_EQ(Panel().currentManager.Get(), Manager().areas[1].Get());
}

TEST(Decoration, TheSignPartOpensTheSignEditorInPlaceOfVariants) {
    Robot player(SavedGame{});
    Manager().StartDecaration();
    player.Press("room 0");
    const std::vector<Furniture>& parts = Manager().areas[0]->rooms[0].parts;
    const auto sign = std::ranges::find_if(parts, &Furniture::IsSign);
    ASSERT_NE(sign, parts.end());
    // The button is named after the part's place in the list, so a sign at index 3 would be "part
    // 3".
    player.Press("part " + std::to_string(sign - parts.begin()));
    EXPECT_TRUE(player.Shows("sign name"));
    EXPECT_FALSE(player.Shows("variants"));
    // This relies on part 0 being an ordinary part and not the sign.
    player.Press("part 0");
    EXPECT_FALSE(player.Shows("sign editor"));
    EXPECT_TRUE(player.Shows("variants"));
}

TEST(Decoration, AnAreaThatCannotBeReadLeavesTheNextOnesToLoad) {
    Rig rig;
    auto& manager = rig.Root().AddChild("decoration").Add<DecorationManager>();
    DecorationArea& broken = Lounge(rig.Root(), "broken");
    DecorationArea& sound = Lounge(rig.Root(), "sound");
    manager.areas = {broken, sound};
    Preferences::SetInt(DecorationArea::SelectedKey(0, 0, 0), 7);  // from a time when the sofa had more models
    // Ownership of variant 2 is stored beside the choice of it, because the choice of a variant
    // that is not owned would not be kept.
    Preferences::SetInt(DecorationArea::UnlockKey(1, 0, 0, 2), 1);
    Preferences::SetInt(DecorationArea::SelectedKey(1, 0, 0), 2);
    Preferences::SetInt(DecorationArea::BuyKey(1, 0), 1);
    Preferences::SetInt(DecorationArea::UseKey(1, 0), 1);

    manager.Load(GameData{});
    // The stored 7 lies outside the sofa's 0 to 2, so the first area reports an error and stays at
    // variant 0, while the second still loads in full.
    EXPECT_TRUE(rig.TakeError("Kell Error:"));
    EXPECT_EQ(SofaOf(broken).selectedIndex, 0);
    EXPECT_EQ(SofaOf(sound).selectedIndex, 2);
    EXPECT_TRUE(sound.marketsItems[0].obj->IsActiveSelf());
    // The failed area must not leave the manager marked as still working on its data.
    EXPECT_FALSE(manager.IsWorkingData());
}

}  // namespace forecourt
