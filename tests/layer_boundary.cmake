# Fails when a source of a lower folder includes a header of a folder above it: the
# program's folders are layers, each building only on the ones below it.
#
#   cmake -DSOURCE_DIR=<source tree> -P tests/layer_boundary.cmake
#
# The linker does not guard this on its own: a header of declarations or constants from
# above builds and links as long as nothing defined there is called.
cmake_minimum_required(VERSION 3.25)
if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "SOURCE_DIR is not a folder: '${SOURCE_DIR}'")
endif()

# Each folder with the folders its sources may include; shell/ and app/ stand on them all.
set(layers runtime texts words display)
set(may_include_runtime runtime)
set(may_include_texts texts)
set(may_include_words words texts runtime)
set(may_include_display display runtime)
set(project_folders runtime texts words display shell app tests tools bench fuzz)

string(JOIN "|" folder_alternatives ${project_folders})
set(include_pattern "#[ \t]*include[ \t]*[<\"](${folder_alternatives})/")

set(checked 0)
set(offences)
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${source}" includes REGEX "${include_pattern}")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "${include_pattern}" matched "${line}")
      set(folder "${CMAKE_MATCH_1}")
      if(NOT folder IN_LIST may_include_${layer})
        file(RELATIVE_PATH relative "${SOURCE_DIR}" "${source}")
        string(APPEND offences "\n  ${relative}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

# Every layer holds sources: finding none means the folders moved and this checks nothing.
if(checked EQUAL 0)
  message(FATAL_ERROR "no sources found in ${layers}: the folders are wrong")
endif()
if(offences)
  message(FATAL_ERROR "includes against the layers' direction:${offences}")
endif()
message(STATUS "${checked} sources read; each layer includes only itself and the layers below")
