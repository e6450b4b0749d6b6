# Runs the same battle in two processes and replays the first one's record in a third.
file(MAKE_DIRECTORY ${OUT})
# A replay runs to its record's frame count: --frames is for the live runs only.
set(args --tables ${TABLES} --seed 424242 --heroes 1011,1012)
foreach(run a b)
  execute_process(COMMAND ${RUNNER} ${args} --frames 400 --record ${OUT}/${run}.rec --check ${OUT}/${run}.chk
                  OUTPUT_VARIABLE out_${run} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "live run ${run} failed (${rc}): ${out_${run}}")
  endif()
  string(REGEX MATCH "check [0-9a-f]+" hash_${run} "${out_${run}}")
  string(REGEX MATCH "visual [0-9a-f]+" visual_${run} "${out_${run}}")
endforeach()
if(NOT hash_a OR NOT hash_a STREQUAL hash_b OR NOT visual_a OR NOT visual_a STREQUAL visual_b)
  message(FATAL_ERROR "hashes differ: '${hash_a}' '${hash_b}', '${visual_a}' '${visual_b}'")
endif()
execute_process(COMMAND ${RUNNER} ${args} --replay ${OUT}/a.rec --check ${OUT}/b.chk
                OUTPUT_VARIABLE out_replay RESULT_VARIABLE rc)
string(REGEX MATCH "check [0-9a-f]+" hash_replay "${out_replay}")
string(REGEX MATCH "visual [0-9a-f]+" visual_replay "${out_replay}")
if(NOT rc EQUAL 0 OR NOT out_replay MATCHES "\nmatch" OR NOT hash_replay STREQUAL hash_a OR NOT visual_replay STREQUAL visual_a)
  message(FATAL_ERROR "replay does not match (${rc}): ${out_replay}")
endif()
# The record keeps the options it was made with: a replay with another seed is refused, and one
# naming none takes them.
execute_process(COMMAND ${RUNNER} --tables ${TABLES} --seed 7 --replay ${OUT}/a.rec
                OUTPUT_VARIABLE out_other ERROR_VARIABLE err_other RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT err_other MATCHES "made with --seed 424242, not 7")
  message(FATAL_ERROR "a replay with another seed was not refused (${rc}): ${out_other} ${err_other}")
endif()
execute_process(COMMAND ${RUNNER} --tables ${TABLES} --replay ${OUT}/a.rec --check ${OUT}/b.chk
                OUTPUT_VARIABLE out_bare RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out_bare MATCHES "\nmatch")
  message(FATAL_ERROR "a replay without options does not match (${rc}): ${out_bare}")
endif()
# Folders and devices are not records.
foreach(bad ${OUT} /dev/zero)
  execute_process(COMMAND ${RUNNER} ${args} --replay ${bad} ERROR_VARIABLE err_bad RESULT_VARIABLE rc)
  if(NOT rc EQUAL 1 OR NOT err_bad MATCHES "cannot read")
    message(FATAL_ERROR "--replay ${bad} gave ${rc}: ${err_bad}")
  endif()
  execute_process(COMMAND ${RUNNER} ${args} --replay ${OUT}/a.rec --check ${bad} ERROR_VARIABLE err_bad RESULT_VARIABLE rc)
  if(NOT rc EQUAL 1 OR NOT err_bad MATCHES "cannot read")
    message(FATAL_ERROR "--check ${bad} gave ${rc}: ${err_bad}")
  endif()
endforeach()
