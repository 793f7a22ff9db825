/*
 * Gathers the translated texts of all languages from "key = text" files and writes them as one CSV
 * table with a row for each key and a column for each language. AddFolder finds the files and Add
 * parses them, noting where each text came from. ToCsv first has Problems compare every
 * translation with the English text and writes nothing if a complaint comes back. The numbers in
 * right-to-left texts are wrapped in isolating marks only on the way out, so the checks see the
 * texts as they were written.
 */
#include "tables/TextCollector.h"

#include "core/foundation/NumberText.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace qb::tables {
namespace {

// Quotes a cell only when a comma or a quote in it demands this, and doubles the quotes inside: a,
// "b" becomes "a, ""b""". Add splits its input at line feeds, so no text that it collects contains
// one.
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
    // The next quote has to be the last character, so "a" or "b" keeps its quotes. A lone quote
    // stays too, as no second one is found.
    const bool isQuoted = text.starts_with('"') && text.find('"', 1) == text.size() - 1;
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

// The argument numbers of a format: "{0}" and "{12}", but not "{{0}}".
std::set<int> Arguments(std::string_view format)
{
    // Being a set, it ignores order and repetition: "{1} of {0}" matches "{0}: {1}, {1}".
    std::set<int> numbers;
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format.substr(at).starts_with("{{")) {
            ++at;
            continue;
        }
        if (format[at] != '{')
            continue;
        const std::size_t close = format.find('}', at);
        // Without a closing brace the inside is taken as empty, and the brace counts as plain
        // text.
        const std::string_view inside = format.substr(at + 1, close == std::string_view::npos ? 0 : close - at - 1);
        if (!inside.empty() && inside.find_first_not_of("0123456789") == std::string_view::npos) {
            numbers.insert(std::stoi(std::string(inside)));
            at = close;
        }
    }
    return numbers;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether the text ends with a sign that belongs to the number after it.
std::size_t SignBefore(std::string_view text)
{
    // Gives the length of the sign in bytes, or 0 for none. In UTF-8 the minus sign U+2212 takes
    // three bytes and "×" two, so the caller cannot assume one.
    for (const std::string_view sign : {"\u2212", "\u00d7", "+", "-", "$"})
        if (text.ends_with(sign))
            return sign.size();
    return 0;
}

std::size_t PercentAt(std::string_view text)
{
    for (const std::string_view percent : {"%", "\u066a"})
        if (text.starts_with(percent))
            return percent.size();
    return 0;
}

// The length of an argument, a slash and an argument at the start of the text, as "{0}/{1}"; 0 when there is none.
std::size_t FractionAt(std::string_view text)
{
    // Gives the length of an argument that starts at this position, braces included, or 0. In
    // "{0}/{1}" both are 3 long, which makes 3 + 1 + 3 = 7 for the whole.
    const auto argument = [&](std::size_t at) -> std::size_t {
        if (at >= text.size() || text[at] != '{' || text.substr(at).starts_with("{{"))
            return 0;
        const std::size_t close = text.find('}', at);
        if (close == std::string_view::npos || close == at + 1)
            return 0;
        const std::string_view inside = text.substr(at + 1, close - at - 1);
        return inside.find_first_not_of("0123456789") == std::string_view::npos ? close + 1 - at : 0;
    };
    const std::size_t first = argument(0);
    if (!first || first >= text.size() || text[first] != '/')
        return 0;
    const std::size_t second = argument(first + 1);
    return second ? first + 1 + second : 0;
}

// Sets each number written into a right-to-left text apart, with its sign, suffix and percent, as the game does with
// the numbers that it puts into a text: "×2" stays "×2" instead of turning into "2×" beside the words. So is a count
// of a whole, "{0}/{1}", which would otherwise read "4/3" for "3/4". Arguments and colour tags stay as they stand.
std::string IsolateNumbers(std::string_view text)
{
    constexpr std::string_view firstStrongIsolate = "\u2068", popIsolate = "\u2069";
    std::string isolated;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        // Has to come before the test for a brace, which would copy the "{0}" of a fraction by
        // itself and leave the pair without its marks.
        if (const std::size_t fraction = FractionAt(text.substr(at))) {
            isolated += firstStrongIsolate;
            isolated += text.substr(at, fraction);
            isolated += popIsolate;
            at += fraction;
            continue;
        }
        // Arguments and tags are copied whole, since marks around the digits in a tag such as
        // "<color=#ff0000>" would break it. If the closing character is missing, the rest of the
        // text is copied as it is.
        const char close = c == '{' ? '}' : c == '<' ? '>' : 0;
        if (close) {
            const std::size_t end = std::min(text.find(close, at), text.size() - 1) + 1;
            isolated += text.substr(at, end - at);
            at = end;
            continue;
        }
        // Copying byte by byte does no harm to longer characters: in UTF-8 none of their bytes can
        // be taken for a digit, a brace or an angle bracket.
        if (!IsDigit(c)) {
            isolated += c;
            ++at;
            continue;
        }
        // A point, comma or colon belongs to the number only if a digit follows. Thus "1,000."
        // gives "1,000" and leaves the full stop outside.
        std::size_t end = at;
        while (end < text.size() &&
               (IsDigit(text[end]) || (std::string_view(".,:").find(text[end]) != std::string_view::npos &&
                                       end + 1 < text.size() && IsDigit(text[end + 1]))))
            ++end;
        // Letters directly behind the digits stay with them, like the "s" of "5s".
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])))
            ++end;
        end += PercentAt(text.substr(end));
        // The sign has already been copied by the time its number is met, so the opening mark is
        // inserted in front of it. For "×2" that is two bytes before the end.
        isolated.insert(isolated.size() - SignBefore(isolated), firstStrongIsolate);
        isolated += text.substr(at, end - at);
        isolated += popIsolate;
        at = end;
    }
    return isolated;
}

