#pragma once

#include "game/core/SkillData.h"

namespace forecourt {

/// What a bay charges: its high price while its price skill is locked, its low one once the skill is unlocked.
inline float PriceBySkill(const Skill* skill, float high, float low) { return skill && !skill->isLock ? low : high; }

}  // namespace forecourt
