/*
 * Checks that the desktop host turns the locale in the environment into an English language name,
 * or "Unknown", and that the device id is the same after a restart.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/system/DesktopHost.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

TEST(DesktopHost, NamesTheLanguageInEnglish) {
    const std::pair<const char*, const char*> cases[] = {{"de_AT.UTF-8", "German"},
                                                         {"zh_CN.UTF-8", "Chinese"},
                                                         {"nb_NO", "Norwegian"},
                                                         {"qq", "Unknown"},
                                                         {"C", "Unknown"}};
    // LANGUAGE can take precedence over LANG, so it is cleared to let the cases decide.
    unsetenv("LANGUAGE");
    for (const auto& [locale, name] : cases) {
        setenv("LANG", locale, /*overwrite=*/1);
        EXPECT_EQ(DesktopHost().Language(), name);
    }
}

TEST(DesktopHost, KeepsItsIdFromRunToRun) {
    Rig rig;
    const std::string id = DesktopHost().Device().id;
    rig.Restart();
    EXPECT_FALSE(id.empty());
    // Each call builds a new host, so the id can't live in the object; it has to be found again
    // from outside it.
    EXPECT_EQ(DesktopHost().Device().id, id);
}

}  // namespace
}  // namespace forecourt
