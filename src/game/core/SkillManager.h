#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/ISaveable.h"
#include "game/core/SkillData.h"

namespace forecourt {

class AudioSource;

/// Turns experience into levels and levels into skill points, and saves the tree.
class SkillManager final : public Behaviour, public ISaveable {
public:
    Ref<AudioSource> skillSource;

    int SkillPoints() const { return skillPoint; }
    int Level() const { return level; }
    int Exp() const { return exp; }
    int NextLevelExp() const;

    void AddExp(ExpType deed);
    void AddExpByInt(int points);
    /// Gains one level at most; what is left over waits for the next award.
    void AddExpFull(int points);
    void AddSkillPoint(int points);
    /// Quietly takes in the points that wait in the preferences.
    void AddSkillPointNew();
    void RemoveSkillPoint(int points) { SetSkillPoints(skillPoint - points); }

    std::string_view DataID() const override { return "Skills"; }
    void Save(GameData& game) override;
    void Load(const GameData& game) override;

private:
    void OnEnable() override;
    void SetSkillPoints(int points);

    int skillPoint = 0, level = 0, exp = 0;
};

}  // namespace forecourt
