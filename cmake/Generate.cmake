# gc_generate(<library> [SCHEMA_DIR <dir>] [IMPORTS <library>...] [WRITER] [LAYOUT] [REGISTER_EVENTS])
#
# Generates the C++ of a library's schema files (docs/schema.md) and adds it to the library made by
# gc_library(). The generator runs once for the whole library whenever one of its schema files, an
# imported schema file or the generator itself changes; it rewrites only the files whose text changed,
# so an edit recompiles only what depends on it. Output goes to <build>/generated, which becomes a
# public include directory of the library:
#   protocol/schema/Result.schema  ->  #include "protocol/schema/Result.h"
#
#   IMPORTS  libraries whose schemas this library's schemas may name (they come earlier in the build)
#   WRITER   also generate config table writers (<File>.writer.h/.cpp); their sources are listed in the
#            global property GC_WRITER_SOURCES_<library> for tools and tests
#   LAYOUT   also generate the record layouts used by the record check tests and the fuzz target; the
#            source is listed in the global property GC_LAYOUT_SOURCES_<library> and added to
#            <library>_tests when that target exists
#   REGISTER_EVENTS  also generate RegisterEventInterface_Logic/UI::Register for the library's event
#            interfaces (the definitions of core/events/RegisterEventInterfaces.h), added to the library

set(GC_GENERATED_UNITY_BATCH 8 CACHE STRING
    "Generated sources compiled together per unit (0: each alone); the headers dominate their build time")
set(GC_GENERATOR ${CMAKE_SOURCE_DIR}/scripts/gen/gen.py)
set(GC_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(GLOB GC_GENERATOR_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scripts/gen/*.py)

function(gc_generate library)
  cmake_parse_arguments(ARG "WRITER;LAYOUT;REGISTER_EVENTS" "SCHEMA_DIR" "IMPORTS" ${ARGN})
  if(NOT ARG_SCHEMA_DIR)
    set(ARG_SCHEMA_DIR ${CMAKE_CURRENT_SOURCE_DIR}/schema)
  endif()
  get_filename_component(schema_dir ${ARG_SCHEMA_DIR} ABSOLUTE)
  file(GLOB_RECURSE schemas CONFIGURE_DEPENDS ${schema_dir}/*.schema)
  list(SORT schemas)
  set_property(GLOBAL PROPERTY GC_SCHEMAS_${library} ${schemas})

  set(imports)
  set(import_args)
  foreach(lib IN LISTS ARG_IMPORTS)
    get_property(lib_schemas GLOBAL PROPERTY GC_SCHEMAS_${lib})
    foreach(s IN LISTS lib_schemas)
      list(APPEND imports ${s})
      list(APPEND import_args --import ${s})
    endforeach()
  endforeach()

  set(headers)
  set(sources)
  set(writer_sources)
  foreach(s IN LISTS schemas)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${s})
    string(REGEX REPLACE "\\.schema$" "" stem ${rel})
    list(APPEND headers ${GC_GENERATED_DIR}/${stem}.h)
    list(APPEND sources ${GC_GENERATED_DIR}/${stem}.cpp)
    if(ARG_WRITER)
      list(APPEND headers ${GC_GENERATED_DIR}/${stem}.writer.h)
      list(APPEND writer_sources ${GC_GENERATED_DIR}/${stem}.writer.cpp)
    endif()
  endforeach()

  set(extra_args)
  set(layout_source)
  set(register_source)
  file(RELATIVE_PATH rel_dir ${CMAKE_SOURCE_DIR} ${schema_dir})
  if(ARG_WRITER)
    list(APPEND extra_args --writer)
  endif()
  if(ARG_LAYOUT)
    set(layout_source ${GC_GENERATED_DIR}/${rel_dir}/${library}_layout.cpp)
    list(APPEND extra_args --layout ${layout_source})
  endif()
  if(ARG_REGISTER_EVENTS)
    set(register_source ${GC_GENERATED_DIR}/${rel_dir}/${library}_events.cpp)
    list(APPEND extra_args --register-events ${register_source})
    list(APPEND sources ${register_source})
  endif()

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${library}_generated.txt)
  add_custom_command(
    OUTPUT ${stamp} ${headers} ${sources} ${writer_sources} ${layout_source}
    COMMAND ${Python3_EXECUTABLE} ${GC_GENERATOR}
            --root ${CMAKE_SOURCE_DIR} --out ${GC_GENERATED_DIR} --library ${library}
            --stamp ${stamp} ${extra_args} ${import_args} ${schemas}
    DEPENDS ${schemas} ${imports} ${GC_GENERATOR_SOURCES}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Generating the records of ${library}"
    VERBATIM)
  add_custom_target(${library}_generate DEPENDS ${stamp})

  target_sources(${library} PRIVATE ${sources} ${headers})
  if(GC_GENERATED_UNITY_BATCH GREATER 0)
    # Generated sources share their headers, so they are compiled a batch at a time, apart from the
    # library's hand-written sources (grouped or alone, as gc_library() decided).
    gc_unity_groups(${library} gen ${GC_GENERATED_UNITY_BATCH} ${sources})
  endif()
  target_include_directories(${library} PUBLIC ${GC_GENERATED_DIR})
  add_dependencies(${library} ${library}_generate)
  # A record of that size on the stack anywhere in the library or its users is a warning: large records
  # live on the heap.
  target_compile_options(${library} PUBLIC -Wframe-larger-than=65536)

  set_property(GLOBAL PROPERTY GC_WRITER_SOURCES_${library} ${writer_sources})
  set_property(GLOBAL PROPERTY GC_LAYOUT_SOURCES_${library} ${layout_source})
  if(ARG_LAYOUT AND TARGET ${library}_tests)
    target_sources(${library}_tests PRIVATE ${layout_source})
    # One of the largest units of the build alone.
    set_source_files_properties(${layout_source} TARGET_DIRECTORY ${library}_tests
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
