# A build of unchanged table sources and data folders does nothing the second time: a table kept under
# another file name, and a copied folder, once made every build write and copy them again.
#   cmake -DROOT=<repo> -DOUT=<dir> -DMAKE=<ninja> -DPYTHON=<python3> -P BuildsOnce.cmake
file(REMOVE_RECURSE ${OUT})
set(src ${OUT}/src)
file(MAKE_DIRECTORY ${src}/data ${src}/docs)
# The writer reads its schemas with the record generator of the repository.
file(CREATE_LINK ${ROOT}/scripts ${src}/scripts SYMBOLIC)
file(WRITE ${src}/Test.schema "namespace BuildsOnceTest\n\nconfig Row {\n    Id  u32\n}\n\nconfig Named {\n    Id  u32\n}\n")
file(WRITE ${src}/data/Row.json "[{\"Id\": 1}]\n")
file(WRITE ${src}/data/Other.json "{\"rows\": [{\"Id\": 2}], \"table\": \"Named\"}\n")
file(WRITE ${src}/docs/a.txt "a\n")
file(WRITE ${src}/CMakeLists.txt "cmake_minimum_required(VERSION 3.20)
project(BuildsOnce NONE)
include(${ROOT}/tools/tablewriter/TableWriter.cmake)
gc_write_tables(tables SCHEMAS \${CMAKE_SOURCE_DIR}/Test.schema DATA_DIR \${CMAKE_SOURCE_DIR}/data
                OUT_DIR \${CMAKE_BINARY_DIR}/tables)
gc_copy_data(docs FROM \${CMAKE_SOURCE_DIR}/docs TO \${CMAKE_BINARY_DIR}/docs)
add_custom_target(everything ALL)
add_dependencies(everything docs)
")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${OUT}/build -G Ninja -DCMAKE_MAKE_PROGRAM=${MAKE}
                        -DPython3_EXECUTABLE=${PYTHON}
                OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the project did not configure: ${out}")
endif()

# Builds; `expect` and `refuse` are patterns the build's output must show and must not show.
function(build what expect refuse)
  execute_process(COMMAND ${MAKE} -C ${OUT}/build OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "${expect}" OR (refuse AND out MATCHES "${refuse}"))
    message(FATAL_ERROR "${what} (${rc}): ${out}")
  endif()
endfunction()

build("the first build did not write and copy" "Writing the tables.*Copying|Copying.*Writing the tables" "")
foreach(table Row Named)
  if(NOT EXISTS ${OUT}/build/tables/${table}.bytes)
    message(FATAL_ERROR "no table ${table}")
  endif()
endforeach()
build("a second build did something" "no work to do" "Writing|Copying")
# A change is written and copied again, and then rests.
file(WRITE ${src}/data/Other.json "{\"table\": \"Named\", \"rows\": [{\"Id\": 3}]}\n")
build("a changed table was not written" "Writing the tables" "Copying")
file(WRITE ${src}/docs/b.txt "b\n")
build("an added file was not copied" "Copying" "Writing")
if(NOT EXISTS ${OUT}/build/docs/b.txt)
  message(FATAL_ERROR "the added file is not in the copy")
endif()
file(REMOVE ${src}/docs/a.txt)
build("a removed file was not copied" "Copying" "Writing")
if(EXISTS ${OUT}/build/docs/a.txt)
  message(FATAL_ERROR "the removed file is still in the copy")
endif()
build("a build after the changes did something" "no work to do" "Writing|Copying")
file(REMOVE_RECURSE ${OUT})
