#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Result.h"

/// Whole files, as bytes. Nothing here throws, a failure names the file and the cause, and writing makes the folders.
namespace forecourt::files {

using Path = std::filesystem::path;

/// The place of `name` among what ships with the game.
Path DataPath(std::string_view name);
/// The place of `name` among the player's files.
Path UserPath(std::string_view name);

bool Exists(const Path& file);
Result<std::string> Read(const Path& file);
/// Whatever happens, a kill or a power cut too, the file holds all of its old content or all of the new.
Result<> Replace(const Path& file, std::string_view content);
/// Moves a file that cannot be read out of harm's way, and says where to.
Result<Path> SetAside(const Path& file);
/// Stores content that cannot be read under the name that `SetAside(file)` would choose.
Result<Path> KeepAside(const Path& file, std::string_view content);
/// The files directly in a folder, by name; with an extension such as ".jpg", only those.
std::vector<Path> List(const Path& folder, std::string_view extension = {});
/// A file that is not there counts as removed.
Result<> Remove(const Path& file);

/// Adds a line to a journal. One that would outgrow `mostBytes` first takes the place of "<file>.old", so the newest
/// lines are always kept, in twice that size at most.
Result<> AppendLine(const Path& file, std::string_view line, std::size_t mostBytes = 1 << 20);

}  // namespace forecourt::files
