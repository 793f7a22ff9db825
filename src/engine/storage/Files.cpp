/*
 * Reads and writes whole files through C streams, and turns a failed call's errno into a
 * filesystem_error that carries the path. Replace and Append share one writer and differ in the
 * open mode, while Replace adds a rename on top. DataPath and AssetPath take their folders from
 * the engine's options, so they need a running engine.
 */
#include "engine/storage/Files.h"

#include "engine/core/Engine.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace qb::Files {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const char* what, const fs::path& file)
{
    // Callers come here straight from the failed call, since errno holds its cause just until
    // another call overwrites it.
    const std::error_code cause(errno, std::generic_category());
    throw fs::filesystem_error(what, file, cause);
}

File Open(const fs::path& path, const char* mode)
{
    File file(std::fopen(path.c_str(), mode), std::fclose);
    if (!file)
        Fail("cannot open", path);
    return file;
}

// The folders are made only when the file cannot be opened without them, so that a write to a folder that is
// there, as each appended line is, asks nothing of the heap.
File OpenMakingFolders(const fs::path& path, const char* mode)
{
    if (File file{std::fopen(path.c_str(), mode), std::fclose})
        return file;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    return Open(path, mode);
}

void Write(const fs::path& path, const char* mode, std::string_view bytes)
{
    File file = OpenMakingFolders(path, mode);
    // One item of the full size is asked for, so a short write counts as 0. An item of no bytes
    // would give 0 too, hence the test for empty.
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    // Buffered bytes may not go out until fclose, so its result counts as well. Without release()
    // the deleter would close the stream a second time.
    if (!written || std::fclose(file.release()) != 0)
        Fail("cannot write", path);
}

} // namespace

std::string Read(const fs::path& file)
{
    const File source = Open(file, "rbe");
    std::string bytes;
    char block[16 * 1024];
    while (const std::size_t count = std::fread(block, 1, sizeof block, source.get()))
        bytes.append(block, count);
    // fread gives 0 both at the end and on an error, and ferror tells them apart.
    if (std::ferror(source.get()))
        Fail("cannot read", file);
    return bytes;
}

std::optional<std::string> TryRead(const fs::path& file)
{
    try {
        return Read(file);
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
}

void Replace(const fs::path& file, std::string_view bytes)
{
    // The process id keeps two processes from sharing a temporary file. Lying beside the target,
    // it can be renamed without a copy between disks.
    const fs::path temporary = fmt::format("{}.{}.tmp", file.string(), getpid());
    try {
        Write(temporary, "wbe", bytes);
        fs::rename(temporary, file);
    } catch (const fs::filesystem_error&) {
        // With an error code, a failed removal does not throw in place of the first failure.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

void Append(const fs::path& file, std::string_view bytes)
{
    Write(file, "abe", bytes);
}

fs::path DataPath(std::string_view name)
{
    return Engine::Get().Options().dataFolder / name;
}

fs::path AssetPath(std::string_view name)
{
    return Engine::Get().Options().assetFolder / name;
}

bool HasRoom(const fs::path& folder, std::uintmax_t bytes)
{
    std::error_code error;
    fs::path existing = folder;
    // For "/data/new/deep" with just "/data" there, this steps up twice. It ends at the root at
    // the latest, which has no relative part.
    while (!fs::exists(existing, error) && existing.has_relative_path())
        existing = existing.parent_path();
    const fs::space_info space = fs::space(existing, error);
    return error || space.available >= bytes;
}

bool IsPlainName(std::string_view name)
{
    // The length is given because a view made from the bare literal would end before the NUL.
    constexpr std::string_view forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(forbidden) == std::string_view::npos;
}

} // namespace qb::Files
