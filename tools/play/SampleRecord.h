#pragma once

#include <filesystem>

namespace qb::play {

// Has the game that is starting find a player who has given consent, and whose record is the initial one with the
// file's members laid over it, last seen just now unless the file has "ts". Throws when the file is no JSON object.
void StartFromRecord(const std::filesystem::path& file);

} // namespace qb::play
