/*
 * Turns the JSON declaration of actions, axes and screen actions into an `ActionFile`, or throws a
 * `StartupError` that names what does not fit. The JSON is first read into plain records, whose
 * `Fields` methods pair each key with a member, and the records are then converted. Actions are
 * built before axes and screens, because these refer to actions by "Map/Action" and each such name
 * is checked against the finished list.
 */
#include "engine/input/ActionFile.h"

#include <map>

#include <fmt/core.h>

#include "engine/input/ControlPath.h"
#include "engine/system/Json.h"
#include "engine/system/StartupError.h"

namespace forecourt {
namespace {

constexpr std::string_view fileName = "input-actions.json";

struct BindingRecord {
    std::string path, negative, positive, up, down, left, right;
    float scale = 1;

    void Fields(auto& field) {
        field("path", path), field("scale", scale);
        field("negative", negative), field("positive", positive);
        field("up", up), field("down", down), field("left", left), field("right", right);
    }
};

struct ActionRecord {
    std::string name, type;
    std::vector<BindingRecord> bindings;

    void Fields(auto& field) { field("name", name), field("type", type), field("bindings", bindings); }
};

struct MapRecord {
    std::string name;
    std::vector<ActionRecord> actions;

    void Fields(auto& field) { field("name", name), field("actions", actions); }
};

// Wraps the final `Axis` because the file gives the component as a letter, while the axis keeps it
// as an index.
struct AxisRecord {
    ActionFile::Axis axis;
    std::string component = "x";

    void Fields(auto& field) {
        field("name", axis.name), field("actions", axis.actions), field("component", component);
        field("scale", axis.scale), field("travelScale", axis.travelScale);
    }
};

struct FileRecord {
    std::vector<MapRecord> maps;
    std::vector<AxisRecord> axes;
    std::map<std::string, std::string> screens;

    void Fields(auto& field) { field("maps", maps), field("axes", axes), field("screens", screens); }
};

// Being `[[noreturn]]`, it lets `ToType` end in a call to it without returning a value.
[[noreturn]] void Fail(std::string_view what, std::string_view name) {
    throw StartupError(fmt::format("{}: there is no {} \"{}\"", fileName, what, name));
}

// Picks the form by which keys are filled: `positive` first, then `up`, else the single `path`.
// The other directions are not tested here, so one left empty becomes a part with an empty path,
// for which `DeviceOf` finds no kind and `ToBinding` fails.
std::vector<Binding::Part> PartsOf(const BindingRecord& record) {
    if (!record.positive.empty())
        return {{"negative", {-1, 0}, record.negative}, {"positive", {1, 0}, record.positive}};
    // The direction stays unset, since `Binding::Read` takes a single control's value whole.
    if (record.up.empty()) return {{.defaultPath = record.path}};
    return {{"up", {0, 1}, record.up},
            {"down", {0, -1}, record.down},
            {"left", {-1, 0}, record.left},
            {"right", {1, 0}, record.right}};
}

Binding ToBinding(const BindingRecord& record) {
    std::vector<Binding::Part> parts = PartsOf(record);
    for (const Binding::Part& part : parts)
        if (!DeviceOf(part.path)) Fail("control", part.path);
    // The loop above has made sure that `DeviceOf` gives a value here. Braces evaluate from left
    // to right, so the first part is read before `parts` is moved from. A composite that mixes
    // kinds of device is filed under that of its first part.
    return {*DeviceOf(parts.front().path), std::move(parts), record.scale};
}

Action::Type ToType(std::string_view name) {
    if (name == "button") return Action::Type::Button;
    if (name == "value") return Action::Type::Value;
    if (name == "passThrough") return Action::Type::PassThrough;
    Fail("type of action", name);
}

Action ToAction(const std::string& map, const ActionRecord& record) {
    std::vector<Binding> bindings;
    for (const BindingRecord& binding : record.bindings) bindings.push_back(ToBinding(binding));
    return {map, record.name, ToType(record.type), std::move(bindings)};
}

}  // namespace

ActionFile ActionFile::From(const Json& json) {
    Result<FileRecord> record = FromJson<FileRecord>(json);
    if (!record) throw StartupError(fmt::format("{}: {}", fileName, record.Error()));

    ActionFile file;
    for (const MapRecord& map : record->maps)
        for (const ActionRecord& action : map.actions) file.actions.push_back(ToAction(map.name, action));

    // Hands the name back, so that it can serve both as a bare check and within an assignment.
    const auto declared = [&](const std::string& name) {
        if (std::ranges::none_of(file.actions, [&](auto& action) { return action.IsCalled(name); }))
            Fail("action", name);
        return name;
    };
    for (auto& [axis, component] : record->axes) {
        if (component != "x" && component != "y") Fail("component", component);
        // The comparison gives the index into a `Vec2`: "x" becomes 0 and "y" becomes 1. Anything
        // else was refused above.
        axis.component = component == "y";
        std::ranges::for_each(axis.actions, declared);
        file.axes.push_back(axis);
    }
    // Looking up a missing key yields an empty name, which goes through the same check as a
    // written one.
    file.navigate = declared(record->screens["navigate"]);
    file.submit = declared(record->screens["submit"]);
    file.cancel = declared(record->screens["cancel"]);
    return file;
}

ActionFile ActionFile::Load() { return From(LoadDataJson(fileName)); }

}  // namespace forecourt
