/*
 * Stores preferences, restarts the rig to read them back from disk, and damages or interrupts the
 * store in several ways. Values live in memory until a save or the end of a run writes them out.
 * The failure tests show that the last complete store stays readable and that a store which can't
 * be read is set aside, not overwritten.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "support/FullDisk.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

TEST(Preferences, OutliveTheRunWithoutBeingSaved) {
    Rig rig;
    Preferences::SetInt("day", 3);
    Preferences::SetFloat("gift", .1f);
    Preferences::SetString("game", "{\"name\":\"Ünï\"}");
    // No Save was called: ending the run has to write the values by itself.
    rig.Restart();
    EXPECT_EQ(Preferences::GetInt("day"), 3);
    EXPECT_EQ(Preferences::GetFloat("gift"), .1f);
    EXPECT_EQ(Preferences::GetString("game"), "{\"name\":\"Ünï\"}");
    // The key exists but holds text, so the caller's fallback is returned.
    EXPECT_EQ(Preferences::GetInt("game", -1), -1);

    Preferences::DeleteKey("day");
    rig.Restart();
    EXPECT_FALSE(Preferences::HasKey("day"));
    EXPECT_TRUE(Preferences::HasKey("gift"));
    Preferences::DeleteAll();
    rig.Restart();
    EXPECT_FALSE(Preferences::HasKey("gift"));
}

TEST(Preferences, EveryUnreadableStoreIsKeptAside) {
    Rig rig;
    // Cut short, valid JSON of the wrong kind, and empty: each must lead to an empty set of
    // preferences and not stop the start.
    const std::string stores[] = {"{\"day\": 3", "[1]", ""};
    for (const std::string& store : stores) {
        ASSERT_TRUE(files::Replace(files::UserPath("preferences.json"), store));
        rig.Restart();
        EXPECT_FALSE(Preferences::HasKey("day"));
        // Puts a new store in place of the one set aside, so the next round has a file to replace.
        EXPECT_TRUE(Preferences::Save());
    }
    const std::vector<files::Path> kept = files::List(rig.UserFolder());
    ASSERT_EQ(kept.size(), 1 + std::size(stores));
    // Depends on the order of the listing: the live store comes first, then those set aside,
    // oldest to newest.
    for (std::size_t i = 0; i < std::size(stores); ++i) EXPECT_EQ(*files::Read(kept[i + 1]), stores[i]);
}

TEST(Preferences, AFailedSaveIsReportedAndTheEarlierGameStays) {
    Rig rig;
    Preferences::SetString("game", "earlier");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetString("game", "later");
    // FullDisk lasts only to the end of this statement, so it affects the save and nothing after
    // it.
    const Result<> saved = (FullDisk(5), Preferences::Save());
    EXPECT_NE(saved.Error().find("preferences.json"), std::string::npos);
    // A single file: the failed attempt must clear away whatever it had written.
    EXPECT_EQ(files::List(rig.UserFolder()).size(), 1u);
    rig.Restart();
    EXPECT_EQ(Preferences::GetString("game"), "earlier");
}

TEST(Preferences, AKillInMidWriteLeavesTheOldContent) {
    Rig rig;
    Preferences::SetString("game", "old");
    ASSERT_TRUE(Preferences::Save());
    // From before the first byte to just under the 100,000 of the value, so each save is bound to
    // hit the limit.
    for (const rlim_t bytesBeforeKill : {0, 1, 4096, 99'999}) {
        const pid_t child = fork();
        if (child == 0) {
            // Set in the child only, so the parent can go on writing normally.
            const FullDisk tripwire(bytesBeforeKill);
            // The system sends SIGXFSZ when a write passes the size limit. Answering with SIGKILL
            // ends the child on the spot, with no chance to tidy up.
            std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
            Preferences::SetString("game", std::string(100'000, 'n'));
            std::ignore = Preferences::Save();
            // Reached only if the limit wasn't hit; the parent then sees no SIGKILL and fails.
            // _exit keeps the child from running the parent's destructors or further tests.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
        // Makes the parent read the store again, since its own memory would hold "old" whatever
        // the child did.
        rig.Restart();
        EXPECT_EQ(Preferences::GetString("game"), "old");
    }
    Preferences::SetString("game", "new");
    rig.Restart();
    EXPECT_EQ(Preferences::GetString("game"), "new") << "what the killed writers left must not be in the way";
}

}  // namespace
}  // namespace forecourt
