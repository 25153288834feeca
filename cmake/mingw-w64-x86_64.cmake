# Cross build for 64-bit Windows with MinGW-w64 (POSIX threads), tests run under Wine.
#
# CUIKIT_WINDOWS_DEPS names the prefix that holds zlib, minizip, GoogleTest and the
# header-only libraries built for Windows (scripts/windows.sh fills it); by default the "deps"
# folder of the build folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CUIKIT_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CUIKIT_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CUIKIT_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${CUIKIT_MINGW}-windres)

if(NOT CUIKIT_WINDOWS_DEPS)
  set(CUIKIT_WINDOWS_DEPS "${CMAKE_BINARY_DIR}/deps")
endif()
# Passed on to the projects that try_compile starts.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CUIKIT_WINDOWS_DEPS)

# Libraries, headers and packages only from the cross prefix and the MinGW sysroot, never from
# the build machine's /usr; programs (python3, wine) from the build machine.
set(CMAKE_FIND_ROOT_PATH "${CUIKIT_WINDOWS_DEPS}" /usr/${CUIKIT_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ZLIB_USE_STATIC_LIBS ON)
set(ENV{PKG_CONFIG_LIBDIR} "${CUIKIT_WINDOWS_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
set(ENV{PKG_CONFIG_PATH} "")

# Programs built here run under Wine, in a Wine prefix of their own, with the MinGW runtime
# DLLs (copied into the prefix's bin folder) on Wine's search path.
string(REPLACE "/" "\\" _cuikit_dll_dir "Z:${CUIKIT_WINDOWS_DEPS}/bin")
set(CMAKE_CROSSCOMPILING_EMULATOR
    env "WINEPREFIX=${CUIKIT_WINDOWS_DEPS}/wine" "WINEPATH=${_cuikit_dll_dir}" WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml= wine)
