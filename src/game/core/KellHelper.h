#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Random.h"

namespace forecourt {
class Element;
}

/// Rich text, money as the player reads it, colours as records store them, and chance.
namespace forecourt::KellHelper {

std::string Color(std::string_view text, std::string_view colour);
std::string Bold(std::string_view text);
std::string Italic(std::string_view text);
std::string Size(std::string_view text, float size);

/// Rounded to a whole number, with its thousands apart: "12,500".
std::string GetFormat(double number);
/// With the language's currency symbol. Fewer languages have one for amounts that are not whole numbers.
std::string GetFormatWithDollar(double amount);
std::string GetFormatWithDollar(int amount);
/// A share of 0 to 1 as a whole percentage, cut towards zero: "33 %".
std::string Percent(float share);
/// Cut towards zero, and held within what a saved game can store.
int Whole(double amount);

std::string GetLocalize(std::string_view key);

/// From "RRGGBB", "RRGGBBAA" or their short forms; anything else is transparent black.
forecourt::Color GetColorByHex(std::string_view hex);
std::string GetHexByColor(forecourt::Color colour);

Quat RandomQuaternion();
/// From x to y - 1.
inline int GetRandomIntByVector2(Vec2 range) { return Random().Range(Whole(range.x), Whole(range.y)); }
inline float GetRandomFloatByVector2(Vec2 range) { return Random().Range(range.x, range.y); }
inline bool GetBoolByRandom01(float chance) { return Random().Chance(chance); }
decltype(auto) GetRandomItemToList(auto&& list) { return Random().Pick(list); }

/// Whether the list holds something whose `projection` equals `value`.
bool IsInList(const auto& list, const auto& value, auto projection) {
    return std::ranges::find(list, value, projection) != std::ranges::end(list);
}
bool IsInList(const auto& list, const auto& value) { return IsInList(list, value, std::identity{}); }

template <class T>
void RemoveRandomItemToList(std::vector<T>& list) {
    if (!list.empty()) list.erase(list.begin() + Random().Range(0, static_cast<int>(list.size())));
}
template <class T>
void RemoveNullToList(std::vector<T>& list) {
    std::erase_if(list, [](const T& item) { return !item; });
}
void SetActiveList(const auto& list, bool on) {
    for (const auto& item : list)
        if (item) item->SetActive(on);
}
/// Shows the item at that index and hides the others.
void ShowOnly(const auto& list, int index) {
    for (int at = 0; const auto& item : list) item->SetActive(at++ == index);
}
/// Stretches a bar to that share of its length.
void SetUIBar(Element& bar, float ratio);

}  // namespace forecourt::KellHelper
