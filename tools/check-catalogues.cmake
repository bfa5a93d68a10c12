# Every language's catalogue is complete: each English text of the code and the scenes has a
# translation that is neither missing nor fuzzy, and every catalogue compiles cleanly.
#   cmake -DSRC=. -DWORK=/tmp/dir -P tools/check-catalogues.cmake
cmake_minimum_required(VERSION 3.25)
find_program(MSGCMP msgcmp REQUIRED)
find_program(MSGFMT msgfmt REQUIRED)
get_filename_component(SRC "${SRC}" ABSOLUTE)
set(template "${WORK}/noodle-kitchen.pot")
execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${SRC} -DOUT=${template} -P ${SRC}/tools/catalogue-template.cmake
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the template could not be made")
endif()
file(STRINGS "${SRC}/po/LINGUAS" languages REGEX "^[a-z]")
set(problems "")
foreach(language IN LISTS languages)
    # msgcmp counts a fuzzy or an empty translation as missing.
    execute_process(COMMAND ${MSGCMP} ${SRC}/po/${language}.po ${template}
                    RESULT_VARIABLE incomplete ERROR_VARIABLE said)
    if(incomplete)
        string(APPEND problems "${language}: incomplete\n${said}")
    endif()
    execute_process(COMMAND ${MSGFMT} --check -o /dev/null ${SRC}/po/${language}.po
                    RESULT_VARIABLE broken ERROR_VARIABLE said)
    if(broken)
        string(APPEND problems "${language}: does not compile\n${said}")
    endif()
endforeach()
if(problems)
    message(FATAL_ERROR "${problems}(tools/update-catalogues.sh brings the catalogues up to the template)")
endif()
message(STATUS "${languages}: every catalogue complete")
