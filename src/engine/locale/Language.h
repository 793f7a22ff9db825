#pragma once

#include <array>
#include <string_view>

namespace qb {

// The numbers are stored as the player's choice, and are the order of the columns of the localisation table.
enum class Language {
    English,
    SimplifiedChinese,
    French,
    Spanish,
    German,
    Italian,
    Portuguese,
    Russian,
    Turkish,
    Indonesian,
    Polish,
    Japanese,
    TraditionalChinese,
    Korean,
    Thai,
    Arabic
};

struct LanguageInfo {
    Language language;
    std::string_view name;
    std::string_view tag; // BCP 47, and the name of the language's folder of texts
};

// By language number.
inline constexpr auto languages = std::to_array<LanguageInfo>({
    {Language::English, "English", "en"},
    {Language::SimplifiedChinese, "Simplified Chinese", "zh-CN"},
    {Language::French, "French", "fr"},
    {Language::Spanish, "Spanish", "es"},
    {Language::German, "German", "de"},
    {Language::Italian, "Italian", "it"},
    {Language::Portuguese, "Portuguese", "pt"},
    {Language::Russian, "Russian", "ru"},
    {Language::Turkish, "Turkish", "tr"},
    {Language::Indonesian, "Indonesian", "id"},
    {Language::Polish, "Polish", "pl"},
    {Language::Japanese, "Japanese", "ja"},
    {Language::TraditionalChinese, "Traditional Chinese", "zh-TW"},
    {Language::Korean, "Korean", "ko"},
    {Language::Thai, "Thai", "th"},
    {Language::Arabic, "Arabic", "ar"},
});
inline constexpr size_t languageCount = languages.size();

constexpr const LanguageInfo& InfoOf(Language language)
{
    return languages.at(static_cast<size_t>(language));
}

constexpr bool IsRightToLeft(Language language)
{
    return language == Language::Arabic;
}

} // namespace qb
