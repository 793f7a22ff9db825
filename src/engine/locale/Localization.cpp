/*
 * Keeps the table of localised texts, fills it from CSV and turns keys into text in the chosen
 * language. The static methods share one Table, obtained through Global: Import writes its rows,
 * SetLanguage picks the column that Get tries first, and FormatList passes what Get finds on to
 * FormatText. Texts should be imported before they are asked for, as Get answers an unknown key
 * with the key itself.
 */
#include "engine/locale/Localization.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <vector>

namespace qb {
namespace {

// Import drops these cells, so that column 0 of a stored row is Language 0, English.
constexpr size_t cellsBeforeTexts = 2; // the key and a description

struct Table {
    // Each row is indexed by language number and may be shorter than the list of languages. The
    // transparent std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, std::vector<std::string>, std::less<>> texts;
    Language language = Language::English;
    Event<> languageChanged;
};

std::string_view TakeLine(std::string_view& text)
{
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack a newline; without the limit, the one added for it would go past the
    // end.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

// Splits at commas outside quotes: k,d,"a ""b"", c" gives the cells k, d and a "b", c. A line
// break inside a cell is written as \n, since the text is cut into lines before quotes are looked
// at. Even an empty line gives one cell, so `cells[0]` exists.
std::vector<std::string> SplitRow(std::string_view line)
{
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t at = 0; at < line.size(); ++at) {
        // At the last character this is only one long and equals no pair, so `pair[1]` is read
        // only when there is one.
        const std::string_view pair = line.substr(at, 2);
        if (pair == "\\n" || pair == "\\\\" || (quoted && pair == "\"\"")) {
            cells.back() += pair[1] == 'n' ? '\n' : pair[1];
            ++at;
        } else if (line[at] == '"' && (quoted || cells.back().empty())) {
            // A quote opens only at the start of a cell. Further on in an unquoted cell, as in 5"
            // tall, it is an ordinary character.
            quoted = !quoted;
        } else if (line[at] == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += line[at];
        }
    }
    return cells;
}

// Takes "{N}" off the start of the text and gives N.
std::optional<size_t> TakePlaceholder(std::string_view& text)
{
    // The text is shortened only once the closing brace has been found. "{x}", "{}" and "{0" give
    // nothing and leave it as it was.
    if (!text.starts_with('{'))
        return {};
    size_t index = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), index);
    const std::string_view rest = text.substr(end - text.data());
    if (error != std::errc() || !rest.starts_with('}'))
        return {};
    text = rest.substr(1);
    return index;
}

} // namespace

void Localization::Import(std::string_view csv)
{
    constexpr std::string_view byteOrderMark = "\uFEFF";
    // Left in place, the mark would become part of the first key, and a "BEGIN" there would not be
    // recognised.
    if (csv.starts_with(byteOrderMark))
        csv.remove_prefix(byteOrderMark.size());
    // Rows count only after one whose key starts with "BEGIN", and up to one whose key starts with
    // "END"; neither of the two is stored.
    bool begun = false;
    while (!csv.empty()) {
        const std::vector<std::string> cells = SplitRow(TakeLine(csv));
        const std::string& key = cells[0];
        if (!begun)
            begun = key.starts_with("BEGIN");
        else if (key.starts_with("END"))
            return;
        else if (!key.empty() && cells.size() >= cellsBeforeTexts)
            Global<Table>().texts[key].assign(cells.begin() + cellsBeforeTexts, cells.end());
    }
}

bool Localization::Has(std::string_view key)
{
    return Global<Table>().texts.contains(key);
}

std::string Localization::Get(std::string_view key)
{
    const Table& table = Global<Table>();
    const auto row = table.texts.find(key);
    if (row == table.texts.end()) {
        Log::Error("Missing text: {}", key);
        return std::string(key);
    }
    // An empty cell counts as missing, just like one beyond the end of the row. If English has
    // none either, the result is empty and nothing is logged.
    for (const Language language : {table.language, Language::English}) {
        const auto column = static_cast<size_t>(language);
        if (column < row->second.size() && !row->second[column].empty())
            return row->second[column];
    }
    return {};
}

