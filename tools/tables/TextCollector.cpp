#include "tables/TextCollector.h"

#include "core/foundation/NumberText.h"

#include <fmt/format.h>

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

} // namespace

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
        Text& entry = texts[key][static_cast<size_t>(language)];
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
    for (const auto& [key, translations] : texts) {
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

} // namespace qb::tables
