#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forecourt {
class Element;
class Label;
}  // namespace forecourt

/// The canvases as a player finds them: for the robot player and other tests.
/// See also `Element::RectInPixels`, `ScrollView::Around` and `Focus::Current`.
namespace forecourt::inspection {

/// Why a press on the middle of a widget would not reach it.
struct Obstacle {
    enum class Kind { None, Hidden, Transparent, Disabled, Clipped, OffScreen, Covered };

    Kind kind = Kind::None;
    /// The widget that is switched off, faded or disabled, or that clips or covers it.
    const Element* cause = nullptr;

    explicit operator bool() const { return kind != Kind::None; }
    std::string Describe() const;
};

Obstacle ObstacleTo(const Element& element);

/// The visible widgets of that name, from back to front. "shop/buy" is a "buy" somewhere inside a "shop".
std::vector<Element*> FindAll(std::string_view name);
/// The first of that name that can be pressed; failing that a visible one, and then any.
Element* Find(std::string_view name);

/// The texts of visible labels and fields, with their tags, from back to front.
std::vector<std::string> VisibleTexts();
std::vector<const Label*> OverflowingLabels();
/// The visible labels that have shrunk below that size to fit.
std::vector<const Label*> ShrunkLabels(float smallest);

}  // namespace forecourt::inspection
