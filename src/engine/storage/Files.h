#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files, read and written at once. Failures throw std::filesystem::filesystem_error, which names the file.
// Writing makes the folders that are missing.
namespace qb::Files {

std::string Read(const std::filesystem::path& file);
// Nothing when the file is missing or cannot be read.
std::optional<std::string> TryRead(const std::filesystem::path& file);

// Writes a temporary file and renames it, so that a kill leaves the old content or the new, never a mix.
// It does not wait for the disk: what must outlast a power cut belongs in a database.
void Replace(const std::filesystem::path& file, std::string_view bytes);
void Append(const std::filesystem::path& file, std::string_view bytes);

// Places in the running engine's writable data folder, and in its read-only asset folder.
std::filesystem::path DataPath(std::string_view name);
std::filesystem::path AssetPath(std::string_view name);

// Whether the disk of `folder` (or of the nearest folder above it that exists) has `bytes` free for this user. Yes
// when that cannot be told.
bool HasRoom(const std::filesystem::path& folder, std::uintmax_t bytes);

// Whether a name from outside, put after a folder's path, names a file directly in that folder.
bool IsPlainName(std::string_view name);

} // namespace qb::Files
