# Runs one fuzz target for a few seconds on its seeds, from an empty scratch corpus each time, so
# that a test run takes the same time however often it has run before.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${FUZZER} -max_total_time=3 -timeout=10 -rss_limit_mb=2048 -artifact_prefix=${SCRATCH}/
                        ${SCRATCH} ${SEEDS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input that broke it is in ${SCRATCH}")
endif()
