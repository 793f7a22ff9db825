set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# One seed and one script must give one result, so floating point stays exactly as written.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# g++ 12 raises these inside the standard library's own strings and optionals.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)

# Code that runs every frame is optimised for speed; screens and tests, for a quick build.
option(QUELLBROOK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(QUELLBROOK_SANITIZE)
    add_compile_options(-g1 -fno-omit-frame-pointer -fsanitize=address,undefined,float-cast-overflow
                        -fno-sanitize=vptr -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    set(OPTIMISE_HOT -O1)
    set(OPTIMISE_COLD -O0)
else()
    set(OPTIMISE_HOT -O2)
    set(OPTIMISE_COLD -Og)
endif()
set(OPTIMISE_TESTS -O0)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD AND CMAKE_CROSSCOMPILING)
    # A cross compiler asks for the linker under its target's name, so it is given mold's folder of plain names.
    cmake_path(GET MOLD PARENT_PATH folder)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    if(EXISTS ${folder}/../libexec/mold/ld)
        add_link_options(-B${folder}/../libexec/mold)
    endif()
elseif(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)

# Sets `variable` to every .cpp file below the given folders.
function(find_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Gives a target its optimisation level and the precompiled common headers, with any further ones.
function(tune_target target optimise)
    target_compile_options(${target} PRIVATE ${optimise})
    target_precompile_headers(${target} PRIVATE ${COMMON_HEADERS} ${ARGN})
endfunction()
