// gallery FOLDER [NAME...]: plays each moment in a process of its own and writes its picture and the contact sheets.
// gallery --fit [NAME...]: plays them and tells which texts on their screens do not fit, in any language or size.

#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Moment.h"
#include "engine/system/Files.h"
#include "engine/system/ImageCodec.h"

namespace forecourt {
namespace {

using Names = std::vector<std::string>;

bool Write(const files::Path& file, const Image& picture) {
    const Result<> written = files::Replace(file, EncodePng(picture));
    fmt::print("{}\n", written ? file.string() : written.Error());
    return static_cast<bool>(written);
}

/// Plays the moment, and says whether all went well; what went wrong is printed.
bool Play(const std::string& name, const std::function<bool(const Moment::Play&)>& use) {
    try {
        return use(Moment::All().at(name)) && !testing::Test::HasFailure();
    } catch (const std::exception& error) {
        fmt::print("{}: {}\n", name, error.what());
        return false;
    }
}

/// Plays each moment in a process of its own, a few side by side, and says whether all went well.
bool PlayEach(const Names& names, const std::function<bool(const std::string&)>& play) {
    constexpr int sideBySide = 3;
    int running = 0;
    bool allWell = true;
    const auto awaitOne = [&] {
        int status = 0;
        allWell &= wait(&status) > 0 && status == 0;
        --running;
    };
    for (const std::string& name : names) {
        if (running == sideBySide) awaitOne();
        ++running;
        if (fork() != 0) continue;
        const bool isWell = play(name);
        std::fflush(stdout);
        std::_Exit(isWell ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    while (running > 0) awaitOne();
    return allWell;
}

bool RenderAll(const files::Path& folder, const Names& names) {
    return PlayEach(names, [&](const std::string& name) {
        return Play(name, [&](const Moment::Play& play) { return Write(folder / (name + ".png"), play()); });
    });
}

/// Tells what does not fit on each moment's screens.
bool CheckFitAll(const Names& names) {
    return PlayEach(names, [](const std::string& name) {
        return Play(name, [&](const Moment::Play& play) {
            TheFitCheck().isOn = true;
            play();
            for (const std::string& misfit : TheFitCheck().misfits) fmt::print("{}: {}\n", name, misfit);
            return TheFitCheck().misfits.empty();
        });
    });
}

bool WriteContactSheets(const files::Path& folder, const Names& names) {
    constexpr int columns = 3, perSheet = 9, width = 640, height = 360;
    for (std::size_t first = 0; first < names.size(); first += perSheet) {
        const int count = std::min<int>(perSheet, static_cast<int>(names.size() - first));
        Image sheet(columns * width, (count + columns - 1) / columns * height, {0, 0, 0, 255});
        for (int cell = 0; cell < count; ++cell) {
            const Result<Image> picture = DecodeImage(files::Read(folder / (names[first + cell] + ".png")).ValueOr(""));
            if (!picture) continue;
            const Image small = Resized(*picture, width, height);
            for (int y = 0; y < height; ++y)
                std::copy_n(&small.pixels[y * width], width,
                            &sheet.At(cell % columns * width, cell / columns * height + y));
        }
        if (!Write(folder / fmt::format("sheet-{}.png", first / perSheet + 1), sheet)) return false;
    }
    return true;
}

/// The moments of those names, or all of them; none when a name is unknown.
std::optional<Names> Chosen(Names names) {
    for (const std::string& name : names) {
        if (Moment::All().contains(name)) continue;
        fmt::print("There is no moment called {}. There are:\n", name);
        for (const auto& [known, play] : Moment::All()) fmt::print("  {}\n", known);
        return std::nullopt;
    }
    if (names.empty())
        for (const auto& [name, play] : Moment::All()) names.push_back(name);
    return names;
}

bool MakeGallery(const files::Path& folder, Names wanted) {
    const std::optional<Names> chosen = Chosen(std::move(wanted));
    if (!chosen) return false;
    const Names& names = *chosen;
    const bool rendered = RenderAll(folder, names);
    return (names.size() == 1 || WriteContactSheets(folder, names)) && rendered;
}

}  // namespace
}  // namespace forecourt

int main(int count, char** arguments) {
    if (count < 2) {
        fmt::print(stderr, "usage: gallery FOLDER [NAME...]\n       gallery --fit [NAME...]\n       gallery --list\n");
        return EXIT_FAILURE;
    }
    if (std::string_view(arguments[1]) == "--list") {
        for (const auto& [name, play] : forecourt::Moment::All()) fmt::print("{}\n", name);
        return EXIT_SUCCESS;
    }
    if (std::string_view(arguments[1]) == "--fit") {
        const auto chosen = forecourt::Chosen({arguments + 2, arguments + count});
        return chosen && forecourt::CheckFitAll(*chosen) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return forecourt::MakeGallery(arguments[1], {arguments + 2, arguments + count}) ? EXIT_SUCCESS : EXIT_FAILURE;
}
