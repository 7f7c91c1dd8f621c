#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class AudioSource;
class Control;
class Element;
class Label;
class Picture;
class SkillManager;
class Symbol;
struct Skill;

/// The picture of one skill in the tree.
struct SkillSlot {
    const Skill* skill = nullptr;
    Ref<Element> body, icon, line;
    Ref<Node> lockPicture, selectedMark;
};

/// The skill tree: shows what a skill does, and unlocks it for points.
class SkillPanel final : public UI_PanelBase {
public:
    std::vector<SkillSlot> slots;
    Color isOpenColor, isOpenableColor, isLockColor;
    Ref<Label> pointText, levelText, expText;
    Ref<Picture> expSlider;
    /// The box about the selected skill, and what stands there without one.
    Ref<Node> infoBox, hint;
    Ref<Symbol> infoIcon;
    Ref<Label> infoName, infoDesc, infoCost, unlockText;
    Ref<Control> unlockButton;
    Ref<AudioSource> skillSound;

    void Init(SkillManager& manager);
    void SelectSlots(Skill* skill);
    void UnLockSkill();
    void Back() override;

private:
    void OnUpdate() override;
    void Refresh();
    void UpdateSlot(const SkillSlot& slot) const;

    Ref<SkillManager> skillManager;
    Skill* selected = nullptr;
    std::int64_t openedInFrame = -1;
};

}  // namespace forecourt
