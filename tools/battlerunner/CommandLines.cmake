# The runner's command lines: each case's exit code and the message it prints.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/dir)
# The copied tables below find the lookup tables where the build's data folder keeps them.
file(COPY ${TABLES}/../Config DESTINATION ${OUT})
set(t --tables@${TABLES})
# A record to replay, and the same with a byte appended.
execute_process(COMMAND ${RUNNER} --tables ${TABLES} --frames 200 --record ${OUT}/good.rec --check ${OUT}/good.chk RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the live run failed (${rc})")
endif()
file(COPY ${OUT}/good.rec.options DESTINATION ${OUT}/appended)
file(RENAME ${OUT}/appended/good.rec.options ${OUT}/appended/long.rec.options)
execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${OUT}/good.rec OUTPUT_FILE ${OUT}/appended/long.rec)
file(APPEND ${OUT}/appended/long.rec "x")
# A record whose options name a frame rate no battle runs at.
file(COPY ${OUT}/good.rec DESTINATION ${OUT}/fps0)
file(READ ${OUT}/good.rec.options kept)
string(REGEX REPLACE "fps [0-9]+" "fps 0" kept "${kept}")
file(WRITE ${OUT}/fps0/good.rec.options "${kept}")
# Tables without the monsters.
file(COPY ${TABLES}/ DESTINATION ${OUT}/nomonsters)
file(REMOVE ${OUT}/nomonsters/MonsterCfg.bytes)
# Tables with one more file: another digest, the same battle.
file(COPY ${TABLES}/ DESTINATION ${OUT}/other)
file(WRITE ${OUT}/other/Unused.bytes "x")
# A record of a seed of 2^31 as the earlier runner kept its options: the seed signed.
file(MAKE_DIRECTORY ${OUT}/signed)
execute_process(COMMAND ${RUNNER} --tables ${TABLES} --seed 2147483648 --frames 200 --record ${OUT}/signed/old.rec
                        --check ${OUT}/signed/old.chk RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the live run of seed 2147483648 failed (${rc})")
endif()
file(READ ${OUT}/signed/old.rec.options kept)
string(REPLACE "seed 2147483648\n" "seed -2147483648\n" kept "${kept}")
file(WRITE ${OUT}/signed/old.rec.options "${kept}")

# name | exit code | regex the output (stderr, then stdout) must match | arguments separated by @
set(cases
  "short help|0|^usage: battlerunner|-h"
  "help|0|usage: battlerunner.*default 10102.*1 a level.*5 an elite level.*2, the world.*0 to 4294967295 \\(default 1\\).*1 to 10 distinct heroes \\(default 1011,1012\\).*1 to 1073741824 \\(default 1000\\).*0 to 1073741824 \\(default 50\\).*\\(default 600\\).*finished 0.1 +1 when the level ended.*win 0.1.*Exit codes: 0 done, 1 run or file error, 2 usage.*3 mismatch|--help"
  "bad level|2|--level: \"abc\" is not a number from 0 to 4294967295|${t}@--level@abc@--record@${OUT}/x.rec"
  "negative seed|2|--seed: \"-1\" is not a number from 0|${t}@--seed@-1@--record@${OUT}/x.rec"
  "leading comma|2|--heroes: \",1001\" is not a list of ids|${t}@--heroes@,1001@--record@${OUT}/x.rec"
  "trailing comma|2|--heroes: \"1001,\" is not a list of ids|${t}@--heroes@1001,@--record@${OUT}/x.rec"
  "repeated hero|2|--heroes: 1011 is named twice|${t}@--heroes@1011,1012,1011@--record@${OUT}/x.rec"
  "too many heroes|2|--heroes: more than 10 heroes|${t}@--heroes@1,2,3,4,5,6,7,8,9,10,11@--record@${OUT}/x.rec"
  "no hit points|2|--hero-hp: \"0\" is not a number from 1 to 1073741824|${t}@--hero-hp@0@--record@${OUT}/x.rec"
  "attack too high|2|--hero-atk: \"1073741825\" is not a number from 0 to 1073741824|${t}@--hero-atk@1073741825@--record@${OUT}/x.rec"
  "repeated option|2|--seed is given twice|${t}@--seed@1@--seed@2@--record@${OUT}/x.rec"
  "unknown option|2|unknown option --colour|${t}@--colour@red@--record@${OUT}/x.rec"
  "no value|2|--seed needs a value|${t}@--record@${OUT}/x.rec@--seed"
  "frames with replay|2|--frames does not apply to --replay|${t}@--frames@100@--replay@${OUT}/good.rec"
  "unknown level|1|unknown level 424242|${t}@--level@424242@--record@${OUT}/x.rec"
  "unknown map|1|unknown map 4242|${t}@--map@4242@--record@${OUT}/x.rec"
  "unknown logic type|1|unknown logic type 7|${t}@--logic-type@7@--record@${OUT}/x.rec"
  "world boss|1|logic type 2 \\(the world boss\\) is not supported: the runner cannot set the boss's hit-point ratio|${t}@--logic-type@2@--record@${OUT}/x.rec"
  "no tables folder|1|no tables folder /nonexistent|--tables@/nonexistent@--record@${OUT}/x.rec"
  "missing table|1|missing table ${OUT}/nomonsters/MonsterCfg.bytes|--tables@${OUT}/nomonsters@--record@${OUT}/x.rec"
  "record to a device|1|cannot write /dev/null: it is not a regular file|${t}@--record@/dev/null"
  "record to an endless device|1|cannot write /dev/zero: it is not a regular file|${t}@--record@/dev/zero"
  "record to a folder|1|cannot write ${OUT}/dir: it is not a regular file|${t}@--record@${OUT}/dir"
  "record without its folder|1|cannot write ${OUT}/none/x.rec: there is no folder ${OUT}/none|${t}@--record@${OUT}/none/x.rec"
  "check to a folder|1|cannot write ${OUT}/dir: it is not a regular file|${t}@--record@${OUT}/written.rec@--check@${OUT}/dir"
  "recorded frame rate|1|frame rate 0 is not from 1 to 240|${t}@--replay@${OUT}/fps0/good.rec"
  "appended bytes|1|the input record has 1 bytes after its end|${t}@--replay@${OUT}/appended/long.rec"
  "other tables|3|the record was made on tables of digest [0-9a-f]+, and these tables are of digest [0-9a-f]+: a replay would play another battle|--tables@${OUT}/other@--replay@${OUT}/good.rec@--check@${OUT}/good.chk"
  "earlier runner's seed|0|^frames 200 .*\nmatch\n|${t}@--replay@${OUT}/signed/old.rec@--check@${OUT}/signed/old.chk"
  "the README's level|0|^frames 3949 finished 1 win 1 |${t}@--level@10102@--seed@7@--heroes@1011,1012@--frames@9000@--record@${OUT}/readme.rec"
  "the README's first level|0|^frames 1201 finished 1 win 1 |${t}@--level@10101@--heroes@1001@--frames@2000@--record@${OUT}/first.rec"
  "stopped after the win|0|^frames 1200 finished 0 win 0 |${t}@--level@10101@--heroes@1001@--frames@1200@--record@${OUT}/cut.rec"
  "record full|1|the input record is full at frame 44910|${t}@--level@10103@--hero-hp@1073741824@--hero-atk@0@--frames@4294967295@--record@${OUT}/full.rec"
  "large seed|0|frames 200|${t}@--seed@4294967295@--frames@200@--record@${OUT}/big.rec"
)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 code)
  list(GET fields 2 pattern)
  list(GET fields 3 args)
  string(REPLACE "@" ";" args "${args}")
  execute_process(COMMAND ${RUNNER} ${args} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc STREQUAL code OR NOT "${err}${out}" MATCHES "${pattern}")
    message(SEND_ERROR "${name}: exit ${rc} (want ${code}), output: ${out}${err}")
  endif()
endforeach()
# Nothing was written for a refused output, and large seeds are kept unsigned.
if(EXISTS ${OUT}/written.rec OR EXISTS ${OUT}/dir.options OR EXISTS /dev/null.options)
  message(SEND_ERROR "a refused run wrote its outputs")
endif()
file(READ ${OUT}/big.rec.options kept)
if(NOT kept MATCHES "seed 4294967295\n")
  message(SEND_ERROR "the large seed is kept as: ${kept}")
endif()
# The usage goes to standard output, nothing to the errors.
execute_process(COMMAND ${RUNNER} --help OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^usage: " OR NOT err STREQUAL "")
  message(SEND_ERROR "--help gave ${rc}, errors: ${err}")
endif()
