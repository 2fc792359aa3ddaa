# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DNOSTREL_QT=OFF
# Programs and tests are linked statically (no mingw DLLs beside the .exe) and
# run under Wine, with a private Wine prefix inside the build folder, quiet.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(NOSTREL_MINGW x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${NOSTREL_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NOSTREL_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${NOSTREL_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${NOSTREL_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Eigen is headers only: the build machine's copy serves the target too.
if(EXISTS /usr/share/eigen3/cmake/Eigen3Config.cmake)
  set(Eigen3_DIR /usr/share/eigen3/cmake CACHE PATH "Eigen (headers only) for the cross build")
endif()

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# WINEDEBUG=-all silences Wine's own diagnostics (they would mix with the
# program's standard error); the prefix is created on first use (wineboot),
# without the Mono and Gecko installers (WINEDLLOVERRIDES), which would ask.
# scripts/wine-test.sh starts it, once more only when Wine itself ended the
# start without any output (logged in wine-ponovljeno.log).
find_program(NOSTREL_WINE wine)
if(NOSTREL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      /usr/bin/env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all
      WINEDLLOVERRIDES=mscoree,mshtml= NOSTREL_WINE=${NOSTREL_WINE}
      NOSTREL_WINE_LOG=${CMAKE_BINARY_DIR}/wine-ponovljeno.log
      sh ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-test.sh)
endif()
