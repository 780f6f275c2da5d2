# The random-play target of a program: <folder>/fuzz/play_run.cpp plays an
# input's bytes as clicks on the program's rules and checks the invariants
# after each click.
#
# kt_add_play(<name> <folder>), called by kt_add_program: with KT_FUZZ a
# libFuzzer executable fuzz_play_<name>, and fuzz_play_<name>.corpus beside
# it naming its seed folder; in the ordinary build with tests the
# library <name>_play (the benchmarks use it too) and the test
# fuzz_replay_play_<name>, which plays every file of <folder>/fuzz/corpus.

# libFuzzer with AddressSanitizer and UBSan; the code under test instrumented
# for coverage.
set(KT_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
set(KT_FUZZ_INSTRUMENT -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

function(kt_add_play name folder)
    set(dir ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
    set(common_fuzz ${PROJECT_SOURCE_DIR}/common/fuzz)
    add_library(${name}_play STATIC ${dir}/play_run.cpp ${dir}/play_run.h ${common_fuzz}/play.h)
    target_include_directories(${name}_play PUBLIC ${dir} ${common_fuzz})
    target_link_libraries(${name}_play PUBLIC ${name}_rules)
    set_target_properties(${name}_play PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    if(KT_FUZZ)
        target_compile_options(${name}_play PRIVATE ${KT_FUZZ_INSTRUMENT})
        set(target fuzz_play_${name})
        add_executable(${target} ${common_fuzz}/play_target.cpp)
        target_compile_options(${target} PRIVATE ${KT_FUZZ_FLAGS})
        target_link_options(${target} PRIVATE ${KT_FUZZ_FLAGS})
        # Beside the executable, the folder of its seeds, for ./run fuzz.
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${target}.corpus "${dir}/corpus\n")
    else()
        set(target replay_play_${name})
        add_executable(${target} ${common_fuzz}/play_target.cpp ${common_fuzz}/replay_play.cpp)
        add_test(NAME fuzz_replay_play_${name} COMMAND ${target} ${dir}/corpus)
        set(env "LC_ALL=C.UTF-8")
        if(KT_SANITIZE)
            list(APPEND env "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
                            "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
        endif()
        set_tests_properties(fuzz_replay_play_${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 60)
    endif()
    target_link_libraries(${target} PRIVATE ${name}_play)
    target_compile_definitions(${target} PRIVATE KT_PLAY=${folder})
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
endfunction()
