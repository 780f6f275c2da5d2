# kt_add_test(<name> SOURCES <files...> LIBRARIES <targets...>)
# A QtTest executable registered with CTest, run offscreen on a 1920x1080
# screen (cmake/screens) in a pinned locale; the locales the tests make are
# on LOCPATH.
function(kt_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set(env "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/cmake/screens/1920x1080.json"
        "LC_ALL=C.UTF-8" "LANG=C.UTF-8")
    get_property(locales GLOBAL PROPERTY KT_TEST_LOCALES)
    if(locales)
        list(APPEND env "LOCPATH=${locales}")
        add_dependencies(${name} test_locales)
    endif()
    if(KT_SANITIZE)
        list(APPEND env
            "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
            "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0"
            "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
endfunction()

# kt_add_program_test(<name> <program target> <script> [<argument>...])
# Runs a script of cmake/ on the real executable, with the arguments after
# it; the shell scripts start it themselves (smoke.sh under an Xvfb of its
# own).
function(kt_add_program_test name target command)
    add_test(NAME ${name} COMMAND ${command} $<TARGET_FILE:${target}> ${ARGN})
    set(env "LC_ALL=C.UTF-8")
    if(KT_SANITIZE)
        list(APPEND env "ASAN_OPTIONS=detect_leaks=0")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 60)
endfunction()

# kt_add_smoke_test(<program target> <own checks>)
# Starts the real executable under an Xvfb of its own, waits for its window
# and uses it as smoke.sh says, with the checks of this program alone from
# the script <own checks> (the program's tests/smoke_<program>.sh).
function(kt_add_smoke_test target checks)
    kt_add_program_test(smoke_${target} ${target}
        "${PROJECT_SOURCE_DIR}/common/testing/with-xvfb;${PROJECT_SOURCE_DIR}/cmake/smoke.sh"
        $<TARGET_FILE:closebox> ${checks})
endfunction()

# kt_add_shared_check()
# The test that what every program shares (bench/, common/, cmake/) names
# none of the programs declared so far nor their folders
# (cmake/names-no-program.sh); the project's own name, which a program may
# share, counts only where it is not the project's. The same check as the
# target names_no_program, which the benchmarks' build runs first.
function(kt_add_shared_check)
    get_property(programs GLOBAL PROPERTY KT_PROGRAMS)
    set(names ${programs})
    foreach(program IN LISTS programs)
        get_target_property(folder ${program} KT_FOLDER)
        list(APPEND names ${folder})
    endforeach()
    list(REMOVE_DUPLICATES names)
    set(check ${PROJECT_SOURCE_DIR}/cmake/names-no-program.sh ${PROJECT_SOURCE_DIR} ${PROJECT_NAME}
              ${KT_APP_ID_PREFIX} ${names})
    add_test(NAME shared_names_no_program COMMAND ${check})
    add_custom_target(names_no_program COMMAND ${check} VERBATIM)
    set_tests_properties(shared_names_no_program PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8" TIMEOUT 60)
endfunction()

# kt_add_no_display_test(<program target>)
# Starts the real executable without a display: one line, status 1.
function(kt_add_no_display_test target)
    kt_add_program_test(nodisplay_${target} ${target} ${PROJECT_SOURCE_DIR}/cmake/no-display.sh)
endfunction()

# kt_add_screen_reader_test(<program target> <script>)
# Plays the real executable by keyboard beside the screen reader
# (common/testing/with-orca, orcaplay.py) and checks what it says. Labelled
# screen-reader: ./run screen-reader-tests runs these, ./run tests leaves
# them out. One at a time, as Orca runs once per user. The transcript is the
# test's output and screen-reader/<program>.txt in the build folder.
function(kt_add_screen_reader_test target script)
    set(name heard_${target})
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/common/testing/with-orca python3 -u ${script}
                     $<TARGET_FILE:${target}> ${PROJECT_BINARY_DIR}/screen-reader/${target}.txt)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/screen-reader)
    set_tests_properties(${name} PROPERTIES
        LABELS screen-reader RUN_SERIAL TRUE TIMEOUT 300
        ENVIRONMENT "PYTHONPATH=${PROJECT_SOURCE_DIR}/common/testing;LC_ALL=C.UTF-8")
endfunction()

# kt_add_start_failures_test(<program target>)
# Starts the real executable where the toolkit cannot start or show its
# window: the cause said, status 1.
function(kt_add_start_failures_test target)
    kt_add_program_test(startfailures_${target} ${target} ${PROJECT_SOURCE_DIR}/cmake/start-failures.sh)
endfunction()

# kt_add_drops_test(<program target> <first field>)
# Drags texts from another program onto a field of the real executable
# under an Xvfb of its own (cmake/drops.sh): one past the limit refused
# whole, its source told so; a short one taken. <first field> is the
# program's script naming where its first field lies.
function(kt_add_drops_test target first_field)
    kt_add_program_test(drops_${target} ${target}
        "${PROJECT_SOURCE_DIR}/common/testing/with-xvfb;${PROJECT_SOURCE_DIR}/cmake/drops.sh"
        $<TARGET_FILE:dragsource> ${first_field})
endfunction()

# kt_add_atspi_fields_test(<program target>)
# Sets and inserts texts into a field of the real executable through the
# accessibility bridge (AT-SPI over D-Bus, cmake/atspi-fields.sh).
function(kt_add_atspi_fields_test target)
    kt_add_program_test(atspi_fields_${target} ${target} ${PROJECT_SOURCE_DIR}/cmake/atspi-fields.sh
        ${PROJECT_SOURCE_DIR}/common/include/common/fields.h)
endfunction()
