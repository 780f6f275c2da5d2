# KT_SOURCE_DATE_EPOCH, the time in seconds since 1970 that the build gives
# every file time it stores: SOURCE_DATE_EPOCH where it is set; else the
# time of the commit, from the source archive (git archive writes it into
# packaging/commit-time) or from git where the sources are a checkout of
# their own.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(KT_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
    set(from "SOURCE_DATE_EPOCH")
else()
    file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/commit-time KT_SOURCE_DATE_EPOCH LIMIT_COUNT 1)
    set(from "packaging/commit-time")
    if(NOT KT_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        find_package(Git QUIET)
        set(top "")
        if(GIT_FOUND)
            execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --show-toplevel
                            OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        endif()
        # Not the commit of a checkout the sources merely lie in.
        if(top AND top STREQUAL PROJECT_SOURCE_DIR)
            execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                            OUTPUT_VARIABLE KT_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
            execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --absolute-git-dir
                            OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
            # A new commit configures again.
            if(EXISTS ${git_dir}/logs/HEAD)
                set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
            endif()
            set(from "the last commit")
        endif()
    endif()
endif()
if(NOT KT_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "No time for the build's files: these sources are neither a git checkout nor "
                        "a source archive; set SOURCE_DATE_EPOCH")
endif()
message(STATUS "File times: ${KT_SOURCE_DATE_EPOCH} (from ${from})")
