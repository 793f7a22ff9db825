/*
 * Ties a uniquely named folder on disk to the lifetime of one object.
 */
#include "engine/core/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace qb {

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "quellbrook-XXXXXX";
    // mkdtemp writes the name it chose over the X's in `pattern` itself.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace qb
