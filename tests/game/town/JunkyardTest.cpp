/*
 * Checks the town's scrap trade from blow to shop: rust cars that are beaten to pieces, the
 * counter of smashed cars, the yard's daily layout and the dealer's price lines. Blows reach a
 * rust car either directly or through one of its panels, and both ways feed the same count of
 * pieces. Finishing a car adds one to a number in the preferences, and the counter panel turns
 * that same number into text. Tests that repeat a scene for several cases either build a fresh rig
 * for each or destroy what they made before the next.
 */
#include <gtest/gtest.h>

#include "content/models/props/Scrap.h"
#include "content/screens/BlackMarketScreen.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/system/PerRun.h"
#include "engine/system/Preferences.h"
#include "game/cars/CarTemplates.h"
#include "game/cars/JunkyardCarManager.h"
#include "game/player/PlayerInventory.h"
#include "game/town/BlackMarketPanel.h"
#include "game/town/Junkyard.h"
#include "game/town/JunkyardCarPanel.h"
#include "game/town/RustMetalPart.h"
#include "game/town/RustObject.h"
#include "kits/localization/Localization.h"
#include "support/CanvasRig.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// Those of the scene that have not gone.
template <class T>
int CountOf() {
    // The search covers the whole scene, so pieces count wherever they were dropped, while
    // anything switched off is left out even if its node still exists.
    return static_cast<int>(std::ranges::count_if(Scenes::Root().GetAllInChildren<T>(),
                                                  [](const T* thing) { return thing->GetNode().IsActive(); }));
}
int ScrapLyingAbout() { return CountOf<RustMetalPart>(); }

/// A rust car of twenty pieces.
RustObject& RustCarOfTwenty(Rig& rig) {
    RustObject& car = props::RustCar(rig.Root(), 0);
    // Set after the car is built, so the totals below don't depend on what the model would give:
    // nineteen blows must leave it unfinished and the twentieth must finish it.
    car.totalMetalpart = 20;
    return car;
}

TEST(RustCar, IsDoneAtItsLastPieceWhereverTheBlowsLandAndTakesNoMoreAfter) {
    enum Aim { Body, OnePanel, EveryPanel };
    // Each aim gets its own rig, because the number of smashed cars is expected to be exactly 1 at
    // the end of every pass.
    for (const Aim aim : {Body, OnePanel, EveryPanel}) {
        Rig rig;
        RustObject& car = RustCarOfTwenty(rig);
        const std::vector<RustPartObject*> panels = car.GetNode().GetAllInChildren<RustPartObject>();
        // A body blow goes straight to the car, the other two go through a panel's Damage. With
        // EveryPanel the blows go round by remainder: with six panels, say, blow 7 would land on
        // panel 1. The fallback needs a car with at least two panels.
        const auto blow = [&](int number) {
            if (aim == Body) return car.TakeDamage(car.GetNode().Position());
            // A panel that has come off takes no blow, so the next one does.
            RustPartObject* panel = panels[aim == OnePanel ? 0 : number % panels.size()];
            if (!panel->GetNode().IsActive()) panel = panels[1];
            panel->Damage(panel->GetNode().Position());
        };
        for (int number = 0; number < 19; ++number) blow(number);
        EXPECT_FALSE(car.isDone) << aim;
        blow(19);
        EXPECT_TRUE(car.isDone) << aim;
        EXPECT_EQ(ScrapLyingAbout(), 20) << aim;
        // Five blows too many: pieces, scrap and the smashed count must all stay where the
        // twentieth blow left them, so a finished car can't be farmed for more.
        for (int number = 20; number < 25; ++number) blow(number);
        EXPECT_EQ(car.currentMetalPart, 20) << aim;
        EXPECT_EQ(ScrapLyingAbout(), 20) << aim;
        EXPECT_EQ(Preferences::GetInt(JunkyardCarManager::smashedKey), 1) << aim;

        // It sinks away and is gone.
        const Ref<Node> node = car.GetNode();
        // The extra .2 seconds let the removal happen after the sinking has ended, whatever the
        // rounding of frames.
        rig.Run(RustObject::sinkDelay + RustObject::sinkSeconds + .2f);
        EXPECT_FALSE(node) << aim;
    }
}

