/*
 * Appends each event as one line of JSON and cuts old lines from the front when the next would
 * pass the limit. Write builds the line in a reused buffer, makes room and only then appends, with
 * file system errors from both steps caught in one place.
 */
#include "local/sdk/JsonLinesFile.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "engine/storage/Files.h"

namespace qb::local {

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::uintmax_t maxBytes)
    : file(std::move(file)), maxBytes(maxBytes)
{
}

void JsonLinesFile::Write(std::string_view event, const Json& data)
{
    // As Json::Dump writes the object {"event": event, "data": data}.
    JsonWriter writer(std::move(line));
    writer.BeginObject();
    writer.Key("event");
    writer.String(event);
    writer.Key("data");
    writer.Value(data);
    writer.EndObject();
    line = writer.Take();
    line += '\n';
    // Trimming leaves less than half the limit, so a line of up to half always fits beside it.
    if (line.size() > maxBytes / 2)
        return Log::Warning("An event \"{}\" is too large for {}", event, file.filename().string());
    try {
        MakeRoomFor(line.size());
        Files::Append(file, line);
    } catch (const std::filesystem::filesystem_error& error) {
        if (!std::exchange(hasWarned, true))
            Log::Warning("Events are not being kept: {}", error.what());
    }
}

void JsonLinesFile::MakeRoomFor(std::size_t bytes)
{
    std::error_code missing;
    // A file that does not exist yet needs no room.
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    if (missing || size + bytes <= maxBytes)
        return;
    const std::string lines = Files::Read(file);
    // The cut falls after a newline, so only whole lines stay. With a limit of 100 and 90 bytes
    // held, the search starts at 40; a newline at 47 leaves 42 bytes.
    const std::size_t cut = lines.find('\n', lines.size() - std::min<std::size_t>(lines.size(), maxBytes / 2));
    Files::Replace(file, cut == std::string::npos ? "" : std::string_view(lines).substr(cut + 1));
}

} // namespace qb::local
