#include "core/foundation/StringUtils.h"

#include "core/foundation/Crypto.h"
#include "core/foundation/NumberText.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace qb::StringUtils {
namespace {

std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    text = fmt::to_string(fmt::join(StringSplit(text, from), to));
}

template <typename T>
T ParseOrLog(std::string_view str, T whenEmpty, std::string_view failure)
{
    if (str.empty())
        return whenEmpty;
    try {
        if constexpr (std::integral<T>)
            return NumberText::ParseInteger<T>(str);
        else
            return static_cast<T>(NumberText::ParseDouble(str));
    } catch (const std::exception&) {
        if constexpr (std::integral<T>)
            Log::Error("{}{}", failure, str);
        else
            Log::Info("{}{}", failure, str);
        throw;
    }
}

} // namespace

bool StringToBool(std::string_view str)
{
    const std::string word = Upper(NumberText::Trim(str));
    if (!str.empty() && word != "TRUE" && word != "FALSE")
        throw std::invalid_argument(fmt::format("\"{}\" is neither True nor False", str));
    return word == "TRUE";
}

std::int32_t StringToInt(std::string_view str)
{
    try {
        return str.empty() ? INVALID_INT : NumberText::ParseInteger<std::int32_t>(str);
    } catch (const std::exception&) {
        return 0;
    }
}

std::uint32_t StringToUInt(std::string_view str)
{
    return ParseOrLog(str, INVALID_UINT, "StringToUInt error from ");
}

std::int64_t StringToLong(std::string_view str)
{
    return ParseOrLog(str, INVALID_LONG, "StringToLong error from ");
}

std::uint64_t StringToULong(std::string_view str)
{
    return ParseOrLog(str, INVALID_ULONG, "StringToULong error from ");
}

float StringToFloat(std::string_view str)
{
    return ParseOrLog(str, INVALID_FLOAT, "StringToFloat error from ");
}

double StringToDouble(std::string_view str)
{
    return ParseOrLog<double>(str, INVALID_FLOAT, "StringToDouble error from ");
}

Vec3 StringToVector3(std::string_view str)
{
    const std::vector<std::string> parts = StringSplit(str, COMMA);
    if (parts.size() != 3)
        return Vec3(0);
    return Vec3(NumberText::ParseDouble(parts[0]), NumberText::ParseDouble(parts[1]),
                NumberText::ParseDouble(parts[2]));
}

std::vector<std::string> StringSplit(std::string_view strSource, std::string_view strSplit)
{
    std::vector<std::string> parts;
    for (std::size_t end; !strSplit.empty() && (end = strSource.find(strSplit)) != std::string_view::npos;) {
        parts.emplace_back(strSource.substr(0, end));
        strSource.remove_prefix(end + strSplit.size());
    }
    parts.emplace_back(strSource);
    return parts;
}

std::string FormatString(std::string sTargetStr, const std::vector<std::optional<std::string>>& param)
{
    // Backwards, so that "%10" is gone before "%1" is looked for.
    for (std::size_t position = param.size(); position > 0; --position)
        if (const auto& text = param[position - 1])
            ReplaceAll(sTargetStr, LinkText(PERCENT, position), *text);
    return sTargetStr;
}

std::string TransformString(std::string str)
{
    ReplaceAll(str, "&n", "\n");
    ReplaceAll(str, "&r", BLANK);
    return str;
}

void EraseSpaceOfString(std::string& str)
{
    std::erase(str, '\t');
    str = std::string(NumberText::Trim(str));
}

bool IsNumber(std::string_view key)
{
    return !key.empty() && key.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsValidTabString(std::string_view str)
{
    return !str.empty() && str != "-1";
}

std::string GetMd5Str(std::string_view str)
{
    return Upper(Crypto::GetMd5Hash(str));
}

std::int32_t Base64StringToInt(std::string_view base64String)
{
    try {
        return StringToInt(Crypto::FromBase64String(base64String));
    } catch (const std::runtime_error&) {
        return 0;
    }
}

std::string IntToBase64String(std::int32_t value)
{
    return Crypto::ToBase64String(std::to_string(value));
}

} // namespace qb::StringUtils
