#include "game/ui/SkillPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/Symbol.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/core/Report.h"
#include "game/core/SkillManager.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "game/ui/DisplayLocalizedText.h"
#include "game/ui/UI_Manager.h"
#include "kits/localization/Localization.h"

namespace forecourt {

void SkillPanel::Init(SkillManager& manager) {
    Open();
    openedInFrame = Time::Frame();
    skillManager = manager;
    manager.AddSkillPointNew();
    SelectSlots(nullptr);
}

void SkillPanel::OnUpdate() {
    // The key that opens the tree also closes it, but its action only listens while the player walks.
    if (Time::Frame() == openedInFrame || Input::IsGameplaySilenced()) return;
    const auto wasPressed = [](const Binding& key) { return Input::WasPressed(key.Path()); };
    if (std::ranges::any_of(Actions::Find("Player/SkillPanel").Bindings(), wasPressed))
        UI_Manager::Instance()->ClickSkillPanel();
}

void SkillPanel::Refresh() {
    const int exp = skillManager->Exp(), needed = skillManager->NextLevelExp();
    pointText->SetText(std::to_string(skillManager->SkillPoints()));
    levelText->SetText(Localization::Get("skill_level", skillManager->Level()));
    expText->SetText(fmt::format("{} / {} {}", exp, needed, Localization::Get("skill_exp")));
    expSlider->SetFill(static_cast<float>(exp) / static_cast<float>(needed));
    for (const SkillSlot& slot : slots) UpdateSlot(slot);
}

void SkillPanel::UpdateSlot(const SkillSlot& slot) const {
    const Skill& skill = *slot.skill;
    const bool isClosed = skill.isLock && !skill.isOpenable;
    slot.body->SetColor(isClosed ? isLockColor : skill.isLock ? isOpenableColor : isOpenColor);
    slot.icon->alpha = isClosed ? .35f : 1;
    if (slot.line) slot.line->SetColor(skill.isLock ? isLockColor : isOpenColor);
    slot.lockPicture->SetActive(isClosed);
    slot.selectedMark->SetActive(&skill == selected);
}

void SkillPanel::SelectSlots(Skill* skill) {
    selected = skill;
    infoBox->SetActive(skill);
    hint->SetActive(!skill);
    Refresh();
    if (!skill) return;
    infoIcon->SetIcon(skill->skillIcon);
    DisplayLocalizedText(*infoName, skill->skillName());
    DisplayLocalizedText(*infoDesc, skill->skillDesc());
    infoCost->SetText(std::to_string(skill->skillCost));
    unlockButton->SetInteractable(skill->CanUnlock());
    unlockText->SetKey(skill->isLock ? "skill_unlockBttn" : "skill_alreadyHaveBttn");
}

void SkillPanel::UnLockSkill() {
    if (!selected || !selected->CanUnlock()) return;
    if (skillManager->SkillPoints() < selected->skillCost) return UI_Manager::NotEnoughSkills();
    selected->Unlock();
    skillManager->RemoveSkillPoint(selected->skillCost);
    if (!selected->fbEventName.empty()) Report(selected->fbEventName);
    skillSound->Play();
    SelectSlots(nullptr);
}

void SkillPanel::Back() {
    Close();
    if (NorvRemoteConfig::Get().Inter_skills_pnl_leave) AdsManager::ShowInterStitial("Inter_skills_pnl_leave");
}

}  // namespace forecourt
