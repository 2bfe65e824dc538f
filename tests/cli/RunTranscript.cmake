# Plays a fixture game with its committed commands (play.in) and compares the JSON lines with play.out
# and the exit status with play.exit (0 when that file is absent).
# Arguments: -DPLAYER=<vorlintal-cli> -DGAME=<fixture directory> -DACTUAL=<where to keep the output>
execute_process(COMMAND "${PLAYER}" play --json --seed 1 -C "${GAME}"
                INPUT_FILE "${GAME}/play.in"
                OUTPUT_VARIABLE actual
                ERROR_VARIABLE errors
                RESULT_VARIABLE status)
file(WRITE "${ACTUAL}" "${actual}")
set(expected_status 0)
if(EXISTS "${GAME}/play.exit")
    file(STRINGS "${GAME}/play.exit" expected_status LIMIT_COUNT 1)
endif()
file(READ "${GAME}/play.out" expected)
if(NOT status STREQUAL expected_status)
    message(FATAL_ERROR "exit status ${status}, expected ${expected_status}\nstandard error:\n${errors}")
endif()
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "output differs from ${GAME}/play.out\n  diff ${GAME}/play.out ${ACTUAL}\nstandard error:\n${errors}")
endif()
