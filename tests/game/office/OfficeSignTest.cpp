/*
 * Checks that the office sign turns a name into a row of letter nodes, that its glow follows the
 * hour, and that the edit panel previews changes on the real sign. The first test builds a bare
 * sign in a Rig and inspects the letter nodes; the other two start a whole game through Robot.
 * Both kinds read the result back by joining the node names in currentLetter, so a spelling holds
 * only the characters that got a model.
 */
#include <gtest/gtest.h>

#include "content/models/office/SignLetters.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/office/OfficeSign.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/office/SignPanel.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

std::string Spelled(const OfficeSign& sign) {
    std::string letters;
    for (const Ref<Node>& letter : sign.currentLetter) letters += letter->name;
    return letters;
}

}  // namespace

TEST(OfficeSign, GivesEachCharacterASlotAndLeavesGapsForSpacesAndUnknownOnes) {
    Rig rig;
    auto& sign = rig.Root().AddChild("sign").Add<OfficeSign>();
    sign.letters = office::SignLetters();
    sign.pivot = sign.GetNode();
    constexpr float space = .6f;

    sign.UpdateSign("Fun Land Cars", space, .8f, 100, {1, 0, 0, 1});
    EXPECT_EQ(Spelled(sign), "funlandcars");
    // Thirteen slots centred on the pivot: its reader sees the first six slots to the left, towards +x.
    const std::vector<Ref<Node>>& letters = sign.currentLetter;
    // Thirteen characters take slots 0 to 12 with slot 6 on the pivot, so slot 0 lies six spaces
    // out. The "L" is the fourth letter node but fills slot 4, hence 6 - 4 = 2 spaces.
    EXPECT_NEAR(letters.front()->LocalPosition().x, 6 * space, 1e-4f);
    EXPECT_NEAR(letters[3]->LocalPosition().x, 2 * space, 1e-4f);  // "l", after the gap of the space
    EXPECT_NEAR(letters.back()->LocalPosition().x, -6 * space, 1e-4f);
    EXPECT_FLOAT_EQ(letters.front()->LocalScale().x, 80);

    // Both cases of "i" map to the dotless letter, and "&" has no letter, so fourteen characters
    // give nine nodes.
    sign.UpdateSign("Big Ice & Co 7", space, .8f, 100, {1, 0, 0, 1});
    EXPECT_EQ(Spelled(sign), "bıgıceco7");
    // The children are counted after a frame has run; nine of them means none of the eleven
    // earlier letters is left.
    rig.Frame();
    EXPECT_EQ(sign.GetNode().Children().size(), 9u) << "the letters of the first name are gone";
}

TEST(OfficeSign, GlowsInItsColourAndLightsItsLampsAtNightOnly) {
    // One hour on each side of the switch to night.
    for (const int hour : {12, 21}) {
        SCOPED_TRACE(hour);
        Robot player(SavedGame().Clock(hour));
        const OfficeSign& sign = *player.Root().At("office sign").Get<OfficeSign>();
        const bool night = hour > 20;
        const Color white{1, 1, 1, 1};
        ASSERT_EQ(Spelled(sign), "funlandcars");
        const Material& face = sign.currentLetter.front()->Get<MeshRenderer>()->Materials()[0];
        EXPECT_EQ(face.color, white);
        EXPECT_EQ(face.emission, (night ? white * OfficeSign::nightGlow : Color{0, 0, 0, 1}));
        for (const Ref<Light>& light : sign.lights) EXPECT_EQ(light->IsEnabled(), night);
    }
}

TEST(SignPanel, ShowsAnEditAtOnceAndPutsTheSavedSignBackUnpaid) {
    Robot player(SavedGame().Cash(500));
    const OfficeSign& sign = *player.Root().At("office sign").Get<OfficeSign>();
    Node& panelNode = player.Root().AddChild("sign panel");
    auto& panel = panelNode.Add<SignPanel>();
    player.Frame();

    panel.ChangeSize(.5f);
    EXPECT_EQ(Spelled(sign), "funlandcars") << "a change of size keeps the name";
    EXPECT_FLOAT_EQ(sign.currentLetter.front()->LocalScale().x, 50);
    panel.ChangeName("Top Cars");
    EXPECT_EQ(Spelled(sign), "topcars");

    // Hiding the panel before paying drops the preview and restores the saved name.
    panelNode.SetActive(false);
    EXPECT_EQ(Spelled(sign), "funlandcars");
    EXPECT_EQ(player.Cash(), 500);

    panelNode.SetActive(true);
    panel.ChangeName("Top Cars");
    // Paying makes the previewed name the saved one, so hiding the panel now keeps it and takes
    // the fee once.
    panel.ClickUpdateButton();
    panelNode.SetActive(false);
    EXPECT_EQ(Spelled(sign), "topcars");
    EXPECT_EQ(player.Cash(), 500 - Office::signFee);
    EXPECT_FALSE(OfficeUpgradeManager::Instance()->isEditMode)
        << "paid for beside the decorations, the editor stays shut";
}

}  // namespace forecourt
