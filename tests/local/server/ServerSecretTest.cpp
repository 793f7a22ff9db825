/*
 * Checks the life of the server's secret file: it is made on first use, read back afterwards, and
 * replaced when its content no longer fits. Every call goes through ServerSecret::In, so the
 * folder is the only state carried from one call to the next.
 */
#include "local/server/ServerSecret.h"

#include "engine/core/TemporaryFolder.h"
#include "engine/storage/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qb::local {
namespace {

namespace fs = std::filesystem;

TEST(ServerSecret, IsMadeAtTheFirstStartAndKeptForTheOwnerAlone)
{
    const TemporaryFolder folder;
    const TemporaryFolder another;
    const std::string secret = ServerSecret::In(folder.Path());
    EXPECT_THAT(secret, testing::MatchesRegex("[0-9a-f]{64}"));
    EXPECT_EQ(ServerSecret::In(folder.Path()), secret);
    EXPECT_NE(ServerSecret::In(another.Path()), secret);
    EXPECT_EQ(fs::status(folder.Path() / ServerSecret::fileName).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1) << "no drafts left";
}

TEST(ServerSecret, ADamagedOneIsSetAsideAndReplaced)
{
    const TemporaryFolder folder;
    const std::string secret = ServerSecret::In(folder.Path());
    const fs::path file = folder.Path() / ServerSecret::fileName;
    // One character short, empty, and the right length without hex digits. Each round damages the
    // latest secret's file, and ".damaged" then holds that round's text.
    for (const std::string& damage : {secret.substr(1), std::string(), std::string(64, 'x')}) {
        Files::Replace(file, damage);
        const std::string replaced = ServerSecret::In(folder.Path());
        EXPECT_THAT(replaced, testing::MatchesRegex("[0-9a-f]{64}"));
        EXPECT_NE(replaced, secret);
        EXPECT_EQ(Files::Read(fs::path(file).concat(".damaged")), damage);
    }
}

} // namespace
} // namespace qb::local
