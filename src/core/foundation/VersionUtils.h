#pragma once

#include "core/foundation/Settings.h"

#include <string_view>

// Compares the app's version with a version text: two to four numbers with "." between them. A missing part ranks
// below any present one, so 1.2 is lower than 1.2.0. Every answer is false when either text is no version.
namespace qb::VersionUtils {

bool EqualsVersion(std::string_view verStr, std::string_view appVersion = AppVersion());
// The app's version is at least `verStr`.
bool MinVersion(std::string_view verStr, std::string_view appVersion = AppVersion());
// The app's version is at most `verStr`.
bool MaxVersion(std::string_view verStr, std::string_view appVersion = AppVersion());

} // namespace qb::VersionUtils
