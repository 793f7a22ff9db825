#pragma once

#include "engine/locale/Language.h"

#include <array>
#include <map>
#include <string>

namespace qb::tables {

// Gathers the "key = text" files of all languages and writes them as the CSV text of the localisation table.
// It throws std::runtime_error, naming the file and line, for a malformed line, a key that a language has twice,
// and a translation of a key that English lacks.
class TextCollector {
public:
    void Add(Language language, const std::string& fileName, std::string_view content);
    std::string ToCsv() const;

private:
    struct Text {
        std::string text;
        std::string place;
    };

    std::map<std::string, std::array<Text, languageCount>> texts;
};

} // namespace qb::tables
