# The program's icon, drawn from the desktop entry's SVG (app/desktop/nostrel.svg)
# when the build is configured, at the sizes the systems ask for:
#   NOSTREL_IKONA_PNG  PNG files (16 … 256 px), for the window's icon;
#   NOSTREL_IKONA_ICO  (Windows) one .ico of them, the largest kept as PNG,
#                      for the programs' resources and the installer.
# A change of the SVG reconfigures the build.
set(NOSTREL_IKONA_SVG ${PROJECT_SOURCE_DIR}/app/desktop/nostrel.svg)
set(NOSTREL_IKONA_MAPA ${CMAKE_BINARY_DIR}/resursi/ikona)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${NOSTREL_IKONA_SVG})
find_program(NOSTREL_RSVG rsvg-convert)
if(NOT NOSTREL_RSVG)
  message(FATAL_ERROR "Nema programa rsvg-convert (paket librsvg2-bin): potreban je za ikonu")
endif()
file(MAKE_DIRECTORY ${NOSTREL_IKONA_MAPA})
set(NOSTREL_IKONA_PNG)
foreach(_v 16 24 32 48 64 256)
  set(_png ${NOSTREL_IKONA_MAPA}/nostrel-${_v}.png)
  if(NOT EXISTS ${_png} OR ${NOSTREL_IKONA_SVG} IS_NEWER_THAN ${_png})
    execute_process(COMMAND ${NOSTREL_RSVG} -w ${_v} -h ${_v} -o ${_png} ${NOSTREL_IKONA_SVG}
                    RESULT_VARIABLE _ishod)
    if(NOT _ishod EQUAL 0)
      message(FATAL_ERROR "rsvg-convert nije nacrtao ikonu ${_v} px")
    endif()
  endif()
  list(APPEND NOSTREL_IKONA_PNG ${_png})
endforeach()

if(WIN32)
  find_program(NOSTREL_ICOTOOL icotool)
  if(NOT NOSTREL_ICOTOOL)
    message(FATAL_ERROR "Nema programa icotool (paket icoutils): potreban je za ikonu")
  endif()
  set(NOSTREL_IKONA_ICO ${NOSTREL_IKONA_MAPA}/nostrel.ico)
  if(NOT EXISTS ${NOSTREL_IKONA_ICO} OR ${NOSTREL_IKONA_SVG} IS_NEWER_THAN ${NOSTREL_IKONA_ICO})
    set(_sve ${NOSTREL_IKONA_PNG})
    list(FILTER _sve EXCLUDE REGEX "-256\\.png$")
    execute_process(COMMAND ${NOSTREL_ICOTOOL} -c -o ${NOSTREL_IKONA_ICO} ${_sve}
                            -r ${NOSTREL_IKONA_MAPA}/nostrel-256.png
                    RESULT_VARIABLE _ishod)
    if(NOT _ishod EQUAL 0)
      message(FATAL_ERROR "icotool nije složio nostrel.ico")
    endif()
  endif()
endif()
