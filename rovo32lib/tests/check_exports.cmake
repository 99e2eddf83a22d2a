# Fails unless LIBRARY's dynamic symbol table defines exactly the four
# functions.
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(names)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^[0-9a-fA-F]* *[A-Za-z] " "" name "${line}")
  list(APPEND names ${name})
endforeach()
list(SORT names)
set(expected CnvInit CnvNABCCtoKANA RovoLibInitialize RovoLibTerminate)
if(NOT names STREQUAL expected)
  message(FATAL_ERROR "librovo32 exports [${names}], expected [${expected}]")
endif()
message(STATUS "exports: ${names}")
