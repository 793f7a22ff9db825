#pragma once

#include "engine/locale/Language.h"

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qb::tables {

// Gathers the "key = text" files of all languages and writes them as the CSV text of the localisation table.
// It throws std::runtime_error, naming the file and line, for a malformed line, a key that a language has twice,
// a translation of a key that English lacks, and any of the Problems().
class TextCollector {
public:
    void Add(Language language, const std::string& fileName, std::string_view content);
    // Every file of `folder`/<language tag>/, each holding one topic.
    void AddFolder(const std::filesystem::path& folder);
    std::string ToCsv() const;

    // A translated text whose arguments differ from the English ones, and a key that a language lacks although it
    // has the key's topic. One line each, naming the place.
    std::vector<std::string> Problems() const;
    // Every key that a language lacks, as "tag: key". The game is translated whole, so this should be empty.
    std::vector<std::string> Untranslated() const;

private:
    struct Text {
        std::string text;
        std::string place;
    };
    struct Entry {
        std::string topic;
        std::array<Text, languageCount> translations;
    };

    std::map<std::string, Entry> texts;
    std::array<std::set<std::string>, languageCount> topics;
};

} // namespace qb::tables
