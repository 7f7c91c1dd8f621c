/*
 * Checks which typed texts the developer panel takes as numbers and what it does with them. Cash
 * changes directly in CashManager, while experience and skill points go out as events, which the
 * test adds up. Text that is no number changes nothing.
 */
#include <gtest/gtest.h>

#include "content/screens/DeveloperScreens.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/TextField.h"
#include "engine/scene/Node.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/devtools/DevPanel.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

TEST(DevPanel, OnlyAWholeNumberCounts) {
    // The text has to be a number from end to end and fit an int: 12a and a leading space are
    // refused, and 99999999999 is too large.
    const struct {
        const char* text;
        std::optional<int> number;
    } cases[] = {{"250", 250},          {"-40", -40},          {"+7", 7},
                 {"", std::nullopt},    {"12a", std::nullopt}, {"abc", std::nullopt},
                 {"1.5", std::nullopt}, {" 3", std::nullopt},  {"99999999999", std::nullopt}};
    for (const auto& [text, number] : cases) EXPECT_EQ(DevPanel::WholeNumberIn(text), number) << '"' << text << '"';
}

TEST(DevPanel, GrantsWhatIsTypedAndNeverTakesCashBelowNothing) {
    Rig rig;
    CashManager::InitCash(100);
    Node& canvas = rig.Root().AddChild("canvas");
    canvas.Add<Canvas>();
    DevPanel& panel = MountRuled(canvas, DevScreen);
    int exp = 0, points = 0;
    Subscription expHeard = EventManager::SkillEvents().AddExpByInt.Subscribe([&](int v) { exp += v; });
    Subscription pointsHeard = EventManager::SkillEvents().AddSkillPoint.Subscribe([&](int v) { points += v; });

    // Steps build on each other: 100 + 50 - 30 leaves 120, and taking 500 stops at 0. Experience
    // and points have no such floor, so 50 - 30 - 500 gives -480.
    const struct {
        const char* typed;
        double cash;
        int exp, points;
    } steps[] = {{"50", 150, 50, 50}, {"nope", 150, 50, 50}, {"-30", 120, 20, 20}, {"-500", 0, -480, -480}};
    for (const auto& step : steps) {
        for (const Ref<TextField>& field : {panel.expField, panel.skill, panel.cash}) field->SetText(step.typed);
        panel.AddExp();
        panel.AddSkill();
        panel.AddCash();
        EXPECT_EQ(CashManager::cash()->cash, step.cash) << step.typed;
        EXPECT_EQ(exp, step.exp) << step.typed;
        EXPECT_EQ(points, step.points) << step.typed;
    }
}

}  // namespace
}  // namespace forecourt