TEST(RustCar, APanelComesOffAtItsFifthBlow) {
    Rig rig;
    RustObject& car = RustCarOfTwenty(rig);
    RustPartObject& hood = *car.GetNode().GetInChildren<RustPartObject>();
    for (int blow = 1; blow <= 4; ++blow) {
        hood.Damage(hood.GetNode().Position());
        // Each blow adds 20 to the weight of the shape that has the panel's id, so blow 3 gives 60
        // and the fifth reaches 100, which is when the panel goes.
        EXPECT_EQ(car.mesh->GetBlendShapeWeight(hood.id), 20.f * blow);
        EXPECT_TRUE(hood.GetNode().IsActive()) << blow;
    }
    hood.Damage(hood.GetNode().Position());
    EXPECT_EQ(car.mesh->GetBlendShapeWeight(hood.id), 100);
    EXPECT_FALSE(hood.GetNode().IsActive());
    // The others are as they were.
    EXPECT_EQ(car.mesh->GetBlendShapeWeight(hood.id + 1), 0);
}

TEST(RustCar, EachPanelsDentCrumplesThatPanelInwardsAndItsBoxHoldsIt) {
    for (int kind = 0; kind < 4; ++kind) {
        Rig rig;
        RustObject& car = props::RustCar(rig.Root(), kind);
        const Mesh& mesh = *car.mesh->GetMesh();
        for (const RustPartObject* panel : car.GetNode().GetAllInChildren<RustPartObject>()) {
            const std::string& name = panel->GetNode().name;
            // Stops here before the id is used as an index on the next line.
            ASSERT_LT(panel->id, std::ssize(mesh.blendShapes)) << name;
            const std::vector<Vec3>& dent = mesh.blendShapes[panel->id];
            // The box is in world space, which is why vertices are taken through the car's node
            // before they are compared with it.
            const Bounds box = panel->GetNode().Get<Collider>()->WorldBounds();
            Vec3 push{}, outwards{};
            float deepest = 0;
            int held = 0;
            for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
                const Vertex& vertex = mesh.vertices[i];
                // Joints are numbered one above panel ids: panel 0 owns the vertices of joint 1,
                // and joint 0 belongs to none of them.
                const bool isOwn = vertex.joint == panel->id + 1;
                if (!isOwn) {
                    ASSERT_EQ(dent[i], Vec3()) << name << " moves vertex " << i << " of joint " << int(vertex.joint);
                    continue;
                }
                EXPECT_TRUE(box.Contains(car.GetNode().ToWorld(vertex.position))) << name << ", vertex " << i;
                // Vertices that aren't paint must still lie in the box, but they have no say in
                // which way the dent goes or how deep it is.
                if (vertex.surface != Surface::Paint) continue;
                push += dent[i], outwards += vertex.normal;
                deepest = std::max(deepest, glm::length(dent[i]));
                held += dent[i] == Vec3();
            }
            // The sums stand for the panel as a whole. With normals adding up to (0, 0, 4) and
            // pushes to (0, 0, -.1) the product is -.4, so the dent goes inwards, even if single
            // vertices move otherwise.
            EXPECT_LT(glm::dot(push, outwards), 0) << name << " of kind " << kind << " bulges out";
            EXPECT_GT(deepest, .025f) << name << " of kind " << kind;
            // A crumple and not a shift: the rim holds on to the body.
            EXPECT_GT(held, 0) << name << " of kind " << kind;
        }
    }
}

TEST(JunkyardCarPanel, ReadsTheCarsLeftOrTheCarsSmashedOutOfFive) {
    const struct {
        int smashed;
        bool goToJunkYard;
        const char* reads;
    } cases[] = {{4, true, "1"}, {4, false, "4 / 5"}, {0, true, "5"}, {0, false, "0 / 5"}};
    for (const auto& [smashed, goToJunkYard, reads] : cases) {
        Rig rig;
        Localization::SetLanguage("English");
        Preferences::SetInt(JunkyardCarManager::smashedKey, smashed);
        Label* text = nullptr;
        Node& node = rig.Root().AddChild("count", [&](Node& panel) {
            // Kept off until the label and the mode are set. Switching it on must fill in the text
            // at once, as no frame is run before the check.
            panel.SetActive(false);
            text = &panel.Add<Label>();
            auto& count = panel.Add<JunkyardCarPanel>();
            count.countingCarsText = *text;
            count.goToJunkYard = goToJunkYard;
        });
        node.SetActive(true);
        EXPECT_EQ(text->GetText(), reads) << smashed << " smashed, " << goToJunkYard;
    }
}

