# The Windows resources of each program, compiled by windres into the
# executable: the icon (cmake/Ikona.cmake, the installer's too), the version
# information Explorer shows under Properties → Details, and the application
# manifest (cmake/windows/nostrel.manifest: per-monitor DPI awareness, common
# controls 6, UTF-8 as the code page).
enable_language(RC)
include(${CMAKE_CURRENT_LIST_DIR}/Ikona.cmake)
set(NOSTREL_PROIZVOD "Nostrel EC3")
set(NOSTREL_IZDAVAC "Nostrel EC3")
set(NOSTREL_AUTORSKO_PRAVO "© Nostrel EC3")
set(NOSTREL_RC_MANIFEST ${CMAKE_CURRENT_LIST_DIR}/windows/nostrel.manifest)

# `opis` is the file description (FileDescription) of program `cilj`.
function(nostrel_windows_resursi cilj opis)
  set(NOSTREL_RC_IME ${cilj})
  set(NOSTREL_RC_OPIS "${opis}")
  set(_v)
  foreach(_dio MAJOR MINOR PATCH TWEAK)
    if("${PROJECT_VERSION_${_dio}}" STREQUAL "")
      list(APPEND _v 0)
    else()
      list(APPEND _v ${PROJECT_VERSION_${_dio}})
    endif()
  endforeach()
  list(JOIN _v "," NOSTREL_RC_VERZIJA)
  set(_rc ${CMAKE_BINARY_DIR}/resursi/${cilj}.rc)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/windows/program.rc.in ${_rc} @ONLY)
  target_sources(${cilj} PRIVATE ${_rc})
  set_property(SOURCE ${_rc} APPEND PROPERTY OBJECT_DEPENDS
               ${NOSTREL_IKONA_ICO} ${NOSTREL_RC_MANIFEST})
endfunction()
