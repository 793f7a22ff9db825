/*
 * Checks that a session key gives back its player under the secret it was made with, and that
 * altered keys or another secret give nullopt.
 */
#include "local/SessionKey.h"

#include <gtest/gtest.h>

namespace qb::local {
namespace {

TEST(SessionKey, IsNewEachTimeAndNamesItsPlayer)
{
    const std::string key = MakeSessionKey("1234", "secret");
    EXPECT_EQ(CheckSessionKey(key, "secret"), "1234");
    EXPECT_NE(key, MakeSessionKey("1234", "secret"));
}

TEST(SessionKey, RefusesWhatItDidNotMake)
{
    const std::string key = MakeSessionKey("1234", "secret");
    // Besides malformed texts, these change the player, lengthen or shorten the end by one
    // character, and empty the part after the last dot.
    const std::string forgeries[] = {"",
                                     ".",
                                     "..",
                                     "1234",
                                     "9" + key.substr(1),
                                     key + "0",
                                     key.substr(0, key.size() - 1),
                                     key.substr(0, key.rfind('.') + 1),
                                     MakeSessionKey("1234", "another secret")};
    for (const std::string& forgery : forgeries)
        EXPECT_EQ(CheckSessionKey(forgery, "secret"), std::nullopt) << forgery;
}

} // namespace
} // namespace qb::local
