# How CTest runs a GoogleTest program: whole, in one process, rather than once
# per case. Starting a test program costs more than most of its cases, so a
# full run takes a third of the time on a small machine; GoogleTest's output
# names the cases that failed.
#
# vlm_add_test_program(<target> [ALL_SLOW] [SLOW <patterns>]): the test
# "<name>" runs every case but those matching SLOW (GoogleTest's "A.*:*B*"
# form), and "<name>.slow" runs those, with the label "slow"; ALL_SLOW makes
# the whole program one test labelled "slow". `ctest -LE slow` is the quick
# local run without servers, programs and windows; CI runs everything.
# SHARDS n (with ALL_SLOW) splits the program's cases into n tests
# "<name>.<i>", GoogleTest's shards, which CTest runs side by side.
# Generous: a whole program runs in one process, and the landing machine is
# often busy with other builds (the largest took 850 s there, 190 s when quiet).
set(VLM_TEST_TIMEOUT 1800)

# vlm_test_properties(<test> [ENV <name=value>...] [<property> <value>]...):
# windows on the offscreen platform, the usual time limit, and settings (the
# toolkit's file chooser history, the key that protects stored passwords) in a
# folder of the test's own in the build tree, never in the settings of the
# user who runs the tests. ENV entries come last and win.
function(vlm_test_properties test)
  cmake_parse_arguments(A "" "" "ENV" ${ARGN})
  set(env "QT_QPA_PLATFORM=offscreen" "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-settings/${test}" ${A_ENV})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${VLM_TEST_TIMEOUT} ${A_UNPARSED_ARGUMENTS})
endfunction()

function(vlm_add_test_program target)
  cmake_parse_arguments(A "ALL_SLOW" "SLOW;SHARDS" "" ${ARGN})
  string(REGEX REPLACE "^vlm_" "" name ${target})
  set(common WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  if(A_ALL_SLOW AND A_SHARDS)
    math(EXPR last "${A_SHARDS} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${name}.${shard} COMMAND ${target} ${common})
      vlm_test_properties(${name}.${shard} LABELS slow ENV GTEST_TOTAL_SHARDS=${A_SHARDS} GTEST_SHARD_INDEX=${shard})
    endforeach()
  elseif(A_ALL_SLOW)
    add_test(NAME ${name} COMMAND ${target} ${common})
    vlm_test_properties(${name} LABELS slow)
  else()
    add_test(NAME ${name} COMMAND ${target} --gtest_filter=-${A_SLOW} ${common})
    add_test(NAME ${name}.slow COMMAND ${target} --gtest_filter=${A_SLOW} ${common})
    vlm_test_properties(${name})
    vlm_test_properties(${name}.slow LABELS slow)
  endif()
endfunction()
