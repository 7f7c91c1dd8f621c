/*
 * Builds the skill tree dialog and hands its changing parts to a SkillPanel. SkillScreen sets the
 * panel's colours and sound, then lays the tree beside a column with the points, level and
 * details. Tree gives each branch a row, BranchRow walks the branch from its root, and SkillNode
 * draws one skill. The widgets are bound to fields of the panel and its slots on the way, and
 * clicks come back to the panel as SelectSlots, UnLockSkill and Back.
 */
#include "content/screens/SkillScreen.h"

#include "content/screens/PanelScreens.h"
#include "content/screens/Theme.h"
#include "content/sounds/Signals.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/Symbol.h"
#include "game/core/SkillData.h"
#include "game/ui/SkillPanel.h"

namespace forecourt {
namespace {

constexpr float nodeSize = 88, lineLength = 72;

// The slot ties a skill to the widgets that show it: body, icon, selection frame and lock are
// bound here, the connecting line in BranchRow.
Widget SkillNode(SkillPanel& panel, Skill& skill, SkillSlot& slot) {
    slot.skill = &skill;
    const Widget lock = Stack({Icon("lock", 22).Tinted(theme::quiet)}).Padding(5).Background(theme::ink).Rounded(16);
    // The click handler captures references by reference, so it reaches the caller's panel and the
    // Skill itself, and both have to outlive the button.
    return Clickable(
               {
                   Icon(skill.skillIcon, 48).Tinted(theme::text).Bind(slot.icon),
                   Stack().At(anchor::whole).Rounded(24).Border(5, theme::action).PassThrough().Bind(slot.selectedMark),
                   Widget(lock).At(anchor::bottomRight, {8, 8}).PassThrough().Bind(slot.lockPicture),
               },
               [&] { panel.SelectSlots(&skill); })
        .Named(skill.skillID)
        .Size(nodeSize)
        .Rounded(24)
        .Bind(slot.body);
}

Widget BranchRow(SkillPanel& panel, const SkillData::Branch& branch) {
    Widgets row{BodyText(Translated("skill_branch_" + branch.name)).Bold().Width(230).OneLine(theme::smallSize)};
    // Follows the first entry of nextSkill until a skill has none. A second successor gets no
    // node, and a chain must not lead back to itself or the loop would not end.
    for (Skill* skill = &SkillData::Find(branch.root); skill;) {
        SkillSlot& slot = panel.slots.emplace_back();
        // The row already holds the branch name, so its size is 1 at the root, which gets no line.
        // Three skills give name, node, line, node, line, node.
        if (row.size() > 1) row.push_back(Stack().Size(lineLength, 8).Bind(slot.line));
        row.push_back(SkillNode(panel, *skill, slot));
        skill = skill->nextSkill.empty() ? nullptr : &SkillData::Find(skill->nextSkill.front());
    }
    return Row(std::move(row));
}

// One slot per skill is enough room as long as no skill turns up in two branches.
Widget Tree(SkillPanel& panel) {
    // The widgets are bound to the slots, which must therefore not move.
    panel.slots.reserve(SkillData::Get().skills.size());
    Widgets rows;
    for (const SkillData::Branch& branch : SkillData::Get().branches) rows.push_back(BranchRow(panel, branch));
    return Column(std::move(rows)).Gap(theme::gap).FocusedFirst();
}

Widget Progress(SkillPanel& panel) {
    return Well({
                    Row({Glyph("star", theme::action), BodyText("ui_skill_points_waiting").Grow(),
                         Title().Tinted(theme::action).Named("points").Bind(panel.pointText)})
                        .Gap(12),
                    Row({BodyText().Bold().Grow().Bind(panel.levelText), QuietText().Bind(panel.expText)}),
                    Bar(theme::good).Bind(panel.expSlider),
                })
        .Padding(theme::padding)
        .Gap(12);
}

Widget About(SkillPanel& panel) {
    return Well({
                    QuietText("skill_hint").Bind(panel.hint),
                    Column({
                               Row({Icon("star", 56).Tinted(theme::action).Bind(panel.infoIcon),
                                    Heading().Grow().Bind(panel.infoName)})
                                   .Gap(theme::gap),
                               BodyText().Grow().Bind(panel.infoDesc),
                               Row({QuietText("skill_cost").Grow(), Heading().Bind(panel.infoCost),
                                    Glyph("star", theme::action)})
                                   .Gap(8),
                               PrimaryButton("skill_unlockBttn", [&] { panel.UnLockSkill(); })
                                   .Named("unlock")
                                   .Bind(panel.unlockButton)
                                   .Bind(panel.unlockText),
                           })
                        .Gap(theme::gap)
                        .Grow()
                        .Bind(panel.infoBox),
                })
        .Padding(theme::padding)
        .Grow();
}

}  // namespace

// The panel must already sit on a node, because the audio source is added to that node here.
Widget SkillScreen(SkillPanel& panel) {
    panel.useBlur = true;
    panel.isOpenColor = Rgb(0x3E9E63);
    panel.isOpenableColor = theme::raised;
    panel.isLockColor = theme::well;
    panel.skillSound = panel.GetNode().Add<AudioSource>(Sound{.clip = sounds::SkillUnlock()});
    const Widget side = Column({Progress(panel), About(panel)}).Gap(theme::gap).Width(0).Grow();
    return Dialog(
               "skill_title", {Row({Tree(panel), side}).Gap(theme::margin).AlignChildren(Align::Stretch)},
               [&] { panel.Back(); }, 1640)
        .Named("skill tree")
        .OnCancel(PadGoesBack)
        .Hidden();
}

}  // namespace forecourt