std::string Localization::FormatList(std::string_view key, std::span<const std::string> arguments)
{
    return FormatText(Get(key), arguments, IsRightToLeft(CurrentLanguage()));
}

Language Localization::CurrentLanguage()
{
    return Global<Table>().language;
}

void Localization::SetLanguage(Language language)
{
    // The cast turns a negative number into a huge one, so this one comparison catches both ends.
    if (static_cast<size_t>(language) >= languageCount)
        language = Language::English;
    // The new language is stored before the event is raised, so handlers that call Get already see
    // it. Choosing the same language again raises nothing.
    if (std::exchange(Global<Table>().language, language) != language)
        LanguageChanged().Raise();
}

Event<>& Localization::LanguageChanged()
{
    return Global<Table>().languageChanged;
}

namespace {

// Arabic letters, and those of its supplements, are encoded with the lead bytes 0xd8 to 0xdb.
bool HasRightToLeftLetter(std::string_view text)
{
    // Looking at every byte is enough, as the later bytes of a UTF-8 sequence lie between 0x80 and
    // 0xbf and cannot be taken for these leads.
    return std::ranges::any_of(text, [](char byte) {
        const auto lead = static_cast<unsigned char>(byte);
        return lead >= 0xd8 && lead <= 0xdb;
    });
}

} // namespace

// Builds the result from left to right. With `isolated`, "+{0}%" and "25" give one run holding
// "+25%". Arguments are not searched for placeholders, so one that contains "{1}" appears as it
// is.
std::string FormatText(std::string_view pattern, std::span<const std::string> arguments, bool isolated)
{
    // The first strong letter inside decides the run's direction; the run counts as neither outside.
    constexpr std::string_view firstStrongIsolate = "\u2068", popIsolate = "\u2069";
    static constexpr std::string_view signs[] = {"\u2212", "+", "\u00d7", "x"};
    static constexpr std::string_view percents[] = {"%", "\u066a"};
    const auto endsWithSign = [](std::string_view text) {
        return std::ranges::find_if(signs, [&](std::string_view sign) { return text.ends_with(sign); });
    };
    const auto startsWithPercent = [](std::string_view text) {
        return std::ranges::find_if(percents, [&](std::string_view percent) { return text.starts_with(percent); });
    };

    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        const std::optional<size_t> index = TakePlaceholder(rest);
        if (!index) {
            text += rest[0];
            // One brace has been written, and a doubled one is skipped whole: "{{0}}" comes out as
            // "{0}". A single brace that starts no placeholder stands for itself.
            rest.remove_prefix(rest.starts_with("{{") || rest.starts_with("}}") ? 2 : 1);
        } else if (*index < arguments.size() && isolated) {
            std::size_t start = text.size();
            // The sign is already in the text, so the run has to start before it, by its length in
            // bytes: three for U+2212. An earlier argument's run ends with `popIsolate`, so its
            // last character is not mistaken for a sign.
            if (const auto sign = endsWithSign(text); sign != std::end(signs))
                start -= sign->size();
            text.insert(start, firstStrongIsolate);
            text += arguments[*index];
            // The percent is still in the pattern; it is moved into the run here and taken off
            // `rest`, or it would appear twice.
            if (const auto percent = startsWithPercent(rest); percent != std::end(percents)) {
                text += *percent;
                rest.remove_prefix(percent->size());
            }
            text += popIsolate;
        } else if (*index < arguments.size()) {
            text += arguments[*index];
        } else {
            Log::Error("No argument {} for the text \"{}\"", *index, pattern);
            text += fmt::format("{{{}}}", *index);
        }
    }
    // A text of right-to-left words reads from the right even when a number with a letter, such as "44.8K", comes
    // first.
    if (isolated && HasRightToLeftLetter(pattern))
        text.insert(0, "\u200f");
    return text;
}

} // namespace qb
