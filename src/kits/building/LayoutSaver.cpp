/*
 * Turns the registry's placed parts into JSON text and back, with places, turns and sizes kept
 * relative to the registry's parent. Loading first sorts the entries, without setting anything
 * down: those that can be used become records for a routine that places them over several frames,
 * the rest go into `unknown`. Saving appends `unknown` after the standing parts, so entries that
 * could not be used survive a load and a later save.
 */
#include "kits/building/LayoutSaver.h"

#include <cmath>
#include <optional>

#include "engine/scene/Time.h"
#include "engine/system/Log.h"
#include "kits/building/PartRegistry.h"

namespace forecourt {

namespace {

Json Write(Vec3 v) { return Json::Members{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

// Gives nothing unless all three members are numbers that are finite as floats, so one bad member
// rejects the whole vector and no infinity reaches a pose.
std::optional<Vec3> Read(const Json& v) {
    const Json &x = v["x"], &y = v["y"], &z = v["z"];
    if (!x.IsNumber() || !y.IsNumber() || !z.IsNumber()) return std::nullopt;
    const Vec3 read(x.AsFloat(), y.AsFloat(), z.AsFloat());
    if (!std::isfinite(read.x) || !std::isfinite(read.y) || !std::isfinite(read.z)) return std::nullopt;
    return read;
}

}  // namespace

std::string LayoutSaver::Save() {
    Json data = Json::Array{};
    if (PartRegistry* registry = PartRegistry::Instance()) {
        const Node* parent = registry->parent;
        for (const Ref<BuildingPart>& part : registry->Parts()) {
            const Node& node = part->GetNode();
            const Vec3 position = parent ? parent->ToLocal(node.Position()) : node.Position();
            // The conjugate of a unit quaternion is its inverse, so this takes the parent's turn
            // off: a part at 120 degrees about y under a parent at 90 is saved as 30, and `Load`
            // multiplies the 90 back on.
            const Quat rotation = parent ? glm::conjugate(parent->Rotation()) * node.Rotation() : node.Rotation();
            // Loading sets the size as a local scale directly under the parent. A part that hangs
            // deeper therefore has its whole scale divided by the parent's: 4 under a parent of 2
            // is saved as 2.
            const Vec3 scale = !parent || node.Parent() == parent ? node.LocalScale() : node.Scale() / parent->Scale();
            data.Append(Json::Members{{"identifier", part->Identifier()},
                                      {"name", part->Name()},
                                      {"position", Write(position)},
                                      {"rotation", Write(ToEuler(rotation))},
                                      {"scale", Write(scale)}});
        }
    }
    for (const Json& record : unknown) data.Append(record);
    const std::string text = Json(Json::Members{{"Data", std::move(data)}}).Write();
    saved(text);
    return text;
}

bool LayoutSaver::LoadFromText(std::string_view text) {
    const Result<Json> layout = Json::Parse(text);
    if (!layout || !(*layout)["Data"].IsArray()) {
        Log::Warning("A building layout could not be read, so none is set down");
        return false;
    }
    PartRegistry* registry = PartRegistry::Instance();
    if (!registry) {
        Log::Warning("A building layout has no part registry to set its parts down through");
        return false;
    }

    std::vector<Record> records;
    // Cleared only after the text and the registry have passed their checks, so a load refused
    // above leaves the entries kept from an earlier one.
    unknown.clear();
    for (const Json& entry : (*layout)["Data"].AsArray()) {
        const Json& identifier = entry["identifier"];
        const std::optional<Vec3> position = Read(entry["position"]);
        if (!identifier.IsText() || !position) {
            // Kept as it came, as a part of an unknown kind is: the next save must not lose what it cannot read.
            Log::Warning("A building layout holds a part without a kind or a place: {}", entry.Write());
            unknown.push_back(entry);
            continue;
        }
        const PartKind* kind = registry->FindKind(identifier.AsText());
        if (kind && !canStand(*position)) {
            Log::Warning("A building layout holds a part where none can stand: {}", entry.Write());
            kind = nullptr;
        }
        if (!kind) {
            unknown.push_back(entry);
            continue;
        }
        // A turn or size that cannot be read leaves the part as its kind builds it.
        const Vec3 euler = Read(entry["rotation"]).value_or(Vec3(0));
        Vec3 scale = Read(entry["scale"]).value_or(Vec3(1));
        // One zero axis resets all three: (2, 0, 2) becomes (1, 1, 1).
        if (scale.x == 0 || scale.y == 0 || scale.z == 0) scale = Vec3(1);
        records.push_back({kind, *position, euler, scale});
    }
    // A layout with an empty list passes this test; it loads no parts and still raises `loaded`,
    // with a count of 0.
    if (records.empty() && !unknown.empty()) {
        // Nothing in it can be set down: it is no layout this build can read, and whoever keeps it sets it aside.
        Log::Warning("None of the {} parts of a building layout can be set down", unknown.size());
        unknown.clear();
        return false;
    }
    if (!unknown.empty()) Log::Info("A building layout holds {} parts that cannot be set down", unknown.size());

    // Ends a load still under way, so that two do not mix their parts. It must come before
    // `Start`, or it would stop the new load as well.
    StopRoutines();
    Start(Load(std::move(records)));
    return true;
}

// The records point into the registry's `kinds`, so that list must not change until the load has
// ended.
Routine LayoutSaver::Load(std::vector<Record> records) {
    isLoading = true;
    const double startedAt = Time::RealNow();
    int count = 0;
    co_await NextFrame{};
    for (const Record& record : records) {
        // With 40 per frame, 100 parts wait before the 41st and the 81st. The floor of 1 keeps a
        // setting of 0 from dividing by zero.
        if (count > 0 && count % std::max(partsPerFrame, 1) == 0) co_await NextFrame{};
        // Looked up again for each part, since the registry may go while the routine waits; the
        // load then ends early and reports the count so far.
        PartRegistry* registry = PartRegistry::Instance();
        if (!registry) break;
        const Node* parent = registry->parent;
        const Pose pose = parent ? Pose{parent->ToWorld(record.position), parent->Rotation() * Euler(record.euler)}
                                 : Pose{record.position, Euler(record.euler)};
        registry->Place(*record.kind, pose, record.scale, PartState::Placed, /*isLoading=*/true);
        ++count;
    }
    isLoading = false;
    loaded(count, static_cast<float>(Time::RealNow() - startedAt));
}

}  // namespace forecourt
