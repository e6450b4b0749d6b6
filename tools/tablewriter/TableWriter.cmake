# gc_write_tables(<target> SCHEMAS <schema>... {DATA_DIR <dir> | SOURCES <json>...} OUT_DIR <dir> [VERSION <n>]
#                 [SHARED <json>...])
# gc_copy_data(<target> FROM <dir> TO <dir>)
#
# Turns every <DATA_DIR>/<Table>.json (or each of SOURCES, which the build may write) into the binary
# table <OUT_DIR>/<Table>.bytes with the table
# writer (tablewriter.py beside this file), whenever a source, a schema, the writer or the record
# generator changes. <target> is built with ALL. SHARED sources (from anywhere) are tables another
# reader with a record of its own reads too: each row keeps the fields of this side's record.
set(GC_TABLEWRITER ${CMAKE_CURRENT_LIST_DIR}/tablewriter.py)

# The table a source makes: its file name, or the "table" member of a source kept under another name
# ({"table": <Table>, "rows": [...]}). A declared output the writer never makes would have the build
# write every table again each time, so such a source is read here, and the project is configured
# again when it changes.
function(gc_table_name out src)
  get_filename_component(table ${src} NAME_WE)
  if(EXISTS ${src})
    file(READ ${src} head LIMIT 64)
    if(head MATCHES "^[ \t\r\n]*{")
      file(READ ${src} content)
      string(JSON named ERROR_VARIABLE error GET "${content}" table)
      if(NOT error)
        set(table ${named})
      endif()
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
    endif()
  endif()
  set(${out} ${table} PARENT_SCOPE)
endfunction()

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
    gc_table_name(table ${src})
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

# Copies the folder <FROM> to <TO>, which then holds exactly its files: again only when one of them
# changes, is added or goes.
function(gc_copy_data target)
  cmake_parse_arguments(ARG "" "FROM;TO" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FROM}/*)
  # The stamp is named after the list of files, so a file that goes makes a new copy as well.
  string(SHA1 listed "${sources}")
  string(SUBSTRING ${listed} 0 12 listed)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}-${listed}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ARG_TO}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${ARG_FROM} ${ARG_TO}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources}
    COMMENT "Copying ${ARG_FROM}"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${stamp})
endfunction()
