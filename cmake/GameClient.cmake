set(GC_TEST_DEBUG_OPT "-Og" CACHE STRING
    "Optimization of the test programs' own sources in Debug builds (empty: the build's own)")
option(GC_TEST_PCH "Precompile GoogleTest and the common standard headers once per test program" ON)
set(GC_LIB_UNITY_BATCH 0 CACHE STRING
    "Hand-written library sources compiled together per unit (0: each alone); scripts/test sets 4")
set(GC_TEST_UNITY_BATCH 4 CACHE STRING
    "Test sources compiled together per unit (0: each alone); their shared inline code dominates the build")
option(GC_SHARED_LIBS "Build the libraries as shared objects (the test build: each library once on disk instead of in every test program)" OFF)
include(CheckLinkerFlag)
check_linker_flag(CXX "-no-pie" GC_HAVE_NO_PIE)
if(GC_SHARED_LIBS)
  set(GC_LIB_KIND SHARED)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  set(GC_HAVE_NO_PIE OFF)
else()
  set(GC_LIB_KIND STATIC)
endif()

# gc_unity_groups(<target> <prefix> <size> <sources>...): compiles the sources of the target <size> at a
# time, in their order, as unity groups named <prefix><n>; sources without a group stay alone.
function(gc_unity_groups target prefix size)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  set(index 0)
  foreach(src IN LISTS ARGN)
    math(EXPR group "${index} / ${size}")
    set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${prefix}${group}")
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()

# GCC takes every source of a batch but the first for a header and warns falsely about its coroutine
# frames and anonymous-namespace types; a build with each source alone keeps the check.
function(gc_no_batch_linkage_warning target)
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# gc_library(<name> [DEPS <targets>...] [TEST_DEPS <targets>...] [EXCLUDE <subfolders>...])
#
# One static library per top folder: every .cpp below the folder that is not a
# test (*_test.cpp), a fuzz target (*_fuzz.cpp) or a program's entry (*_main.cpp). Tests beside the code are
# gathered into one test program, <name>_tests. Sources below an EXCLUDE subfolder stay out of the
# library (the folder builds them into a library of its own); their tests still join <name>_tests.
function(gc_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS;SOURCES;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(lib_sources)
  set(test_sources)
  foreach(src IN LISTS all_sources)
    if(src MATCHES "_test\\.cpp$")
      list(APPEND test_sources ${src})
    elseif(src MATCHES "_(fuzz|main)\\.cpp$")
      # built by gc_fuzz_target or gc_program
    else()
      set(excluded FALSE)
      foreach(ex IN LISTS ARG_EXCLUDE)
        string(FIND "${src}" "${CMAKE_CURRENT_SOURCE_DIR}/${ex}/" at)
        if(at EQUAL 0)
          set(excluded TRUE)
        endif()
      endforeach()
      if(NOT excluded)
        list(APPEND lib_sources ${src})
      endif()
    endif()
  endforeach()
  list(APPEND lib_sources ${ARG_SOURCES})
  if(NOT lib_sources)
    # A folder with headers only still gets a library target.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "// no sources yet\n")
    endif()
    list(APPEND lib_sources ${stub})
  endif()
  add_library(${name} ${GC_LIB_KIND} ${lib_sources})
  target_link_libraries(${name} PUBLIC gc_options ${ARG_DEPS})
  # Neighbouring sources (sorted by path, so mostly of one folder) share their headers' inline code;
  # a few at a time compile in about four fifths of the time. A source can stay alone with
  # SKIP_UNITY_BUILD_INCLUSION; generated sources are grouped by gc_generate().
  if(GC_LIB_UNITY_BATCH GREATER 0)
    gc_unity_groups(${name} src ${GC_LIB_UNITY_BATCH} ${lib_sources})
    gc_no_batch_linkage_warning(${name})
  endif()
  set_property(GLOBAL APPEND PROPERTY GC_LIBRARIES ${name})

  if(GC_BUILD_TESTS AND test_sources)
    add_executable(${name}_tests ${test_sources})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS}
                          GTest::gtest GTest::gmock GTest::gtest_main)
    # The tests' own sources (assertion-heavy templates) are most of a debug build's compile time;
    # they build at GC_TEST_DEBUG_OPT, the libraries they test keep the build's level.
    if(GC_TEST_DEBUG_OPT)
      target_compile_options(${name}_tests PRIVATE $<$<CONFIG:Debug>:${GC_TEST_DEBUG_OPT}>)
    endif()
    # CTest starts every test in a process of its own, a few thousand in all: a program that is not
    # position independent has no relocations to apply at start and starts in two thirds of the time.
    if(GC_HAVE_NO_PIE)
      target_link_options(${name}_tests PRIVATE -no-pie)
    endif()
    # Every test source parses the same GoogleTest headers: once per program instead.
    if(GC_TEST_PCH)
      target_precompile_headers(${name}_tests PRIVATE <gtest/gtest.h> <functional> <map> <memory> <string> <vector>)
    endif()
    # Test sources share most of their inline code (GoogleTest, the library's headers), so a few at a
    # time halve their compile time.
    if(GC_TEST_UNITY_BATCH GREATER 0)
      set_target_properties(${name}_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                            UNITY_BUILD_BATCH_SIZE ${GC_TEST_UNITY_BATCH})
      gc_no_batch_linkage_warning(${name}_tests)
    endif()
    # Listing a sanitizer build's tests on a loaded machine can take far longer than CMake's 5 s.
    gtest_discover_tests(${name}_tests
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 120
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES ENVIRONMENT "GC_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  endif()
endfunction()

# gc_fuzz_target(<name> <source> <deps>...): a libFuzzer program, only with clang.
function(gc_fuzz_target name source)
  if(GC_BUILD_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  endif()
endfunction()

# gc_program(<name> <source> [DEPS <targets>...]): a program of ours (tools, stand-in servers).
function(gc_program name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE gc_options ${ARG_DEPS})
  # As the test programs: a sanitizer build's tools start without relocating themselves (and are far
  # smaller); release programs keep position independence.
  if(GC_SANITIZE AND GC_HAVE_NO_PIE)
    target_link_options(${name} PRIVATE -no-pie)
  endif()
endfunction()

# A test program whose tests run on the shared loopback client (testing/client): the client's wiring,
# and the built-in resources and package it reads when its tests run (a dependency of the link only).
function(gc_client_loopback_tests target)
  target_link_libraries(${target} PRIVATE testing_client)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_BINARY_DIR}/data/resources/stamp.txt
                                                            ${CMAKE_BINARY_DIR}/data/update/base.apk)
endfunction()

# Settings of the build (service keys and addresses): CMake cache variables GC_<NAME>, empty by
# default, written as C++ string literals into OUTPUT (below the build tree's buildsettings/, never
# committed) from the template INPUT, which names them @GC_<NAME>@.
function(gc_build_settings target input output)
  foreach(name IN LISTS ARGN)
    set(GC_${name} "" CACHE STRING "Setting ${name} of the build (empty: none)")
    set(value "${GC_${name}}")
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(REPLACE "\n" "" value "${value}")
    set(GC_${name} "${value}")
  endforeach()
  configure_file(${input} ${CMAKE_BINARY_DIR}/buildsettings/${output} @ONLY)
  target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/buildsettings)
endfunction()
