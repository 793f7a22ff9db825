/*
 * Leaves a player with known gems, closes the game, harms, rearranges or crowds out its files,
 * then starts again and expects the same player and gems. The preferences and the SDK's keys lie
 * in separate databases, so the player can outlive the loss of the first. PlayOnce goes before the
 * damage, as it writes the files and records the id that later starts are compared with.
 */
#include "app/Game.h"
#include "core/data/DataManager.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "services/SDKManager.h"
#include "support/GameTest.h"

#include <sys/mount.h>

#include <fstream>

namespace qb {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Storage : GameTest {
    static DataManager& Data() { return DataManager::Instance(); }

    // Leaves a player with 77 gems on the device and on the server, and the game closed.
    void PlayOnce()
    {
        Launch();
        id = SDKManager::SDK_Ywid();
        Data().gem.Set(77);
        Data().TutorialSaveDataToServer();
        Play("wait 5");
        CloseGame();
    }

    fs::path File(std::string_view name) const { return options.dataFolder / name; }

    std::string id;
};

TEST_F(Storage, ADamagedPreferenceFileCostsNeitherThePlayerNorTheRecord)
{
    PlayOnce();
    const std::string whole = Files::Read(File("preferences.db"));
    // Above 8192 bytes, the half cut still keeps over 4096, so SQLite's 100-byte header survives
    // there and only later pages are lost.
    ASSERT_GT(whole.size(), 8192u);
    // Swaps 100 bytes for 100 others, so the length stays; the argument is a copy, which leaves
    // `whole` intact for the other cases.
    const auto overwriteHeader = [](std::string bytes) { return bytes.replace(0, 100, 100, '#'); };
    const std::pair<std::string, std::string> damages[] = {
        {"garbage", std::string(whole.size(), '?')},
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"header overwritten", overwriteHeader(whole)},
        {"emptied", ""},
    };
    for (const auto& [damage, bytes] : damages) {
        Files::Replace(File("preferences.db"), bytes);
        Launch();
        EXPECT_EQ(SDKManager::SDK_Ywid(), id) << damage;
        Play("expect gem == 77");
        CloseGame();
        // SQLite opens a file of no bytes as a new database, so there is nothing to set aside.
        if (!bytes.empty())
            ExpectError("set aside");
    }
}

TEST_F(Storage, AnInstallFromBeforeKeepsItsPlayerOnce)
{
    PlayOnce();
    // As the game left the device before the SDK had a file of its own: its keys among the preferences.
    {
        // The braces close this database before its file is removed.
        Database sdk(File("sdk.db"), "");
        for (const Database::Row& row : sdk.Query("SELECT key, value FROM preferences"))
            Preferences::SetString(row[0], row[1]);
    }
    fs::remove(File("sdk.db"));
    ASSERT_TRUE(Preferences::HasKey("vl__logged_in_id"));
    ASSERT_FALSE(Preferences::KeysStartingWith("vl__credential_").empty());
    ASSERT_TRUE(Preferences::Save());
    RestartEngine();

    // The first start has to clear the keys from the preferences; the second must find the player
    // without them.
    for (int start = 1; start <= 2; ++start) {
        Launch();
        EXPECT_EQ(SDKManager::SDK_Ywid(), id);
        Play("expect gem == 77");
        EXPECT_FALSE(Preferences::HasKey("vl__logged_in_id"));
        EXPECT_FALSE(Preferences::HasKey("vl__guest_id"));
        EXPECT_TRUE(Preferences::KeysStartingWith("vl__credential_").empty());
        CloseGame();
    }
}

// On a small disk of its own, which the test fills up.
TEST_F(Storage, AFullDiskIsToldWithARetryThatPlaysOnceThereIsRoom)
{
    const fs::path disk = folder.Path() / "disk";
    fs::create_directories(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=16m") != 0)
        GTEST_SKIP() << "this test needs to mount a small disk";
    const auto unmount = [](const char* path) { umount2(path, MNT_DETACH); };
    // Unmounts on every return from the test, failed assertions included. It holds only a pointer
    // into `disk`, which is declared earlier and so outlives it.
    const std::unique_ptr<const char, decltype(unmount)> mounted(disk.c_str(), unmount);
    options.dataFolder = disk / "game";
    RestartEngine();
    PlayOnce();

    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(1 << 16, '\0');
        while (filler.write(block.data(), block.size()))
            ;
    }
    StartGame();
    EXPECT_THAT(Play("until TipPanel/TipYesButton 60\nscreen").Dump(), HasSubstr("storage is full"));
    Play("wait 5");
    // A retry while the disk is still full must bring the panel back.
    Play("tap TipPanel/TipYesButton");
    EXPECT_THAT(Play("until TipPanel/TipYesButton 60\nscreen").Dump(), HasSubstr("storage is full"));

    fs::remove(disk / "filler");
    Play("tap TipPanel/TipYesButton\nready\nexpect gem == 77");
    EXPECT_EQ(SDKManager::SDK_Ywid(), id);
    // 77 + 3 = 80 after another start shows that saving works again, not just loading.
    Data().AddGem(3);
    Data().TutorialSaveDataToServer();
    CloseGame();
    Launch();
    Play("expect gem == 80");
    CloseGame();
    ExpectError("nothing will be stored");
}

} // namespace
} // namespace qb
