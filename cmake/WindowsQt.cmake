# The Qt programs for Windows (nostrel.exe, nostrel-calc-qt.exe), built with
# the static mingw-w64 Qt of scripts/qt-windows.sh:
#   cmake -S . -B build-win-qt -DCMAKE_TOOLCHAIN_FILE=<qt>/lib/cmake/Qt6/qt.toolchain.cmake \
#         -DQT_CHAINLOAD_TOOLCHAIN_FILE=$PWD/cmake/mingw-w64.cmake
# Everything the programs need travels inside the executables: Qt and the C++
# runtime linked statically, the Liberation fonts (Windows has Arial, which
# has the same metrics; a bare machine or Wine has neither) and Qt's Croatian
# translations as resources.
set(NOSTREL_PISMA_MAPA /usr/share/fonts/truetype/liberation
    CACHE PATH "The Liberation fonts embedded in the Windows programs")
set(NOSTREL_PRIJEVOD_QT /usr/share/qt6/translations/qtbase_hr.qm
    CACHE FILEPATH "Qt's Croatian translation embedded in the Windows programs")
set(_pisma LiberationSans-Regular LiberationSans-Bold LiberationSans-Italic
           LiberationSans-BoldItalic LiberationMono-Regular LiberationMono-Bold)
set(_qrc "<RCC>\n  <qresource prefix=\"/\">\n")
foreach(_p IN LISTS _pisma)
  if(NOT EXISTS ${NOSTREL_PISMA_MAPA}/${_p}.ttf)
    message(FATAL_ERROR "Nema pisma ${NOSTREL_PISMA_MAPA}/${_p}.ttf (paket fonts-liberation)")
  endif()
  string(APPEND _qrc "    <file alias=\"pisma/${_p}.ttf\">${NOSTREL_PISMA_MAPA}/${_p}.ttf</file>\n")
endforeach()
if(NOT EXISTS ${NOSTREL_PRIJEVOD_QT})
  message(FATAL_ERROR "Nema ${NOSTREL_PRIJEVOD_QT} (paket qt6-translations-l10n)")
endif()
string(APPEND _qrc "    <file alias=\"prijevodi/qtbase_hr.qm\">${NOSTREL_PRIJEVOD_QT}</file>\n")
string(APPEND _qrc "  </qresource>\n</RCC>\n")
set(NOSTREL_WINDOWS_QRC ${CMAKE_BINARY_DIR}/resursi/nostrel_windows.qrc)
file(CONFIGURE OUTPUT ${NOSTREL_WINDOWS_QRC} CONTENT "${_qrc}")

# A Windows Qt program: the resources compiled into the executable itself (a
# static library's resources would need an explicit initialisation), the
# Windows platform (with FreeType for text, as on Linux), the offscreen one
# for drawing without a display, the native widget style; no image format
# plugin (BMP and PNG are built in).
function(nostrel_windows_program cilj)
  target_sources(${cilj} PRIVATE ${NOSTREL_WINDOWS_QRC})
  # The host's rcc compresses with zstd, which this Qt cannot read back.
  set_target_properties(${cilj} PROPERTIES AUTORCC ON AUTORCC_OPTIONS --no-zstd)
  qt_import_plugins(${cilj}
    INCLUDE_BY_TYPE platforms Qt6::QWindowsIntegrationPlugin Qt6::QOffscreenIntegrationPlugin
    INCLUDE_BY_TYPE styles Qt6::QWindowsVistaStylePlugin
    EXCLUDE_BY_TYPE imageformats generic)
  target_link_options(${cilj} PRIVATE -static -s)
endfunction()
