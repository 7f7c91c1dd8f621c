/*
 * Plays through buying, moving, selling, saving and loading office parts on a bare lot, and then
 * enters edit mode in a whole town. On the lot a shop item puts a part in the placer's hand,
 * aiming the camera moves it, and Confirm sets it down, lifts it or sells it, depending on the
 * mode. Results are read from the registry's visible parts, from the cash and from the daily
 * totals in Preferences. Build replaces the lot and all the pointers into it, so references to
 * parts must be taken after it. The tests in town use a Robot on a saved game instead of the
 * fixture.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameData.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/InGameAd.h"
#include "game/office/BuildingMenu.h"
#include "game/office/Computer.h"
#include "game/office/Office.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/player/InputManager.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UI_PanelBase.h"
#include "kits/building/BuildingPlacer.h"
#include "kits/building/LayoutSaver.h"
#include "kits/building/PartRegistry.h"
#include "support/BuildingPlot.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// A bare office plot seen from above: the kit's registry, placer and saver, the edit-mode manager and the shop, a
/// default office of two foundations, a computer that is a fixed asset, and a shop of foundations at 125 and crates
/// at 1000.
class OfficeLot : public testing::Test, public Rig {
protected:
    using Rig::Run;
    // The layout test expects the computer at this place in plain numbers, (-6, 0, 0), so the two
    // have to change together.
    static constexpr Vec3 computerSpot{-6, 0, 0};

    OfficeLot() {
        camera = &AddGroundSeenFromAbove(Root());
        // Just enough for one crate or eight foundations. The sums that the tests expect, such as
        // 875 after one foundation, start from this amount.
        CashManager::InitCash(1000);
        // Defined once, but it reads registry when it runs, so after another Build a new computer
        // is registered with the lot that stands then.
        Templates::Define("office computer", [this](Node& node) {
            registry->Register(node.Add<BuildingPart>(Kind("office computer")));
            node.AddChild("desk").Add<Computer>();
        });
        Build();
    }

    /// The lot afresh, as a scene that is loaded again builds it.
    void Build() {
        // Nothing stands yet on the first call. Later the old lot gets a frame to go away, so that
        // its manager and office do not live beside the new ones.
        if (lot) {
            lot->Destroy();
            Frame();
        }
        // The callback wires everything before the frame at the end of Build runs. The member lot
        // is not assigned until AddChild returns, so the code inside has to work with node.
        lot = &Root().AddChild("lot", [this](Node& node) {
            parts = &node.AddChild("office parts");
            office = &node.AddChild("office").Add<Office>();
            registry = &node.Add<PartRegistry>();
            registry->kinds = {Foundation(), CrateKind(), Desk()};
            registry->parent = parts;
            placer = &node.Add<BuildingPlacer>();
            placer->camera = camera;
            saver = &node.Add<LayoutSaver>();
            manager = &node.Add<OfficeUpgradeManager>();
            manager->officeParts = parts;
            manager->placer = placer;
            manager->office = office;
            manager->computerTemplate = "office computer";
            menu = &node.Add<BuildingMenu>();
            menu->categories = {{"Walls", {{"foundation", 125}, {"crate", 1000}}},
                                {"Windows", {{"crate", 10}, {"crate", 10}, {"crate", 10}, {"crate", 10}}}};
            // Four slots match the Windows category, the longer of the two; Walls fills only the
            // first two.
            for (int slot = 0; slot < 4; ++slot) {
                Node& button = node.AddChild("item " + std::to_string(slot));
                menu->itemButtons.push_back({.button = button, .videoButton = button.AddChild("video")});
            }
            menu->touchControls = node.AddChild("touch controls");
            manager->buildingMenu = menu;

            // Two foundations one grid step apart. They are hidden below, and loading decides
            // whether they are shown or give way to a saved layout.
            Node& defaults = parts->AddChild("default office");
            for (const float x : {0.f, 3.f})
                manager->defaultOfficeParts.emplace_back(&Make(defaults, "foundation", {x, 0, 0}));
            defaults.SetActive(false);
            computer = &Make(*parts, "office computer", computerSpot);
            // Make adds only the part and its box. The Computer sits on a child node, as in the
            // template, so the part is always its node's parent.
            computer->GetNode().AddChild("desk").Add<Computer>();
            manager->fixedAssets.emplace_back(computer);
        });
        Frame();
    }

    // The identifier must be one of the registry's kinds, because the result of the lookup is
    // dereferenced as it comes.
    const PartKind& Kind(std::string_view identifier) const { return *registry->FindKind(identifier); }
    /// The scene's own part, as the scene makes it before the manager wakes.
    BuildingPart& Make(Node& parent, std::string_view identifier, Vec3 at) {
        Node& node = parent.AddChild(std::string(identifier), at);
        BuildingPart& part = node.Add<BuildingPart>(Kind(identifier));
        // The part is made here without the registry's Place, so the kind's build is called
        // directly to give it its solid box.
        Kind(identifier).build(node);
        return part;
    }
    // The frame lets the placer follow the camera, so a Preview or Confirm after this call refers
    // to the new point.
    void AimAt(Vec3 point) {
        AimFromAbove(*camera, *placer, point);
        Frame();
    }
    /// Buys the shop's first item (the foundation) and sets it down there.
    BuildingPart& BuyFoundationAt(Vec3 point) {
        // Needs the Walls category showing and at least 125 in cash; with less, nothing is taken
        // in hand and there is no part to return.
        menu->ClickItem(0);
        AimAt(point);
        // Fetched before Confirm, because the preview itself becomes the placed part, and
        // afterwards the placer may hold another one or none.
        BuildingPart* part = placer->Preview();
        placer->Confirm();
        // Waits out the placer's pause between two placements, with .05 s to spare, so that the
        // next Confirm is not held back.
        Run(placer->placeInterval + .05f);
        return *part;
    }
    // In edit mode Confirm lifts the part that is aimed at, and this part becomes the preview. The
    // next Confirm sets it down again.
    void PickUpAt(Vec3 point) {
        manager->EditMode();
        AimAt(point);
        placer->Confirm();
    }
    /// The placed parts of a kind that are to be seen, where they stand.
    std::vector<Vec3> Placed(std::string_view identifier) {
        // Positions are rounded to whole metres so that tests can compare them exactly; an offset
        // of less than half a metre goes unnoticed. The order is the registry's, and comparisons
        // with a list depend on it.
        std::vector<Vec3> at;
        for (const Ref<BuildingPart>& part : registry->Parts())
            if (part->Identifier() == identifier && part->GetNode().IsActive())
                at.push_back(glm::round(part->GetNode().Position()));
        return at;
    }
    /// Hands a layout text to the manager as the office's load does, and lets the loading finish.
    void LoadLayout(const std::string& text) {
        // The text goes into the office's data as well as to the manager, so both hold the same
        // layout.
        office->data.officeParts = text;
        manager->LoadOfficeBuilding(text);
        while (saver->IsLoading()) Frame();
        // Announced only when the saver has finished, which may take several frames, so that
        // listeners find the parts already there.
        EventManager::Get().OnGameLoadingDone();
        Frame();
    }
    static double Cash() { return CashManager::cash()->cash; }

    Camera* camera = nullptr;
    Node* lot = nullptr;
    Node* parts = nullptr;
    Office* office = nullptr;
    PartRegistry* registry = nullptr;
    BuildingPlacer* placer = nullptr;
    LayoutSaver* saver = nullptr;
    OfficeUpgradeManager* manager = nullptr;
    BuildingMenu* menu = nullptr;
    BuildingPart* computer = nullptr;

private:
    static PartKind Foundation() {
        // Foundations 3 m wide on a 3 m grid meet edge to edge. The room ends at 1.48 instead of
        // 1.5, so neighbours do not count as overlapping. The box, .53 high around -.235, reaches
        // from -.5 to .03, the same as the room.
        return {.identifier = "foundation",
                .name = "Foundation",
                .type = "Foundation",
                .gridStep = 3,
                .storeyStep = 3.7f,
                .room = {{-1.48f, -.5f, -1.48f}, {1.48f, .03f, 1.48f}},
                .build = [](Node& node) { AddSolidBox(node, {0, -.235f, 0}, {3, .53f, 3}); }};
    }
    static PartKind Desk() {
        // Box and room coincide: .8 high around .4, the desk reaches from the ground at 0 to .8.
        // Its grid step of .25 lets it stand on any whole metre.
        return {.identifier = "office computer",
                .name = "office computer",
                .type = "Interior objects",
                .gridStep = .25f,
                .room = {{-.7f, 0, -.4f}, {.7f, .8f, .4f}},
                .build = [](Node& node) { AddSolidBox(node, {0, .4f, 0}, {1.4f, .8f, .8f}); }};
    }
};

using OfficeShop = OfficeLot;
using OfficeEditing = OfficeLot;
using OfficeLayout = OfficeLot;

TEST(OfficeShopPrices, BuyPricesScaleAndSellPricesAreTheirShareBothTruncated) {
    Rig rig;
    // The sell price is taken from the buy price after that was truncated: 125 x 1.5 = 187.5
    // becomes 187, and 187 x .8 = 149.6 becomes 149. Taken from 187.5 it would be 150.
    const struct {
        float multipler, sellPercent;
        int buy, sell;
    } cases[] = {{1, .8f, 125, 100}, {1.5f, .8f, 187, 149}, {.5f, .75f, 62, 46}, {1, 0, 125, 0}};
    for (auto [multipler, sellPercent, buy, sell] : cases) {
        auto& menu = rig.Root().AddChild("menu").Add<BuildingMenu>();
        // The 999 appears in no expected result, so SetItemPrices has to replace it and not keep a
        // price that is already there.
        menu.categories = {{"Walls", {{"wall", 125, 999}}}};
        menu.SetItemPrices(multipler, sellPercent);
        EXPECT_EQ(menu.categories[0].items[0].buyPrice, buy) << multipler;
        EXPECT_EQ(menu.categories[0].items[0].sellPrice, sell) << multipler << " x " << sellPercent;
    }
}

TEST_F(OfficeShop, APartIsPaidAsItGoesDownAndSoldBackAtItsSellPrice) {
    ASSERT_EQ(menu->FindItem("foundation")->sellPrice, 100) << "the shop's prices were set at the start";
    BuyFoundationAt({9, 0, 9});
    EXPECT_EQ(Cash(), 875);
    EXPECT_EQ(Preferences::GetFloat("DailySpend"), 125);

    // In destroy mode Confirm sells the part that is aimed at. The foundation brings back 100 of
    // its 125, so the cash goes from 875 to 975.
    manager->DestroyMode();
    AimAt({9, 0, 9});
    placer->Confirm();
    EXPECT_TRUE(Placed("foundation").empty());
    EXPECT_EQ(Cash(), 975);
    EXPECT_EQ(Preferences::GetFloat("DailyEarning"), 100);
}

TEST_F(OfficeShop, AMovedPartIsNotPaidForASecondTime) {
    BuyFoundationAt({9, 0, 9});
    PickUpAt({9, 0, 9});
    ASSERT_TRUE(placer->HasPreview());
    // This name marks the part in hand as a moved one, which is not charged. Setting it down must
    // clear the name, or the next part from the shop would be free as well.
    EXPECT_EQ(manager->lastPartIdentifier, "foundation");
    AimAt({-9, 0, 9});
    placer->Confirm();
    EXPECT_EQ(Placed("foundation"), std::vector{Vec3(-9, 0, 9)});
    EXPECT_EQ(Cash(), 875);
    EXPECT_TRUE(manager->lastPartIdentifier.empty());

    // The next part from the shop is paid again.
    Run(placer->placeInterval + .05f);
    BuyFoundationAt({9, 0, -9});
    EXPECT_EQ(Cash(), 750);
}

TEST_F(OfficeShop, TheLastOfTheCashBuysAPartAndThenThePlacerIsPutDown) {
    // The crate costs 1000, exactly the cash there is, so a price equal to the cash must still
    // count as affordable.
    menu->ClickItem(1);
    EXPECT_EQ(placer->CurrentMode(), BuildMode::PLACE);
    EXPECT_TRUE(menu->touchControls->IsActiveSelf());
    AimAt({9, 0, 9});
    placer->Confirm();
    EXPECT_EQ(Placed("crate").size(), 1u);
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(placer->CurrentMode(), BuildMode::NONE);
    EXPECT_FALSE(placer->HasPreview());
    EXPECT_FALSE(menu->touchControls->IsActiveSelf());

    menu->ClickItem(0);
    EXPECT_EQ(placer->CurrentMode(), BuildMode::NONE) << "nothing is taken in hand without the cash for it";
}

TEST_F(OfficeShop, APartThatCannotBePaidForIsNotPlaced) {
    menu->ClickItem(1);
    AimAt({9, 0, 9});
    // The crate is already in hand when the cash drops to half its price, so the check made on
    // taking it no longer helps and the one at placing must refuse it.
    CashManager::AddCashInOffice(-500);
    placer->Confirm();
    Frame();
    EXPECT_TRUE(Placed("crate").empty());
    EXPECT_EQ(Cash(), 500) << "neither charged nor refunded";
    // A refund would be counted as earning, so this catches a charge that is taken and given back,
    // which the cash alone would not show.
    EXPECT_EQ(Preferences::GetFloat("DailyEarning"), 0);
    EXPECT_EQ(placer->CurrentMode(), BuildMode::NONE);
}

TEST_F(OfficeShop, AnItemsVideoUnlocksItForGood) {
    Root().AddChild("ads").Add<AdsManager>();
    std::vector<std::string> reported;
    const Subscription reporting =
        AdsManager::EventSent().Subscribe([&](std::string_view event) { reported.emplace_back(event); });
    menu->ShowCategory(1);
    EXPECT_EQ(reported, std::vector<std::string>{"officeEdit_Window_clk"});
    const auto videoShown = [&](int slot) { return menu->itemButtons[slot].videoButton->IsActiveSelf(); };
    EXPECT_FALSE(videoShown(1));
    EXPECT_TRUE(videoShown(3));

    // The reward names category and slot, and the unlock is stored under both, as item1_3. Slots 2
    // and 3 are the ones with a video here; slot 3 is the second of them and its event ends in 2.
    menu->GiveReward(1, 3);
    EXPECT_EQ(Preferences::GetInt("item1_3"), 1);
    EXPECT_EQ(reported.back(), "Reward_ad_watch_officeEdit_Window_2");
    EXPECT_FALSE(videoShown(3));
    EXPECT_TRUE(videoShown(2));
    // Going to the other category and back sets up the buttons again, so the video stays away
    // because of the stored unlock and not because the button was merely left hidden.
    menu->ShowCategory(0);
    menu->ShowCategory(1);
    EXPECT_FALSE(videoShown(3));
}

TEST_F(OfficeEditing, AnAbandonedMovePutsThePartBackWhereItStood) {
    const Vec3 spot{9, 0, 9};
    BuyFoundationAt(spot);
    manager->EnableOfficeEditState();
    // The crate costs more than the 875 that are left, but asking for it must still put the
    // foundation back first.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"escape", [] { EventManager::OfficeEvents().OnEscapeInBuildMode(); }},
        {"a save", [this] { manager->DropSelectedObject(); }},
        {"leaving", [this] { manager->DisableOfficeEditState(); }},
        {"another part from the shop", [this] { menu->ClickItem(1); }},
        {"destroy mode", [this] { manager->DestroyMode(); }},
    };
    // All ways run on the same lot, so each round needs the foundation back on its spot from the
    // round before.
    for (const auto& [way, abandon] : ways) {
        PickUpAt(spot);
        AimAt({-9, 0, -9});
        // Makes sure the part really left its spot; otherwise finding it there afterwards would
        // prove nothing.
        ASSERT_EQ(placer->Preview()->GetNode().Position().x, -9) << way;
        abandon();
        Frame();
        EXPECT_EQ(Placed("foundation"), std::vector{spot}) << way;
        EXPECT_TRUE(manager->lastPartIdentifier.empty()) << way;
        EXPECT_TRUE(!placer->HasPreview() || placer->Preview()->Identifier() != "foundation") << way;
        EXPECT_EQ(Cash(), 875) << way;
        EXPECT_TRUE(manager->isEditMode) << way << ": with a part in hand, leaving only puts it back";
        // Some ways leave the placer in a mode of their own, such as destroy mode, which must not
        // reach into the next round.
        placer->ChangeMode(BuildMode::NONE);
    }
}

TEST_F(OfficeEditing, TheComputerPutBackAfterAnAbandonedMoveIsStillTheOfficesOwn) {
    manager->EnableOfficeEditState();
    PickUpAt(computerSpot);
    ASSERT_TRUE(placer->HasPreview());
    EventManager::OfficeEvents().OnEscapeInBuildMode();
    Frame();
    ASSERT_EQ(manager->fixedAssets.size(), 1u);
    // The reference would be empty if the part put back were a new object that the manager had not
    // entered in its list.
    ASSERT_TRUE(manager->fixedAssets[0]);
    EXPECT_EQ(manager->fixedAssets[0]->Identifier(), "office computer");
    EXPECT_TRUE(manager->fixedAssets[0]->GetNode().IsActive());
}

TEST_F(OfficeEditing, MoneyCountsIntoTheDaysSpendingOrEarning) {
    // The rows build on each other. SetMoney adds its amount to the cash and does not replace it:
    // 1000 - 250 + 100 = 850. Taking 2000 from that stops at 0, but the whole 2000 counts as
    // spending, which makes 2250.
    const struct {
        float amount;
        double cash;
        float spend, earning;
    } cases[] = {{0, 1000, 0, 0}, {-250, 750, 250, 0}, {100, 850, 250, 100}, {-2000, 0, 2250, 100}};
    EXPECT_EQ(manager->Money(), 1000);
    for (auto [amount, cash, spend, earning] : cases) {
        manager->SetMoney(amount);
        EXPECT_EQ(manager->Money(), cash) << amount;
        EXPECT_EQ(Preferences::GetFloat("DailySpend"), spend) << amount;
        EXPECT_EQ(Preferences::GetFloat("DailyEarning"), earning) << amount;
    }
    EXPECT_TRUE(Preferences::HasKey("DailyEarning")) << "a zero is counted as earning";
}

TEST_F(OfficeEditing, TheComputerIsPutBackAtTheRestorePointAndTwoGiveWayToOne) {
    manager->RestoreComputer();
    EXPECT_TRUE(glm::all(glm::equal(computer->GetNode().Position(), OfficeUpgradeManager::restorePoint)))
        << "the one there is moves";

    // This reference goes empty when the first computer is destroyed, which tells a replacement
    // from a mere move.
    const Ref<BuildingPart> first(computer);
    // With two computers standing, moving one is not enough: both are removed and a single new one
    // is made at the restore point.
    registry->Place(Kind("office computer"), {{3, 0, 3}, {}}).GetNode().AddChild("desk").Add<Computer>();
    manager->RestoreComputer();
    // The removed computers need a frame to go before the rest are counted.
    Frame();
    const std::vector<Computer*> computers = Root().GetAllInChildren<Computer>();
    ASSERT_EQ(computers.size(), 1u);
    const Node& desk = *computers[0]->GetNode().Parent();
    EXPECT_FALSE(first) << "both went";
    EXPECT_TRUE(glm::all(glm::equal(desk.Position(), OfficeUpgradeManager::restorePoint)));
    // Placed looks only at the registry, so a new computer that was made but never registered
    // would be missing here.
    EXPECT_EQ(Placed("office computer").size(), 1u) << "the new one belongs to the layout";
}

TEST_F(OfficeLayout, ANewGameShowsTheDefaultOfficeAndASavedLayoutTakesItsPlace) {
    // A layout with a crate of its own, the computer moved, and a kind that this version does not know.
    BuyFoundationAt({9, 0, 9});
    // Moved before saving, so that the layout holds another place than the one where Build puts
    // the computer.
    computer->GetNode().SetPosition({-9, 0, 3});
    std::string saved = saver->Save();
    // The entry goes right behind the bracket that opens the list. Its closing comma is valid only
    // because other parts follow it.
    saved.insert(saved.find("[") + 1,
                 R"({"identifier": "jacuzzi", "name": "Jacuzzi", "position": {"x": 1, "y": 0, "z": 1}},)");
    const struct {
        const char* game;
        std::string layout;
        std::vector<Vec3> foundations;
    } cases[] = {
        {"a new game", "", {{0, 0, 0}, {3, 0, 0}}},
        {"a saved office", saved, {{0, 0, 0}, {3, 0, 0}, {9, 0, 9}}},
        {"an office with nothing left standing", R"({"Data": []})", {}},
    };
    for (const auto& [game, layout, foundations] : cases) {
        // Each case starts from an untouched lot, and the saved layout lives on as text. The saved
        // one lists the two default foundations along with the bought one, hence three.
        Build();
        BuildingPart& fixedComputer = *computer;
        LoadLayout(layout);
        EXPECT_EQ(Placed("foundation"), foundations) << game;
        // Even a layout without parts clears the list of default parts; only a text with no layout
        // in it, as in a new game, keeps them.
        EXPECT_EQ(manager->defaultOfficeParts.empty(), layout.find("Data") != std::string::npos) << game;
        if (!manager->defaultOfficeParts.empty())
            EXPECT_TRUE(manager->defaultOfficeParts[0]->GetNode().IsActive()) << game;
        EXPECT_EQ(Placed("office computer").size(), 1u) << game;
        EXPECT_FALSE(fixedComputer.IsDestroyed()) << game << ": the fixed asset keeps its object";
    }
    EXPECT_EQ(Placed("office computer"), std::vector{Vec3(-6, 0, 0)}) << "an empty layout leaves the computer be";

    // Loads the saved layout once more, because the last case above left an empty office.
    Build();
    LoadLayout(saved);
    EXPECT_EQ(Placed("office computer"), std::vector{Vec3(-9, 0, 3)});
    GameData game;
    office->Save(game);
    // No part can be made from this entry, but it has to pass through loading and saving, or it
    // would be lost with the next save.
    EXPECT_NE(game.officeData.officeParts.find("jacuzzi"), std::string::npos) << "an unknown kind is kept";
    EXPECT_EQ(Cash(), 875) << "loading charges nothing";
}

TEST_F(OfficeLayout, AnUnreadableLayoutIsSetAsideAndTheDefaultOfficeStands) {
    // The text breaks off inside the first part, so no part of it can be used.
    const std::string broken = R"({"Data": [{"identifier": "foundation", "position": )";
    LoadLayout(broken);
    EXPECT_EQ(Placed("foundation"), (std::vector<Vec3>{{0, 0, 0}, {3, 0, 0}}));
    EXPECT_TRUE(manager->defaultOfficeParts[0]->GetNode().IsActive());
    // The text is set aside word for word in the user's folder, so the layout is not lost when the
    // default office is saved later.
    const Result<std::string> aside = files::Read(UserFolder() / "OfficeDataFile.unreadable-1");
    ASSERT_TRUE(aside);
    EXPECT_EQ(*aside, broken);
}

TEST(OfficeEditingInTown, TheComputerEntersOnlyWhileTheOfficeIsClosedAndLeavingGivesTheHudBack) {
    Robot player(SavedGame().At(plan::InOffice({-3, 0, 3.5f})));
    Office& office = *EventManager::OfficeEvents().Office();
    const InGameAd& ads = *InGameAd::Instance();
    OfficeUpgradeManager& building = *OfficeUpgradeManager::Instance();
    const UI_Manager& ui = *UI_Manager::Instance();
    // While the office is open, pressing build must change nothing: no edit mode, no pause of the
    // automatic save, and the controls stay with the player.
    office.SetOpen(true);
    player.WalkToAndUse("office computer");
    player.Press("build");
    EXPECT_FALSE(building.isEditMode);
    EXPECT_FALSE(ads.isOfficeEdit) << "the automatic save goes on";
    EXPECT_TRUE(player.Reads("Close the office"));
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Player);

    office.SetOpen(false);
    player.Wait(1);
    player.Use("office computer");
    player.Press("build");
    EXPECT_TRUE(building.isEditMode);
    EXPECT_TRUE(ads.isOfficeEdit);
    EXPECT_EQ(InputManager::CurrentInput(), InputType::OfficeEdit);
    EXPECT_FALSE(ui.gamePanel->GetNode().IsActive());

    int closings = 0;
    // Hears every event that is sent and counts only the closing one, so that leaving must report
    // it exactly once.
    const Subscription reporting =
        AdsManager::EventSent().Subscribe([&](std::string_view event) { closings += event == "office_edit_close"; });
    building.DisableOfficeEditState();
    EXPECT_FALSE(building.isEditMode);
    EXPECT_FALSE(ads.isOfficeEdit);
    EXPECT_EQ(InputManager::CurrentInput(), InputType::Player);
    EXPECT_TRUE(ui.gamePanel->GetNode().IsActive());
    EXPECT_EQ(closings, 1);
}

TEST(OfficeEditingInTown, AnItemsVideoSavesTheGameAtOnce) {
    Robot player{SavedGame()};
    // Emptied after the Robot has started its game, so any text found here later was written by a
    // new save.
    Preferences::SetString("GameDataFile", "");
    Scenes::Find<BuildingMenu>()->GiveReward(1, 3);
    player.WaitUntil("the game is saved", [] { return !Preferences::GetString("GameDataFile").empty(); });
}

}  // namespace
}  // namespace forecourt
