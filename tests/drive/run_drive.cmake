# Runs a drive script against the demo title and checks that every answer is ok and that the expected
# fragments appear in the answers, in order.
execute_process(COMMAND ${ZERBIN} --data ${TITLE} --media fake --drive ${SCRIPT}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zerbin --drive ${SCRIPT} exited with ${rc}\n${out}\n${err}")
endif()
file(STRINGS ${EXPECT} expected)
set(rest "${out}")
foreach(fragment IN LISTS expected)
  string(FIND "${rest}" "${fragment}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected ${fragment} in the answers (after the earlier fragments)\n${out}")
  endif()
  string(LENGTH "${fragment}" len)
  math(EXPR from "${at} + ${len}")
  string(SUBSTRING "${rest}" ${from} -1 rest)
endforeach()
