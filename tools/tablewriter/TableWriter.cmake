# gc_write_tables(<target> SCHEMAS <schema>... {DATA_DIR <dir> | SOURCES <json>...} OUT_DIR <dir> [VERSION <n>]
#                 [SHARED <json>...])
#
# Turns every <DATA_DIR>/<Table>.json (or each of SOURCES, which the build may write) into the binary
# table <OUT_DIR>/<Table>.bytes with the table
# writer (tablewriter.py beside this file), whenever a source, a schema, the writer or the record
# generator changes. <target> is built with ALL. SHARED sources (from anywhere) are tables another
# reader with a record of its own reads too: each row keeps the fields of this side's record.
set(GC_TABLEWRITER ${CMAKE_CURRENT_LIST_DIR}/tablewriter.py)

function(gc_write_tables target)
  cmake_parse_arguments(ARG "" "DATA_DIR;OUT_DIR;VERSION" "SCHEMAS;SOURCES;SHARED" ${ARGN})
  if(NOT ARG_VERSION)
    set(ARG_VERSION 1)
  endif()
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
    set(what ${ARG_OUT_DIR})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_DATA_DIR}/*.json)
    set(what ${ARG_DATA_DIR})
  endif()
  if(ARG_SHARED)
    list(REMOVE_ITEM sources ${ARG_SHARED})
  endif()
  list(SORT sources)
  set(outputs)
  foreach(src IN LISTS sources ARG_SHARED)
    get_filename_component(table ${src} NAME_WE)
    list(APPEND outputs ${ARG_OUT_DIR}/${table}.bytes)
  endforeach()
  file(GLOB generator_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scripts/gen/*.py)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.txt)
  add_custom_command(
    OUTPUT ${stamp} ${outputs}
    COMMAND ${Python3_EXECUTABLE} ${GC_TABLEWRITER}
            --root ${CMAKE_SOURCE_DIR} --out ${ARG_OUT_DIR} --version ${ARG_VERSION} --stamp ${stamp}
            --schema ${ARG_SCHEMAS} --data ${sources} --shared ${ARG_SHARED}
    DEPENDS ${sources} ${ARG_SHARED} ${ARG_SCHEMAS} ${GC_TABLEWRITER} ${generator_sources}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Writing the tables of ${what}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${stamp})
endfunction()