TEST(Junkyard, LaysOutOnlyWhatItsFreePointsHoldAndClearsYesterdaysFirst) {
    Rig rig;
    int wrecks = 0;
    // Stands in for the real wreck builder: it counts the calls and hands back a bare node, so no
    // car has to be modelled.
    PerRun<CarTemplates>().createDecorative = [&](const std::string& model) {
        ++wrecks;
        return &Scenes::Root().AddChild(model);
    };
    auto& yard = rig.Root().AddChild("yard").Add<Junkyard>();
    for (int i = 0; i < 3; ++i) yard.carSP.emplace_back(rig.Root().AddChild("car spot"));
    yard.metalSP.emplace_back(rig.Root().AddChild("metal spot"));
    // The upper ends must be exclusive for the counts below to hold: {2, 3} has to give two rust
    // cars each time. The other two ranges ask for more than there are spots.
    yard.spawnBreakableRange = {2, 3};
    yard.spawnCarRange = {4, 5};
    yard.metalRange = {5, 6};
    yard.rustCarPrefab = props::RustCarKinds();
    yard.metalPrefabs = props::ScrapKinds();
    const auto countOf = [&] { return std::array{CountOf<RustObject>(), ScrapLyingAbout()}; };

    for (int day = 1; day <= 2; ++day) {
        yard.NewDay();
        // Two rust cars and one wreck fill the three car spots; the metal spot takes one piece.
        EXPECT_EQ(countOf(), (std::array{2, 1})) << day;
        EXPECT_EQ(wrecks, day) << day;
        // Two rust cars, one wreck and one piece of scrap: the list holds today's things only and
        // doesn't grow with the days.
        EXPECT_EQ(yard.oldAllObject.size(), 4u) << day;
        EXPECT_EQ(Junkyard::GetEmptyPoint(yard.carSP), nullptr);
        EXPECT_TRUE(yard.rewardCar);
        rig.Frame();
    }
}

class DealerScreen : public CanvasRig {
protected:
    // The expected lines are English, so the language is fixed before a panel is mounted.
    DealerScreen() { Localization::SetLanguage("English"); }
};

TEST_F(DealerScreen, ShowsWhatThePlayerOwnsAsOwnedAndSellsTheRest) {
    const struct {
        int tablet, hammer;
        const char *tabletLine, *hammerLine;
    } cases[] = {{1, 1, "Learned", "Learned"}, {0, 0, "1,500 $", "Watch a video"}};
    for (const auto& [tablet, hammer, tabletLine, hammerLine] : cases) {
        // The player and his inventory come first, so the counts are in place when the panel is
        // shown.
        Node& player = Root().AddChild("player", [&](Node& node) {
            auto& inventory = node.Add<PlayerInventory>();
            inventory.tabletCount = tablet;
            inventory.hammerCount = hammer;
        });
        BlackMarketPanel& panel = MountRuled(canvas.GetNode(), BlackMarketScreen);
        panel.GetNode().SetActive(true);
        Frame();
        EXPECT_EQ(panel.tabletPriceText->GetText(), tabletLine);
        EXPECT_EQ(panel.hammerPriceText->GetText(), hammerLine);
        EXPECT_EQ(panel.tabletBttn->IsInteractable(), tablet == 0);
        EXPECT_EQ(panel.hammerBttn->IsInteractable(), hammer == 0);
        EXPECT_EQ(panel.hammerOwnedSign->IsActiveSelf(), hammer == 1);
        EXPECT_EQ(panel.hammerVideoSign->IsActiveSelf(), hammer == 0);
        panel.GetNode().Destroy();
        player.Destroy();
        // Lets the destroyed panel and player go, so the next case finds only its own.
        Frame();
    }
}

}  // namespace
}  // namespace forecourt
