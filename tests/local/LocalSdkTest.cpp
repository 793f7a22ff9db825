/*
 * Checks the local SDK and its event files through what they leave in the test's folder and
 * through the session key that the game receives. Scripted outcomes steer the next login, and the
 * key is then checked against the server secret from the same folder.
 */
#include "core/foundation/Settings.h"
#include "local/SessionKey.h"
#include "local/sdk/AccountRegister.h"
#include "local/server/ServerSecret.h"
#include "services/SDKManager.h"
#include "support/Allocations.h"
#include "support/SdkTest.h"

namespace qb::local {
namespace {

using LocalSdkTest = SdkTest;

TEST_F(LocalSdkTest, AnEventFileStaysBoundedAndKeepsItsNewestLinesWhole)
{
    constexpr int maxBytes = 1000;
    JsonLinesFile file(folder.Path() / "events", maxBytes);
    for (int number = 0; number < 200; ++number) {
        file.Write("n", number);
        ASSERT_LE(FileText("events").size(), maxBytes);
    }
    // This line alone exceeds the limit, so it is left out and must not push out the lines before
    // it.
    file.Write("huge", std::string(maxBytes, 'x'));
    const std::vector<std::string> events = Events("events");
    ASSERT_GT(events.size(), 15);
    // The numbers must run without a gap up to 199: if 20 lines remain, the first is "n 180" and
    // the last "n 199".
    for (std::size_t index = 0; index < events.size(); ++index)
        EXPECT_EQ(events[index], fmt::format("n {}", 200 - events.size() + index));
}

TEST_F(LocalSdkTest, AnEventFileMakesItsFolderAndThenFilesEachLineWithoutATripToTheHeap)
{
    if (!test::CountAllocations())
        GTEST_SKIP() << "the sanitizers count no allocations";
    JsonLinesFile file(folder.Path() / "a rather long folder name" / "events");
    const Json data = Json::Object{{"count", 1000}};
    // The first write makes the folder and may allocate, so it stays outside the count, as does
    // building data above.
    file.Write("n", data);
    for (int line = 0; line < 3; ++line) {
        const std::int64_t before = *test::CountAllocations();
        file.Write("n", data);
        EXPECT_EQ(*test::CountAllocations() - before, 0) << line;
    }
    EXPECT_EQ(Events("a rather long folder name/events"), std::vector<std::string>(4, R"(n {"count":1000})"));
}

TEST_F(LocalSdkTest, FilesThatCannotBeWrittenStopNothing)
{
    // A folder under the file's name makes opening it for writing fail.
    std::filesystem::create_directory(folder.Path() / "analytics.jsonl");
    std::filesystem::create_directory(folder.Path() / "crashes.jsonl");
    Sdk().Script("login", "fail");
    // The login's own failure has to come through, not one from the files. The script is then used
    // up, so the second Init succeeds.
    EXPECT_EQ(FailureOf(SDKManager::Init()).Message(), "SDKLoginFailed");
    EXPECT_EQ(Await(SDKManager::Init()), 1);
}

TEST_F(LocalSdkTest, ScriptedOutcomesAreCheckedAndUsedOnce)
{
    EXPECT_THROW(Sdk().Script("teleport", "fail"), std::invalid_argument);
    EXPECT_THROW(Sdk().Script("login", "maybe"), std::invalid_argument);

    const auto player = [this] {
        return CheckSessionKey(SDKManager::SDK_YwSessionKey(), ServerSecret::In(folder.Path()));
    };
    Sdk().Script("login", "refused");
    Await(SDKManager::Init());
    // A refused login still lets Init finish; it shows only in a key that names no player.
    EXPECT_EQ(player(), std::nullopt);
    Await(SDKManager::LoginSDKAgain());
    EXPECT_EQ(player(), local::AccountRegister::GuestId());
}

} // namespace
} // namespace qb::local
