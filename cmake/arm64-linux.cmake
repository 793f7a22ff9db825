# Builds for 64-bit ARM Linux with Debian's cross compiler and the arm64 libraries of a multiarch system. The
# programs the build runs, and the tests, go through qemu-user with the multiarch dynamic loader, so that one glibc
# serves the program and its libraries.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64")

find_program(QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_AARCH64} -L /)

# Headers and libraries come from the arm64 multiarch folders; the programs that the build runs on the host, from
# the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
