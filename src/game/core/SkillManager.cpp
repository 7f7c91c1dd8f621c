/*
 * Awards come in as events for a deed, a number of experience points or skill points. Experience
 * collects until it covers the next level, which then yields a skill point. Every change of the
 * skill points goes through `SetSkillPoints`, which keeps the panel in step. The tree's flags live
 * in the shared `SkillData`, and saving and loading copy them from and to it by position.
 */
#include "game/core/SkillManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/Label.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/core/EventManager.h"
#include "game/core/GameData.h"
#include "game/core/GameSaver.h"
#include "game/core/Report.h"
#include "game/ui/UI_Manager.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

// The cost of each level past the end of the list in the data.
constexpr int expBeyondTheList = 300;
/// A stored count is held below this, so that adding to it cannot overflow.
constexpr int largestCount = 1'000'000'000;

std::string Gain(int points) { return fmt::format("(+{} {})", points, Localization::Get("skill_exp")); }

}  // namespace

void SkillManager::OnEnable() {
    SkillEvents& events = EventManager::SkillEvents();
    Provide(events.SkillManager, [this] { return this; });
    Listen(events.AddExp, &SkillManager::AddExp);
    Listen(events.AddExpByInt, &SkillManager::AddExpByInt);
    Listen(events.AddSkillPoint, &SkillManager::AddSkillPoint);
}

// `level` is the index of the level to be reached next. With a list of 100 and 200, level 0 needs
// 100, level 1 needs 200, and from level 2 on it is 300.
int SkillManager::NextLevelExp() const {
    const std::vector<int>& levels = SkillData::Get().levels;
    return level < std::ssize(levels) ? levels[level] : expBeyondTheList;
}

void SkillManager::AddExp(ExpType deed) {
    const std::vector<ExpData>& awards = SkillData::Get().expDatas;
    const auto award = std::ranges::find(awards, deed, &ExpData::expType);
    // An unlisted deed earns nothing and shows no notification.
    if (award == awards.end()) return Log::Error("No experience is listed for deed {}", static_cast<int>(deed));
    EventManager::Get().NewNotification(Localization::Get(award->GetLocalizeKey()) + " " + Gain(award->point), 4);
    AddExpFull(award->point);
}

void SkillManager::AddExpByInt(int points) {
    EventManager::Get().NewNotification(Gain(points) + " ", 4);
    AddExpFull(points);
}

void SkillManager::AddExpFull(int points) {
    if (skillSource) skillSource->Play();
    exp += points;
    if (exp < NextLevelExp()) return;
    // The cost is taken before `level` rises, because `NextLevelExp` depends on it. With 90 of 100
    // and an award of 30, 120 is reached, 20 remains and one point is given.
    exp -= NextLevelExp();
    ++level;
    AddSkillPoint(1);
}

void SkillManager::AddSkillPoint(int points) {
    SetSkillPoints(skillPoint + points);
    EventManager::Get().NewNotification(fmt::format("+{} {}", points, Localization::Get("skill_skillPoint")), 2);
    if (skillPoint % 5 == 0) Report(fmt::format("Total_skill_{}_collected", skillPoint));
}

void SkillManager::AddSkillPointNew() {
    // A negative stored value counts as none. A loaded count and the prize are each at most
    // 1,000,000,000, so their sum still fits an `int`.
    const int waiting = std::clamp(Preferences::GetInt("DailySkill"), 0, largestCount);
    SetSkillPoints(skillPoint + waiting);
    Preferences::SetInt("DailySkill", 0);
    // The points and the emptied prize are written together, so that no other write can keep one without the other.
    if (waiting > 0)
        if (GameSaver* saver = EventManager::Get().GameSaver()) saver->SaveGame();
}

// The count is set even when there is no interface to show it. The panel is hidden at zero.
void SkillManager::SetSkillPoints(int points) {
    skillPoint = points;
    const UI_Manager* ui = EventManager::UIEvents().UIManager();
    if (!ui) return;
    ui->miniPanels.skillPointText->SetText(std::to_string(points));
    ui->miniPanels.skillPointPanel->SetActive(points > 0);
}

void SkillManager::Save(GameData& game) {
    // The leading 1 marks the record as filled, which `Load` checks. Both flags are stored
    // inverted: 1 in `isLock` means unlocked, and 1 in `isOpenable` means not yet openable.
    game.skillSave = {1, skillPoint, level, exp};
    for (const Skill& skill : SkillData::Get().skills)
        game.skillSave.skills.push_back({!skill.isLock, !skill.isOpenable});
}

void SkillManager::Load(const GameData& game) {
    const SkillManagerSaveData& saved = game.skillSave;
    SetSkillPoints(std::clamp(saved.skillPoint, 0, largestCount));
    level = std::clamp(saved.level, 0, largestCount);
    exp = std::clamp(saved.exp, 0, largestCount);

    SkillData& tree = SkillData::Get();
    for (std::size_t index = 0; Skill & skill : tree.skills) {
        // Skills added to the data since the save lie beyond its list and start locked. With 10
        // saved skills and 12 in the tree, those at 10 and 11 do.
        const bool isSaved = saved.haveData == 1 && index < saved.skills.size();
        skill.isLock = !isSaved || saved.skills[index].isLock != 1;
        skill.isOpenable = isSaved && saved.skills[index].isOpenable != 1;
        ++index;
    }
    // The loop above may have closed the starting skills, so they are opened again after it, as is
    // the employee's skill if there is one.
    for (const std::string& root : tree.startSkills) SkillData::Find(root).isOpenable = true;
    if (game.officeData.haveEmployee != 0) SkillData::Find(tree.employeeSkill).isOpenable = true;
}

}  // namespace forecourt
