#include "tables/TextCollector.h"

#include "core/foundation/NumberText.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace qb::tables {
namespace {

std::string CsvCell(std::string_view text)
{
    if (text.find_first_of(",\"") == std::string_view::npos)
        return std::string(text);
    std::string cell = "\"";
    for (const char character : text)
        cell.append(character == '"' ? 2 : 1, character);
    return cell + '"';
}

// Quotes around a whole text keep the blanks at its ends, or make it empty.
std::string_view Unquote(std::string_view text)
{
    const bool isQuoted = text.starts_with('"') && text.find('"', 1) == text.size() - 1;
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

// The argument numbers of a format: "{0}" and "{12}", but not "{{0}}".
std::set<int> Arguments(std::string_view format)
{
    std::set<int> numbers;
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format.substr(at).starts_with("{{")) {
            ++at;
            continue;
        }
        if (format[at] != '{')
            continue;
        const std::size_t close = format.find('}', at);
        const std::string_view inside = format.substr(at + 1, close == std::string_view::npos ? 0 : close - at - 1);
        if (!inside.empty() && inside.find_first_not_of("0123456789") == std::string_view::npos) {
            numbers.insert(std::stoi(std::string(inside)));
            at = close;
        }
    }
    return numbers;
}

std::string Topic(const std::string& fileName)
{
    return std::filesystem::path(fileName).filename().string();
}

} // namespace

void TextCollector::AddFolder(const std::filesystem::path& folder)
{
    for (const std::filesystem::path& languageFolder : std::filesystem::directory_iterator(folder)) {
        const auto language = std::ranges::find(languages, languageFolder.filename().string(), &LanguageInfo::tag);
        if (language == languages.end())
            throw std::runtime_error(fmt::format("{}: no language has this tag", languageFolder.string()));
        for (const auto& file :
             std::set<std::filesystem::path>(std::filesystem::directory_iterator(languageFolder), {}))
            Add(language->language, file.string(), Files::Read(file));
    }
}

void TextCollector::Add(Language language, const std::string& fileName, std::string_view content)
{
    for (int number = 1; !content.empty(); ++number) {
        const size_t length = std::min(content.find('\n'), content.size());
        const std::string_view line = NumberText::Trim(content.substr(0, length));
        content.remove_prefix(std::min(length + 1, content.size()));
        if (line.empty() || line.starts_with('#'))
            continue;

        const std::string place = fmt::format("{}:{}", fileName, number);
        const size_t equals = line.find('=');
        const std::string key(NumberText::Trim(line.substr(0, equals)));
        if (equals == std::string_view::npos || key.empty())
            throw std::runtime_error(fmt::format("{}: expected \"key = text\"", place));
        if (key.starts_with("END"))
            throw std::runtime_error(fmt::format("{}: a key that begins with \"END\" would end the table", place));
        topics[static_cast<size_t>(language)].insert(Topic(fileName));
        Entry& forKey = texts[key];
        if (language == Language::English)
            forKey.topic = Topic(fileName);
        Text& entry = forKey.translations[static_cast<size_t>(language)];
        if (!entry.place.empty())
            throw std::runtime_error(fmt::format("{}: \"{}\" is already at {}", place, key, entry.place));
        entry = {std::string(Unquote(NumberText::Trim(line.substr(equals + 1)))), place};
    }
}

std::string TextCollector::ToCsv() const
{
    std::string csv = "BEGIN,Description";
    for (const LanguageInfo& language : languages)
        csv += fmt::format(",{}", language.name);
    csv += '\n';
    if (const std::vector<std::string> problems = Problems(); !problems.empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(problems, "\n")));
    for (const auto& [key, entry] : texts) {
        const auto& translations = entry.translations;
        const bool hasEnglish = !translations[static_cast<size_t>(Language::English)].place.empty();
        csv += CsvCell(key) + ',';
        for (const Text& translation : translations) {
            if (!hasEnglish && !translation.place.empty())
                throw std::runtime_error(fmt::format("{}: English has no \"{}\"", translation.place, key));
            csv += ',' + CsvCell(translation.text);
        }
        csv += '\n';
    }
    return csv + "END\n";
}

std::vector<std::string> TextCollector::Problems() const
{
    std::vector<std::string> problems;
    for (const auto& [key, entry] : texts) {
        const Text& english = entry.translations[static_cast<size_t>(Language::English)];
        if (english.place.empty())
            continue;
        const std::set<int> arguments = Arguments(english.text);
        for (const LanguageInfo& language : languages) {
            const Text& translation = entry.translations[static_cast<size_t>(language.language)];
            if (translation.place.empty()) {
                if (topics[static_cast<size_t>(language.language)].contains(entry.topic))
                    problems.push_back(fmt::format("{}/{}: \"{}\" is missing", language.tag, entry.topic, key));
            } else if (Arguments(translation.text) != arguments) {
                problems.push_back(fmt::format("{}: \"{}\" takes {{{}}}, but English takes {{{}}}", translation.place,
                                               key, fmt::join(Arguments(translation.text), "}{"),
                                               fmt::join(arguments, "}{")));
            }
        }
    }
    return problems;
}

std::vector<std::string> TextCollector::Untranslated() const
{
    std::vector<std::string> missing;
    for (const auto& [key, entry] : texts)
        for (const LanguageInfo& language : languages)
            if (entry.translations[static_cast<size_t>(language.language)].place.empty())
                missing.push_back(fmt::format("{}: {}", language.tag, key));
    return missing;
}

} // namespace qb::tables
