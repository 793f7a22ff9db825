#pragma once

#include "engine/core/Math.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Joiners with fixed punctuation, tolerant parsers and other small helpers for texts.
namespace qb::StringUtils {

inline constexpr std::int32_t INVALID_INT = -1;
inline constexpr std::uint32_t INVALID_UINT = std::numeric_limits<std::uint32_t>::max();
inline constexpr std::int64_t INVALID_LONG = -1;
inline constexpr std::uint64_t INVALID_ULONG = std::numeric_limits<std::uint64_t>::max();
inline constexpr float INVALID_FLOAT = -1;

inline constexpr std::string_view COLON = ":", DIVIDE = "/", PERCENT = "%";
inline constexpr std::string_view BRACKET_SMALL_LEFT = "(", BRACKET_SMALL_RIGHT = ")";
inline constexpr std::string_view BRACKET_MIDDLE_LEFT = "[", BRACKET_MIDDLE_RIGHT = "]";
inline constexpr std::string_view BRACKET_BIG_LEFT = "{", BRACKET_BIG_RIGHT = "}";
inline constexpr std::string_view MINUS = "-", ADD = "+", COMMA = ",", POINT = ".";
inline constexpr std::string_view VERTICAL_LINE = "|", UNDERLINE = "_", EXCLAMATION = "!";
inline constexpr std::string_view BLANK = " ", ELLIPSIS = "……";
inline constexpr char VERTICAL_LINE_CHAR = '|', PERCENT_CHAR = '%', COMMA_CHAR = ',';
inline constexpr std::string_view GREEN = "00FF00", RED = "FF0000", YELLOW = "FFFF00";
inline constexpr std::string_view WHITE = "FFFFFF", BLACK = "000000";

// The joiners take texts, numbers and whatever else fmt can write.
std::string LinkText(const auto&... pieces)
{
    return (std::string() + ... + fmt::to_string(pieces));
}

std::string AddText(const auto& str1, const auto& str2)
{
    return LinkText(str1, str2);
}

std::string GetColor(const auto& sText, std::string_view sColor)
{
    return fmt::format("[{}]{}[-]", sColor, sText);
}

std::string GetBraceText(const auto& str)
{
    return LinkText(BRACKET_SMALL_LEFT, str, BRACKET_SMALL_RIGHT);
}

std::string GetBlankText(const auto& str1, const auto& str2)
{
    return LinkText(str1, BLANK, str2);
}

std::string GetPerText(const auto& str)
{
    return GetBraceText(LinkText(str, PERCENT));
}

std::string GetDivideText(const auto& sCur, const auto& sMax)
{
    return LinkText(sCur, DIVIDE, sMax);
}

std::string GetBracketsText(const auto& sCur, const auto& sMax)
{
    return GetBraceText(GetDivideText(sCur, sMax));
}

std::string GetBracketsText(const auto& sStr)
{
    return LinkText(BRACKET_MIDDLE_LEFT, sStr, BRACKET_MIDDLE_RIGHT);
}

std::string GetColonText(const auto& sPre, const auto& sStd)
{
    return LinkText(sPre, COLON, sStd);
}

// "True" or "False" in any letter case. The empty text is false; any other throws std::invalid_argument.
bool StringToBool(std::string_view str);
// INVALID_INT for the empty text, and 0 for one that holds no such number.
std::int32_t StringToInt(std::string_view str);
// The type's invalid value for the empty text. One that holds no such number is logged, and throws as in NumberText.
std::uint32_t StringToUInt(std::string_view str);
std::int64_t StringToLong(std::string_view str);
std::uint64_t StringToULong(std::string_view str);
float StringToFloat(std::string_view str);
double StringToDouble(std::string_view str);
// "x,y,z". Any other number of parts gives the zero vector.
Vec3 StringToVector3(std::string_view str);

// Empty parts are kept.
std::vector<std::string> StringSplit(std::string_view strSource, std::string_view strSplit);
// Fills "%1", "%2" and so on. The placeholder of an absent parameter stays.
std::string FormatString(std::string sTargetStr, const std::vector<std::optional<std::string>>& param);
// Turns "&n" into a line break and "&r" into a blank.
std::string TransformString(std::string str);
// Removes all tabs, and the white space at both ends.
void EraseSpaceOfString(std::string& str);

bool IsNumber(std::string_view key);
// Whether a table's cell holds something: it is neither empty nor "-1".
bool IsValidTabString(std::string_view str);

// In upper case, unlike Crypto's digests.
std::string GetMd5Str(std::string_view str);
// 0 for a text that does not decode.
std::int32_t Base64StringToInt(std::string_view base64String);
std::string IntToBase64String(std::int32_t value);

} // namespace qb::StringUtils
