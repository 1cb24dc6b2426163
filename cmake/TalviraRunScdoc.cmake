# Script mode: turns the scdoc source SOURCE into the roff page OUTPUT with the
# program SCDOC, dated by SOURCE_DATE_EPOCH (seconds since 1970). scdoc reads
# and writes only its standard streams, which a build rule cannot redirect.
#
#   cmake -D SCDOC=... -D SOURCE=... -D OUTPUT=... -D SOURCE_DATE_EPOCH=... -P TalviraRunScdoc.cmake
foreach(variable IN ITEMS SCDOC SOURCE OUTPUT SOURCE_DATE_EPOCH)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "TalviraRunScdoc.cmake needs -D ${variable}=...")
  endif()
endforeach()

set(ENV{SOURCE_DATE_EPOCH} "${SOURCE_DATE_EPOCH}")
execute_process(COMMAND "${SCDOC}"
  INPUT_FILE "${SOURCE}"
  OUTPUT_FILE "${OUTPUT}.part"
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}.part")
  message(FATAL_ERROR "scdoc could not read ${SOURCE}:\n${errors}")
endif()
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
