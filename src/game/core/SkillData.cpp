/*
 * Loads the skill tree on first use, finds skills by id and builds the localization keys from
 * those ids. Unlocking a skill changes the shared tree in place, so whoever holds a reference into
 * it sees the change.
 */
#include "game/core/SkillData.h"

#include "engine/system/Host.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"
#include "kits/localization/Localization.h"

namespace forecourt {

std::string Skill::skillName() const { return Localization::Get("skill_" + skillID); }

std::string Skill::skillDesc() const { return Localization::Get("skill_" + skillID + "Desc"); }

std::string Skill::GetLocalizeKey() const { return fmt::format("skill_{0}\nskill_{0}Desc", skillID); }

// Neither checks `CanUnlock` nor takes the cost, which is left to the caller. The next skills open
// before `openAction` is raised, so its listeners see the tree as it then stands. A next skill
// that is already unlocked stays out of `CanUnlock`, as it is no longer locked.
void Skill::Unlock() {
    isLock = isOpenable = false;
    for (const std::string& next : nextSkill) SkillData::Find(next).isOpenable = true;
    openAction();
}

SkillData& SkillData::Get() {
    if (SkillData* loaded = FindPerRun<SkillData>()) return *loaded;
    return Install(std::make_unique<SkillData>(LoadData<SkillData>("skills.json")));
}

Skill& SkillData::Find(std::string_view skillID) {
    std::vector<Skill>& skills = Get().skills;
    const auto found = std::ranges::find(skills, skillID, &Skill::skillID);
    if (found == skills.end()) Log::Fatal("There is no skill called {}", skillID);
    return *found;
}

void SkillData::GetLocalizeKeys() const {
    std::string keys = "skill_skillPoint\nskill_exp\nskill_unlockBttn\nskill_alreadyHaveBttn\n";
    for (const Skill& skill : skills) keys += skill.GetLocalizeKey() + '\n';
    for (const ExpData& award : expDatas) keys += award.GetLocalizeKey() + '\n';
    Host::Current().SetClipboard(keys);
}

}  // namespace forecourt