// Drops the folder, so that the files of the same name in all the language folders count as one
// topic.
std::string Topic(const std::string& fileName)
{
    return std::filesystem::path(fileName).filename().string();
}

} // namespace

void TextCollector::AddFolder(const std::filesystem::path& folder)
{
    for (const std::filesystem::path& languageFolder : std::filesystem::directory_iterator(folder)) {
        // Whatever lies directly in the folder must be named after a language tag; a stray file
        // there is an error as well.
        const auto language = std::ranges::find(languages, languageFolder.filename().string(), &LanguageInfo::tag);
        if (language == languages.end())
            throw std::runtime_error(fmt::format("{}: no language has this tag", languageFolder.string()));
        // A directory is listed in no particular order. Sorting the files makes a key that occurs
        // in two of them give the same message on every run.
        for (const auto& file :
             std::set<std::filesystem::path>(std::filesystem::directory_iterator(languageFolder), {}))
            Add(language->language, file.string(), Files::Read(file));
    }
}

void TextCollector::Add(Language language, const std::string& fileName, std::string_view content)
{
    for (int number = 1; !content.empty(); ++number) {
        // The last line may lack its line feed, so both this length and the cut below are limited
        // to what is left. Skipped lines are still counted, which keeps the numbers in messages
        // true to the file.
        const size_t length = std::min(content.find('\n'), content.size());
        const std::string_view line = NumberText::Trim(content.substr(0, length));
        content.remove_prefix(std::min(length + 1, content.size()));
        if (line.empty() || line.starts_with('#'))
            continue;

        const std::string place = fmt::format("{}:{}", fileName, number);
        // Only the first "=" divides the line, so the text itself may contain more of them.
        const size_t equals = line.find('=');
        const std::string key(NumberText::Trim(line.substr(0, equals)));
        if (equals == std::string_view::npos || key.empty())
            throw std::runtime_error(fmt::format("{}: expected \"key = text\"", place));
        if (key.starts_with("END"))
            throw std::runtime_error(fmt::format("{}: a key that begins with \"END\" would end the table", place));
        // Remembers that this language has begun the topic, which Problems needs to tell a gap
        // from a topic not started. A file without any entry does not count.
        topics[static_cast<size_t>(language)].insert(Topic(fileName));
        Entry& forKey = texts[key];
        // English alone decides the topic of a key, so it does not matter in which order the
        // languages are read.
        if (language == Language::English)
            forKey.topic = Topic(fileName);
        Text& entry = forKey.translations[static_cast<size_t>(language)];
        // The place, not the text, shows whether a translation exists, since a text of two quotes
        // is present and yet empty.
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
    // All complaints are joined into one error, so that a translator sees them together and not
    // one for each run.
    if (const std::vector<std::string> problems = Problems(); !problems.empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(problems, "\n")));
    for (const auto& [key, entry] : texts) {
        const auto& translations = entry.translations;
        const bool hasEnglish = !translations[static_cast<size_t>(Language::English)].place.empty();
        // The second comma leaves the Description column empty: a key "ok" gives "ok,," and then
        // its texts.
        csv += CsvCell(key) + ',';
        for (const LanguageInfo& language : languages) {
            const Text& translation = translations[static_cast<size_t>(language.language)];
            // Problems passes over keys without English, so they are caught here. A gap in another
            // language only leaves its cell empty.
            if (!hasEnglish && !translation.place.empty())
                throw std::runtime_error(fmt::format("{}: English has no \"{}\"", translation.place, key));
            csv +=
                ',' + CsvCell(IsRightToLeft(language.language) ? IsolateNumbers(translation.text) : translation.text);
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
                // A gap is a problem only in a topic that the language has begun. Whole topics
                // still to be translated are left to Untranslated.
                if (topics[static_cast<size_t>(language.language)].contains(entry.topic))
                    problems.push_back(fmt::format("{}/{}: \"{}\" is missing", language.tag, entry.topic, key));
            } else if (Arguments(translation.text) != arguments) {
                // Joining with "}{" inside a pair of literal braces turns the numbers 0 and 1 into
                // "{0}{1}".
                problems.push_back(fmt::format("{}: \"{}\" takes {{{}}}, but English takes {{{}}}", translation.place,
                                               key, fmt::join(Arguments(translation.text), "}{"),
                                               fmt::join(arguments, "}{")));
            }
        }
    }
    return problems;
}

// Lists every gap in every language, English included, whether its topic has been begun or not.
// Unlike the gaps in Problems, these do not stop ToCsv by themselves.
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
