/*
 * Returns the secret kept in a folder, making it on first use. Each round reads the file, sets it
 * aside if it is malformed, and offers a new secret in its place. A fresh secret is never returned
 * directly: the next round reads back whatever the file holds, so a process that lost the race
 * gets the winner's.
 */
#include "local/server/ServerSecret.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace qb::local {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t secretBytes = 32;

bool IsSecret(std::string_view text)
{
    // Exactly 64 lowercase hex digits for 32 bytes; even a trailing newline makes the file count
    // as damaged.
    return text.size() == 2 * secretBytes && std::ranges::all_of(text, [](char digit) {
               return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
           });
}

std::optional<std::string> TryRead(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::string NewSecret()
{
    std::array<unsigned char, secretBytes> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("The system has no randomness for the server's secret");
    // Two digits per byte, so 10 becomes "0a" and the length is fixed, as IsSecret demands.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// Writes the secret under a name of its own, then gives it the file's name only if nobody has got there first, so
// that two servers starting together end with one secret.
void Offer(const fs::path& file, std::string_view secret)
{
    const fs::path draft = fs::path(file).concat(fmt::format(".{}.new", getpid()));
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw std::runtime_error(fmt::format("Cannot write {}", draft.string()));
    // A short write counts as failure, and the data is flushed before the file gets its real name.
    const bool written = write(descriptor, secret.data(), secret.size()) == static_cast<ssize_t>(secret.size()) &&
                         fsync(descriptor) == 0;
    close(descriptor);
    // link fails if the name exists, where a rename would replace the other process's secret.
    const bool named = written && link(draft.c_str(), file.c_str()) == 0;
    // Saved before unlink can overwrite it. EEXIST is no failure: somebody else's secret is in
    // place.
    const int error = errno;
    unlink(draft.c_str());
    if (!named && error != EEXIST)
        throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
}

} // namespace

std::string ServerSecret::In(const fs::path& folder)
{
    const fs::path file = folder / fileName;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (const std::optional<std::string> text = TryRead(file)) {
            if (IsSecret(*text))
                return *text;
            std::error_code ignored;
            // A failed rename may be ignored: Offer then finds the name taken, and the rounds run
            // out in the exception below.
            fs::rename(file, fs::path(file).concat(".damaged"), ignored);
        }
        Offer(file, NewSecret());
    }
    throw std::runtime_error(fmt::format("Cannot keep a secret in {}", file.string()));
}

} // namespace qb::local
