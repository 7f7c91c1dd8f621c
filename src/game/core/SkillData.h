#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"

namespace forecourt {

/// A node of the skill tree. Its perk is on once it is no longer locked.
struct Skill {
    std::string skillID;
    int skillCost = 1;
    std::string skillIcon;
    /// The ids of the skills that unlocking this one opens.
    std::vector<std::string> nextSkill;
    /// The analytics event for unlocking it, if any.
    std::string fbEventName;

    bool isLock = true;
    /// Whether the tree has come as far as this skill.
    bool isOpenable = false;
    /// Raised when the player unlocks it.
    Event<> openAction;

    std::string skillName() const;
    std::string skillDesc() const;
    std::string GetLocalizeKey() const;
    bool CanUnlock() const { return isLock && isOpenable; }
    void Unlock();

    void Fields(auto& field) {
        field("skillID", skillID);
        field("skillCost", skillCost);
        field("skillIcon", skillIcon);
        field("nextSkill", nextSkill);
        field("fbEventName", fbEventName);
    }
};

/// Whether a skill, which a scene may not have given, has been bought.
inline bool IsUnlocked(const Skill* skill) { return skill && !skill->isLock; }
/// One of two values by a skill: the first while it is locked, the second once it is unlocked.
template <class T>
T BySkill(const Skill* skill, T locked, T unlocked) {
    return IsUnlocked(skill) ? unlocked : locked;
}

enum class ExpType {
    None,
    clearOneDirty,
    clearOneCar,
    buyCar,
    sellCar,
    throwOneTrash,
    clearAllOffice,
    upgradeOffice1,
    upgradeOffice2,
    upgradeSecurity1,
    upgradeSecurity2,
    upgradeSecurity3,
    upgradeTowSlot1,
    upgradeTowSlot2,
    upgradeTowSlot3
};

/// The experience that a deed earns.
struct ExpData {
    ExpType expType = ExpType::None;
    std::string name;
    int point = 0;

    std::string GetLocalizeKey() const { return "exp_" + name; }

    void Fields(auto& field) {
        field("expType", expType);
        field("name", name);
        field("point", point);
    }
};

/// The skill tree and what earns experience, from data/skills.json.
struct SkillData {
    static SkillData& Get();
    /// The skill of that id, which has to exist.
    static Skill& Find(std::string_view skillID);

    /// A row of the tree: its first skill, and then each one's first next skill.
    struct Branch {
        std::string name, root;

        void Fields(auto& field) {
            field("name", name);
            field("root", root);
        }
    };

    /// Saved games go by this order: only ever add at the end.
    std::vector<Skill> skills;
    std::vector<std::string> startSkills;
    /// The one that hiring the employee opens.
    std::string employeeSkill;
    std::vector<Branch> branches;
    std::vector<ExpData> expDatas;
    /// The experience that each level takes.
    std::vector<int> levels;

    /// Puts the keys of all its texts on the clipboard, for translators.
    void GetLocalizeKeys() const;

    void Fields(auto& field) {
        field("skills", skills);
        field("startSkills", startSkills);
        field("employeeSkill", employeeSkill);
        field("branches", branches);
        field("expDatas", expDatas);
        field("levels", levels);
    }
};

}  // namespace forecourt
