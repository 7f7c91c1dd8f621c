#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace forecourt {

/// One way to work an action: a single control, two buttons that make an axis, or four that make a vector.
struct Binding {
    struct Part {
        /// "negative" and "positive", or "up", "down", "left" and "right"; empty for a single control.
        std::string_view name;
        /// Which way this button pulls the value.
        Vec2 direction;
        std::string defaultPath;
        /// The control in use, which rebinding changes.
        std::string path = defaultPath;
    };

    DeviceKind device = DeviceKind::Keyboard;
    std::vector<Part> parts;
    float scale = 1;

    bool IsComposite() const { return parts.size() > 1; }
    /// Of the first part.
    const std::string& Path() const { return parts.front().path; }
    /// "E", or "W/S/A/D".
    std::string DisplayName() const;
    /// What its controls say now.
    Vec2 Read() const;
};

}  // namespace forecourt
