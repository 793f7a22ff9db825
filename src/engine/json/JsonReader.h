#pragma once

#include "engine/json/Json.h"

#include <string_view>

namespace qb {

// Reads JSON into the room of the value that it read last, so that texts of a like shape are read without a trip to
// the heap once that room has grown. What it reads, and what it throws, is what Json::Parse would give.
//
//     JsonReader reader;
//     Json& reply = reader.Read(text); // the reader's until the next Read; its parts may be moved out
class JsonReader {
public:
    Json& Read(std::string_view text);

private:
    struct Reading;

    Json root;
};

} // namespace qb
