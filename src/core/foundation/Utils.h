#pragma once

#include "core/foundation/ClassRegistry.h"
#include "engine/core/DateTime.h"
#include "engine/core/Global.h"

#include <filesystem>
#include <span>
#include <vector>

// Small helpers that managers and views share. Those for scene objects are in SceneUtils.h.
namespace qb::Utils {

// Not clamped.
constexpr double Lerp(double from, double to, float ratio)
{
    return (to - from) * ratio + from;
}

// An index with a chance in proportion to its weight, or -1 when all are 0. No weights throw std::invalid_argument.
int RandByWeights(std::span<const int> weights);

// An object of the class that was added to its ClassRegistry under this name, or null.
template <class T, class... Parameters>
std::unique_ptr<T> CreateInstance(std::string_view nameSpace, std::string_view className, Parameters... parameters)
{
    return Global<ClassRegistry<T, Parameters...>>().Create(nameSpace, className, std::move(parameters)...);
}

inline constexpr std::string_view buffNameSpace = "Quellbrook.Model.";

template <class T>
std::unique_ptr<T> CreateBuffInstance(std::string_view className)
{
    return CreateInstance<T>(buffNameSpace, className);
}

// Copies the whole tree, over any files of the same names.
void CopyFolder(const std::filesystem::path& sourceDir, const std::filesystem::path& destDir);

// The span's three largest units in the player's language, or two below an hour: "1d2h3m", "59m59s".
std::string GetTimeFormatByTimeSpan(TimeSpan timeSpan);

// Splits at any of the separator's characters. A part that is no integer throws as in NumberText, an empty one too.
std::vector<int> StringtoIntArray(std::string_view str, std::string_view separator);

} // namespace qb::Utils
