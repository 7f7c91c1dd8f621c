/*
 * Passes the whole number typed in a field on to experience, skill points or cash; a missing field
 * or any other text changes nothing.
 */
#include "game/devtools/DevPanel.h"

#include <charconv>

#include "engine/canvas/TextField.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"

namespace forecourt {
namespace {

std::optional<int> NumberOf(const Ref<TextField>& field) {
    return field ? DevPanel::WholeNumberIn(field->GetText()) : std::nullopt;
}

}  // namespace

std::optional<int> DevPanel::WholeNumberIn(std::string_view text) {
    // std::from_chars accepts a minus but no plus. "+50" thus gives 50, while "12a", a lone "+"
    // and numbers too large for an int give none.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void DevPanel::AddExp() {
    if (const auto points = NumberOf(expField)) EventManager::SkillEvents().AddExpByInt(*points);
}

void DevPanel::AddSkill() {
    if (const auto points = NumberOf(skill)) EventManager::SkillEvents().AddSkillPoint(*points);
}

void DevPanel::AddCash() {
    if (const auto amount = NumberOf(cash)) CashManager::AddCash(*amount);
}

}  // namespace forecourt
