#include "engine/system/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/system/Folders.h"
#include "engine/system/PerRun.h"

namespace forecourt::files {
namespace {

constexpr std::uintmax_t largestReadableFile = 256 << 20;

class Descriptor {
public:
    Descriptor(const Path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(number);
    }

    bool IsOpen() const { return number >= 0; }
    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

    const int number;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

Failure Cannot(std::string_view verb, const Path& file, std::error_code error = LastError()) {
    return {fmt::format("cannot {} {}: {}", verb, file.string(), error.message())};
}

Path Suffixed(Path file, std::string_view suffix) { return file += suffix; }

/// A folder that cannot be made shows when the file in it is opened.
void MakeFolderFor(const Path& file) {
    std::error_code ignored;
    create_directories(file.parent_path(), ignored);
}

Path UnusedNameFor(const Path& file) {
    for (int number = 1;; ++number)
        if (Path name = Suffixed(file, fmt::format(".unreadable-{}", number)); !Exists(name)) return name;
}

}  // namespace

Path DataPath(std::string_view name) { return PerRun<Folders>().data / name; }

Path UserPath(std::string_view name) { return PerRun<Folders>().user / name; }

bool Exists(const Path& file) {
    std::error_code ignored;
    return exists(file, ignored);
}

Result<std::string> Read(const Path& file) {
    std::error_code error;
    const std::uintmax_t size = file_size(file, error);
    if (error) return Cannot("read", file, error);
    if (size > largestReadableFile) return Cannot("read", file, make_error_code(std::errc::file_too_large));

    const Descriptor source(file, O_RDONLY);
    if (!source.IsOpen()) return Cannot("read", file);
    std::string content;
    content.reserve(size);
    std::array<char, 1 << 16> block;
    while (const ssize_t count = read(source.number, block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return Cannot("read", file);
        if (count > 0) content.append(block.data(), count);
    }
    return content;
}

Result<> Replace(const Path& file, std::string_view content) {
    MakeFolderFor(file);
    const Descriptor folder(file.parent_path() / ".", O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen()) return Cannot("write", file);
    // A second copy of the game must not write into the same temporary file.
    flock(folder.number, LOCK_EX);

    const Path temporary = Suffixed(file, ".tmp");
    const Descriptor target(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!target.IsOpen() || !target.Write(content) || fsync(target.number) != 0 ||
        std::rename(temporary.c_str(), file.c_str()) != 0) {
        Failure failure = Cannot("write", file);
        unlink(temporary.c_str());
        return failure;
    }
    // The new content is in place by now, and some file systems cannot sync a folder: that is no failure.
    fsync(folder.number);
    return {};
}

Result<Path> SetAside(const Path& file) {
    Path aside = UnusedNameFor(file);
    if (std::rename(file.c_str(), aside.c_str()) != 0) return Cannot("set aside", file);
    return aside;
}

Result<Path> KeepAside(const Path& file, std::string_view content) {
    Path aside = UnusedNameFor(file);
    if (Result<> written = Replace(aside, content); !written) return Failure{written.Error()};
    return aside;
}

std::vector<Path> List(const Path& folder, std::string_view extension) {
    std::vector<Path> found;
    std::error_code error, ignored;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(ignored) && (extension.empty() || entry->path().extension() == extension))
            found.push_back(entry->path());
    std::ranges::sort(found);
    return found;
}

Result<> Remove(const Path& file) {
    if (unlink(file.c_str()) != 0 && errno != ENOENT) return Cannot("remove", file);
    return {};
}

Result<> AppendLine(const Path& file, std::string_view line, std::size_t mostBytes) {
    const std::string ended = std::string(line) + '\n';
    if (ended.size() > mostBytes) return Cannot("add to", file, make_error_code(std::errc::file_too_large));

    std::error_code isMissing;
    const std::uintmax_t size = file_size(file, isMissing);
    if (isMissing)
        MakeFolderFor(file);
    else if (size + ended.size() > mostBytes && std::rename(file.c_str(), Suffixed(file, ".old").c_str()) != 0)
        return Cannot("add to", file);

    const Descriptor target(file, O_WRONLY | O_CREAT | O_APPEND);
    if (!target.IsOpen()) return Cannot("add to", file);
    const off_t endOfLastLine = lseek(target.number, 0, SEEK_END);
    if (target.Write(ended)) return {};
    Failure failure = Cannot("add to", file);
    std::ignore = ftruncate(target.number, endOfLastLine);
    return failure;
}

}  // namespace forecourt::files
