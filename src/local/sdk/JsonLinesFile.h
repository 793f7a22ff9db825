#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace qb {
class Json;
}

namespace qb::local {

// A file of events, one `{"event": ..., "data": ...}` a line, that forgets its older half when it grows too large.
// Nothing depends on it, so a file that cannot be written costs one warning and the events.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t defaultMaxBytes = 2 << 20;

    explicit JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes = defaultMaxBytes);

    void Write(std::string_view event, const Json& data);

private:
    void MakeRoomFor(std::size_t bytes);

    std::filesystem::path file;
    std::uintmax_t maxBytes;
    bool hasWarned = false;
    std::string line; // the room of the last line, for the next
};

} // namespace qb::local
