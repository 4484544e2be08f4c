# Fails when a source outside runtime/sdl/ includes an SDL header (tests/sdl/, which tests
# that folder, may too): everything else reaches the window, keys and sound only through
# the runtime's operations.
#
#   cmake -DSOURCE_DIR=<source tree> -P tests/sdl_boundary.cmake
#
# Hidden folders and build trees (a folder with a CMakeCache.txt) hold no sources.
if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "SOURCE_DIR is not a folder: '${SOURCE_DIR}'")
endif()

set(include_pattern "#[ \t]*include[ \t]*[<\"](SDL2/)?SDL[A-Za-z0-9_]*\\.h[>\"]")
set(source_patterns *.c *.cc *.cpp *.h *.hpp)

set(sources)
file(GLOB entries LIST_DIRECTORIES true "${SOURCE_DIR}/*")
foreach(entry IN LISTS entries)
  get_filename_component(name "${entry}" NAME)
  if(name MATCHES "^\\." OR EXISTS "${entry}/CMakeCache.txt")
    continue()
  endif()
  if(IS_DIRECTORY "${entry}")
    list(TRANSFORM source_patterns PREPEND "${entry}/" OUTPUT_VARIABLE globs)
    file(GLOB_RECURSE found ${globs})
    list(APPEND sources ${found})
  elseif(name MATCHES "\\.(c|cc|cpp|h|hpp)$")
    list(APPEND sources "${entry}")
  endif()
endforeach()

set(allowed_includes 0)
set(offences)
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "${include_pattern}")
  if(NOT includes)
    continue()
  endif()
  file(RELATIVE_PATH relative "${SOURCE_DIR}" "${source}")
  if(relative MATCHES "^(runtime|tests)/sdl/")
    math(EXPR allowed_includes "${allowed_includes} + 1")
  else()
    foreach(line IN LISTS includes)
      string(APPEND offences "\n  ${relative}: ${line}")
    endforeach()
  endif()
endforeach()

# The backend itself includes SDL: a pattern that finds nothing there finds nothing anywhere.
if(allowed_includes EQUAL 0)
  message(FATAL_ERROR "no SDL include found even in runtime/sdl/: the pattern is wrong")
endif()
if(offences)
  message(FATAL_ERROR "SDL headers included outside runtime/sdl/:${offences}")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources read; SDL is included only in runtime/sdl/ and its tests")
