/*
 * Keeps the preferences in a map that is read from the file on first use and written back on
 * `Save` or at the end of the run. The public functions all go through the run's one `Store`,
 * which is destroyed by `EndRun` and saves then if something changed. Its flags decide whether
 * that last save happens and whether an unreadable file must be moved away first.
 */
#include "engine/system/Preferences.h"

#include <map>

#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"

namespace forecourt {
namespace {

class Store {
public:
    Store() {
        if (!files::Exists(file)) return;
        const Result<> loaded = Load();
        if (loaded) return;
        Log::Warning("The preferences are unreadable: {}", loaded.Error());
        // The two part ways later: `isFileUnreadable` is cleared once the file is out of the way,
        // while `wasUnreadable` stays set for the run.
        isFileUnreadable = wasUnreadable = true;
        // A failure may be ignored here because `Save` calls `MakeRoom` again and writes nothing
        // until it succeeds.
        std::ignore = MakeRoom();
    }
    Store(const Store&) = delete;
    ~Store() {
        if (hasChanged && !hasSaveFailed) std::ignore = Save();
    }

    const Json& Get(std::string_view key) const {
        static const Json missing;
        const auto found = values.find(key);
        return found == values.end() ? missing : found->second;
    }
    void Set(std::string_view key, Json value) {
        // An equal value leaves the store unchanged and spares a write at the end. A missing key
        // reads as null, so setting null on one adds nothing.
        if (Get(key) == value) return;
        values.insert_or_assign(std::string(key), std::move(value));
        hasChanged = true;
    }
    // `|=` keeps an earlier unsaved change on record when this key turns out not to exist.
    void Delete(std::string_view key) { hasChanged |= values.erase(std::string(key)) > 0; }
    void DeleteAll() {
        hasChanged |= !values.empty();
        values.clear();
    }

    bool WasUnreadable() const { return wasUnreadable; }

    Result<> Save() {
        Result<> saved = MakeRoom();
        if (saved) saved = files::Replace(file, WriteRecord(values, Json::Layout::Pretty));
        if (!saved) Log::Warning("The preferences were not saved: {}", saved.Error());
        // Success clears both flags. Failure sets both, which keeps the destructor from writing,
        // until a later `Save` succeeds.
        hasChanged = hasSaveFailed = !saved;
        return saved;
    }

private:
    using Values = std::map<std::string, Json, std::less<>>;

    Result<> Load() {
        const Result<std::string> text = files::Read(file);
        if (!text) return Failure{text.Error()};
        Result<Values> parsed = ParseRecord<Values>(*text);
        if (!parsed) return Failure{parsed.Error()};
        // Assigned only after the whole text was parsed, so a failed load leaves the map empty
        // rather than half filled.
        values = std::move(*parsed);
        return {};
    }

    /// An unreadable file is never written over, however long it takes to get it out of the way.
    Result<> MakeRoom() {
        // The file may have gone since it was found unreadable; then there is nothing to set
        // aside.
        if (isFileUnreadable && files::Exists(file)) {
            const Result<files::Path> aside = files::SetAside(file);
            if (!aside) return Failure{aside.Error()};
            Log::Warning("The unreadable preferences are kept as {}", aside->string());
        }
        isFileUnreadable = false;
        return {};
    }

    const files::Path file = files::UserPath("preferences.json");
    Values values;
    bool hasChanged = false, hasSaveFailed = false, isFileUnreadable = false, wasUnreadable = false;
};

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json& value = PerRun<Store>().Get(key);
    // A stored fraction counts as a number too and is truncated: 2.7 gives 2.
    return value.IsNumber() ? value.AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json& value = PerRun<Store>().Get(key);
    return value.IsNumber() ? value.AsFloat() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json& value = PerRun<Store>().Get(key);
    return value.IsText() ? value.AsText() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { PerRun<Store>().Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { PerRun<Store>().Set(key, value); }

void Preferences::SetString(std::string_view key, std::string value) { PerRun<Store>().Set(key, std::move(value)); }

// A key whose stored value is null counts as missing.
bool Preferences::HasKey(std::string_view key) { return !PerRun<Store>().Get(key).IsNull(); }

void Preferences::DeleteKey(std::string_view key) { PerRun<Store>().Delete(key); }

void Preferences::DeleteAll() { PerRun<Store>().DeleteAll(); }

Result<> Preferences::Save() { return PerRun<Store>().Save(); }

bool Preferences::WasUnreadable() { return PerRun<Store>().WasUnreadable(); }

}  // namespace forecourt
