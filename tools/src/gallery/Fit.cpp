#include "Fit.h"

#include <map>

#include <fmt/format.h>

#include "engine/canvas/Inspection.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "engine/system/Screen.h"
#include "game/core/Language.h"
#include "game/core/SettingsHelper.h"
#include "game/core/SettingsManager.h"

namespace forecourt {
namespace {

/// The least size that a text may shrink to, in the canvas's units: 12 pixels on the smallest screen.
constexpr float smallestReadable = 18;

constexpr IVec2 screenSizes[] = {{1280, 720}, {1920, 1080}, {2400, 1080}, {1024, 768}};

void SpeakLanguage(int language) {
    SettingsManager::Instance().settings.languageIndex = language;
    SettingsHelper::SetLanguage(language);
}

/// Those that spill, are cut, or shrink too far to be read.
std::vector<const Label*> UnreadableLabels() {
    std::vector<const Label*> labels = inspection::OverflowingLabels();
    for (const Label* shrunk : inspection::ShrunkLabels(smallestReadable))
        if (std::ranges::find(labels, shrunk) == labels.end()) labels.push_back(shrunk);
    return labels;
}

}  // namespace

std::vector<std::string> Misfits() {
    const int spoken = SettingsManager::Instance().settings.languageIndex;
    const IVec2 size = PerRun<Screen>().size;
    // A label that does not fit is told once for each language, with the sizes at which it does not.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> misfits;
    for (int language = 0; language < static_cast<int>(languageNames.size()); ++language) {
        SpeakLanguage(language);
        for (const IVec2& screen : screenSizes) {
            PerRun<Screen>().size = screen;
            for (const Label* label : UnreadableLabels())
                misfits[{fmt::format("{}: {}", languageNames[language], label->GetNode().Path()),
                         label->GetShownText()}]
                    .push_back(fmt::format("{}x{}", screen.x, screen.y));
        }
    }
    SpeakLanguage(spoken);
    PerRun<Screen>().size = size;

    std::vector<std::string> lines;
    for (const auto& [where, sizes] : misfits)
        lines.push_back(fmt::format("{} \"{}\" at {}", where.first, where.second, fmt::join(sizes, ", ")));
    return lines;
}

}  // namespace forecourt
