# Writes the manual page sfcalc(1): the program prints it from its own table of options
# (sfcalc --man), so that the page never drifts from --help.
# cmake -DSFCALC=path/to/sfcalc -DOUTPUT=path/to/sfcalc.1 -P man_page.cmake
execute_process(COMMAND ${SFCALC} --man OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "sfcalc --man failed: ${status}")
endif()
