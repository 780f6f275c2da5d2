# kt_add_program(<name> [GAME] [FOLDER <folder>] [MAIN <file>]
#                [DEFINITIONS <definitions>...] [TESTS <test>...])
#
# Declares one program of the folder it is called from. The folder has the
# one shape of every program:
#   src/<folder>/rules.h, rules.cpp    the rules, plain C++   -> <name>_rules
#   src/<folder>/announcements.h, .cpp what is said after each click, from the
#                                      state before and after  -> <name>_rules
#   src/<folder>/window.h, window.cpp, window.ui  the window  -> <name>_window
#   src/main.cpp                       the start              -> <name>
#                                      (src/<MAIN> where one folder
#                                      starts two programs)
#   tests/tst_<test>.cpp               its tests              -> tst_<name>_<test>
#   tests/heard_<name>.py              played beside the screen reader -> heard_<name>
#   fuzz/play_run.cpp, corpus/         its random play (cmake/Play.cmake)
#   tests/backgrounds.h                the first window's backgrounds as its
#                                      layout names them (tst_<name>_firstwindow)
#   tests/smoke_<name>.sh              what the smoke test checks of this
#                                      program alone (cmake/smoke.sh)
#   shots/shots.cpp                    the pictures' driver (docs/); shots_<name>.cpp
#                                      where the folder holds two programs
#   bench/                             what the benchmarks measure of this
#                                      folder alone, each file optional:
#                                      clicks.h, paste.h, rules.cpp, soak.cpp
# <folder> is the program's namespace and include prefix ("<folder>/rules.h");
# it defaults to <name>. DEFINITIONS go to both libraries and their users.
# TESTS defaults to "rules announcements window play desktop" ("announcements"
# where the folder has them): rules and announcements link the rules, the
# others the window and the shared test helpers; desktop runs again at the
# scale factors 1.5 and 2, and at 2 on a 1280x800 screen.
#
# It also makes the smoke test, the start without a display and the check of
# the first window the program's main shows (tst_<name>_firstwindow), and installs
# the executable with its desktop entry, AppStream metainfo and hicolor icons,
# all named by the program's application id, from
# packaging/desktop/<name>.desktop.in, packaging/metainfo/<name>.metainfo.xml.in
# and packaging/icons/, and its manual page, packaging/man/<name>.<section>.in.
# A GAME goes to KT_INSTALL_GAMESDIR with its page in section 6; any other
# program to bin/, section 1. Every file the program needs is checked when
# the build is configured, and all the missing ones named at once. The
# program's target holds what others need to know of it: KT_FOLDER,
# KT_INSTALL_DIR, KT_MAN_SECTION, KT_APP_ID, KT_ICON_RESOURCE (the object
# library of its window icon), KT_FORM_FILE (its window.ui), KT_FORM_HEADER
# and KT_FORM_CLASS (its window's header and class), KT_SHOTS_SOURCE and
# KT_BENCH_<file> for each file of its bench/ (CLICKS, PASTE, RULES, SOAK;
# empty where there is none); the global property KT_PROGRAMS lists the
# programs.
set(KT_ICON_SIZES 16 22 24 32 48 64 128 256)

# kt_check_program_files(<name> <path> <what> [<path> <what>]...)
# Stops the configuration where any of the files is missing, naming each
# missing one with what it is.
function(kt_check_program_files name)
    set(missing "")
    set(count 0)
    while(ARGN)
        list(POP_FRONT ARGN path what)
        if(NOT EXISTS ${path})
            file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${path})
            string(APPEND missing "\n  ${shown}: ${what}")
            math(EXPR count "${count} + 1")
        endif()
    endwhile()
    if(count GREATER 0)
        message(FATAL_ERROR "The program ${name} (${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt) "
                            "misses ${count} file(s) its build needs:${missing}\n"
                            "README.md, \"A new program\", says what each holds.")
    endif()
endfunction()

# kt_wrap_form(<target> <form.ui> <folder>)
# Compiles the form into <folder>/ui_window.h, which <target> includes. A
# build rule of its own, not AUTOUIC: the header is a declared output, so
# one build after an edit of the form compiles what includes it (AUTOUIC
# writes it while the build runs, after the compiling was planned).
function(kt_wrap_form target form folder)
    set(header ${folder}/ui_window.h)
    add_custom_command(OUTPUT ${header}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND Qt6::uic -o ${header} ${form}
        DEPENDS ${form} Qt6::uic
        VERBATIM)
    target_sources(${target} PRIVATE ${header})
    target_include_directories(${target} PRIVATE ${folder})
    set_source_files_properties(${header} PROPERTIES SKIP_AUTOGEN ON)
    set_target_properties(${target} PROPERTIES AUTOUIC OFF)
    # A build tree made before keeps AUTOUIC's header, on the include path
    # ahead of this one.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include/ui_window.h)
endfunction()

function(kt_add_program name)
    cmake_parse_arguments(ARG "GAME" "FOLDER;MAIN" "DEFINITIONS;TESTS" ${ARGN})
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER ${name})
    endif()
    if(NOT ARG_MAIN)
        set(ARG_MAIN main.cpp)
    endif()
    set(src ${CMAKE_CURRENT_SOURCE_DIR}/src)
    set(folder ${src}/${ARG_FOLDER})
    set(announcements "")
    if(EXISTS ${folder}/announcements.cpp)
        set(announcements ${folder}/announcements.cpp ${folder}/announcements.h)
    endif()
    if(NOT DEFINED ARG_TESTS)
        set(ARG_TESTS rules window play desktop)
        if(announcements)
            set(ARG_TESTS rules announcements window play desktop)
        endif()
    endif()
    if(ARG_GAME)
        set(bindir ${KT_INSTALL_GAMESDIR})
        set(section 6)
    else()
        set(bindir ${CMAKE_INSTALL_BINDIR})
        set(section 1)
    endif()

    # Every file the build asks for, in every build (normal and fuzz), so
    # that one configuration names them all.
    set(here ${CMAKE_CURRENT_SOURCE_DIR})
    set(packaging ${PROJECT_SOURCE_DIR}/packaging)
    # A folder of two programs has a pictures' driver for each.
    set(shots ${here}/shots/shots.cpp)
    if(EXISTS ${here}/shots/shots_${name}.cpp)
        set(shots ${here}/shots/shots_${name}.cpp)
    endif()
    set(needed
        ${folder}/rules.h "the rules' header: the state and one operation per click, plain C++"
        ${folder}/rules.cpp "the rules"
        ${folder}/window.h "the window's header: TForm1, a view of the state"
        ${folder}/window.cpp "the window"
        ${folder}/window.ui "the window's layout"
        ${src}/${ARG_MAIN} "the start, common::RunProgram<${ARG_FOLDER}::TForm1>"
        ${here}/fuzz/play_run.h "the random play on the rules, its header"
        ${here}/fuzz/play_run.cpp "the random play on the rules (cmake/Play.cmake)")
    file(GLOB seeds ${here}/fuzz/corpus/*)
    if(NOT seeds)
        list(APPEND needed ${here}/fuzz/corpus/1 "a seed input of the random play (any file in fuzz/corpus/)")
    endif()
    foreach(test IN LISTS ARG_TESTS)
        list(APPEND needed ${here}/tests/tst_${test}.cpp "the test tst_${name}_${test}")
    endforeach()
    list(APPEND needed
        ${here}/tests/backgrounds.h "the first window's backgrounds as the layout names them (tst_${name}_firstwindow)"
        ${here}/tests/smoke_${name}.sh "what the smoke test checks of ${name} alone, sourced by cmake/smoke.sh"
        ${here}/tests/first-field.sh "where the first edit field lies, for the drops onto it (cmake/drops.sh)"
        ${here}/tests/heard_${name}.py "${name} played by keyboard beside the screen reader (heard_${name})"
        ${shots} "the pictures' driver: the window led to the moments docs/ shows"
        ${packaging}/man/${name}.${section}.in "the manual page, section ${section}"
        ${packaging}/desktop/${name}.desktop.in "the desktop entry"
        ${packaging}/metainfo/${name}.metainfo.xml.in "the AppStream metainfo"
        ${packaging}/icons/${name}.svg "the icon, scalable")
    foreach(size IN LISTS KT_ICON_SIZES)
        list(APPEND needed ${packaging}/icons/${size}x${size}/${name}.png "the icon, ${size}x${size} pixels")
    endforeach()
    kt_check_program_files(${name} ${needed})

    add_library(${name}_rules STATIC ${folder}/rules.cpp ${folder}/rules.h ${announcements})
    # GCC 12 at -O3 (Release) warns falsely that the copy inside an inlined
    # std::string concatenation may overlap; the copy is the library's own
    # and cannot overlap. Silenced for the announcements alone, which join
    # strings throughout.
    if(announcements AND CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        set_source_files_properties(${folder}/announcements.cpp TARGET_DIRECTORY ${name}_rules
                                    PROPERTIES COMPILE_OPTIONS -Wno-restrict)
    endif()
    target_include_directories(${name}_rules PUBLIC ${src})
    target_compile_definitions(${name}_rules PUBLIC ${ARG_DEFINITIONS})
    target_link_libraries(${name}_rules PUBLIC common_runtime)
    set_target_properties(${name}_rules PROPERTIES AUTOMOC OFF AUTOUIC OFF) # no Qt here
    # The fuzz build makes the rules and their random play, and nothing else.
    if(KT_FUZZ)
        target_compile_options(${name}_rules PRIVATE ${KT_FUZZ_INSTRUMENT})
        kt_add_play(${name} ${ARG_FOLDER})
        return()
    endif()

    add_library(${name}_window STATIC ${folder}/window.cpp ${folder}/window.h ${folder}/window.ui)
    target_link_libraries(${name}_window PUBLIC ${name}_rules common_form)
    kt_wrap_form(${name}_window ${folder}/window.ui ${CMAKE_CURRENT_BINARY_DIR}/${name}_form)

    # The window icon, compiled in: an object library, so that whatever links
    # it registers the icon at start. Others (tests, docs, benchmarks) find
    # it as the program's KT_ICON_RESOURCE. It holds the PNGs of
    # packaging/icons as they are (":/icon/<size>.png") and, uncompressed,
    # each size as the window system's icon property holds it
    # (":/icon/<size>.argb", made at build time by packaging/icons/pixels.cpp),
    # so that the start decodes and converts nothing. rcc stores each file's time; the
    # build's fixed time stands for it.
    if(NOT TARGET kt_icon_pixels)
        add_executable(kt_icon_pixels ${PROJECT_SOURCE_DIR}/packaging/icons/pixels.cpp)
        target_link_libraries(kt_icon_pixels PRIVATE Qt6::Gui)
        set_target_properties(kt_icon_pixels PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    endif()
    set(pixels_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_pixels)
    set(pixels_qrc ${pixels_dir}/pixels.qrc)
    set(pixels "")
    set(entries "")
    foreach(size IN LISTS KT_ICON_SIZES)
        set(png ${PROJECT_SOURCE_DIR}/packaging/icons/${size}x${size}/${name}.png)
        add_custom_command(OUTPUT ${pixels_dir}/${size}.argb
            COMMAND ${CMAKE_COMMAND} -E make_directory ${pixels_dir}
            # A tool of the build: what the toolkit keeps until exit is no leak of ours.
            COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:kt_icon_pixels>
                    ${png} ${pixels_dir}/${size}.argb
            DEPENDS ${png} kt_icon_pixels
            VERBATIM)
        list(APPEND pixels ${pixels_dir}/${size}.argb)
        string(APPEND entries "        <file alias=\"${size}.argb\">${size}.argb</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT ${pixels_qrc} CONTENT
         "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/icon\">\n${entries}    </qresource>\n</RCC>\n")
    set(pixels_source ${pixels_dir}/qrc_pixels.cpp)
    add_custom_command(OUTPUT ${pixels_source}
        COMMAND ${CMAKE_COMMAND} -E env QT_RCC_SOURCE_DATE_OVERRIDE=${KT_SOURCE_DATE_EPOCH}
                $<TARGET_FILE:Qt6::rcc> --no-compress --name ${name}_pixels --output ${pixels_source} ${pixels_qrc}
        DEPENDS ${pixels_qrc} ${pixels} Qt6::rcc
        VERBATIM)
    set(qrc ${pixels_dir}/icon.qrc)
    set(files "")
    set(pngs "")
    foreach(size IN LISTS KT_ICON_SIZES)
        set(png ${PROJECT_SOURCE_DIR}/packaging/icons/${size}x${size}/${name}.png)
        string(APPEND files "        <file alias=\"${size}.png\">${png}</file>\n")
        list(APPEND pngs ${png})
    endforeach()
    file(CONFIGURE OUTPUT ${qrc} CONTENT
         "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/icon\">\n${files}    </qresource>\n</RCC>\n")
    set(icon_source ${CMAKE_CURRENT_BINARY_DIR}/${name}_icon.cpp)
    add_custom_command(OUTPUT ${icon_source}
        COMMAND ${CMAKE_COMMAND} -E env QT_RCC_SOURCE_DATE_OVERRIDE=${KT_SOURCE_DATE_EPOCH}
                $<TARGET_FILE:Qt6::rcc> --name ${name}_icon --output ${icon_source} ${qrc}
        DEPENDS ${qrc} ${pngs} Qt6::rcc
        VERBATIM)
    add_library(${name}_icon OBJECT ${icon_source} ${pixels_source})
    target_link_libraries(${name}_icon PRIVATE Qt6::Core)
    set_target_properties(${name}_icon PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

    add_executable(${name} ${src}/${ARG_MAIN})
    target_link_libraries(${name} PRIVATE ${name}_window ${name}_icon)
    set_target_properties(${name} PROPERTIES KT_ICON_RESOURCE ${name}_icon)
    install(TARGETS ${name} RUNTIME DESTINATION ${bindir})
    # The installed program without the .comment section (the compilers'
    # names and versions), which nothing reads.
    install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${bindir}/${name}\"
                                  COMMAND_ERROR_IS_FATAL ANY)")

    # The manual page, compressed as Debian wants it (gzip -9n: no name and
    # no time stored, so every build gives the same bytes).
    set(page ${PROJECT_BINARY_DIR}/packaging/man/${name}.${section})
    configure_file(${PROJECT_SOURCE_DIR}/packaging/man/${name}.${section}.in ${page} @ONLY)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND gzip -9nkf ${page}
        DEPENDS ${page}
        VERBATIM)
    add_custom_target(${name}_manual ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})

    if(BUILD_TESTING)
        kt_add_play(${name} ${ARG_FOLDER})
        kt_add_smoke_test(${name} ${here}/tests/smoke_${name}.sh)
        kt_add_drops_test(${name} ${here}/tests/first-field.sh)
        kt_add_atspi_fields_test(${name})
        kt_add_no_display_test(${name})
        kt_add_screen_reader_test(${name} ${here}/tests/heard_${name}.py)
        kt_add_start_failures_test(${name})
        # The program's own main with a check of its first window.
        add_executable(tst_${name}_firstwindow ${src}/${ARG_MAIN} ${PROJECT_SOURCE_DIR}/common/testing/firstwindow.cpp)
        # It reads the windows' icon property from the X server, and the
        # backgrounds from the program's tests/backgrounds.h.
        target_include_directories(tst_${name}_firstwindow PRIVATE ${KT_XCB_INCLUDE_DIR} ${here}/tests
                                   ${PROJECT_SOURCE_DIR}/common/testing)
        target_link_libraries(tst_${name}_firstwindow PRIVATE ${name}_window ${name}_icon ${KT_XCB_LIBRARY})
        target_compile_definitions(tst_${name}_firstwindow PRIVATE KT_PROGRAM="${name}"
                                   KT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
        kt_add_program_test(tst_${name}_firstwindow tst_${name}_firstwindow
                            ${PROJECT_SOURCE_DIR}/common/testing/with-xvfb)
        foreach(test IN LISTS ARG_TESTS)
            set(target tst_${name}_${test})
            if(test STREQUAL "rules" OR test STREQUAL "announcements")
                kt_add_test(${target} SOURCES tests/tst_${test}.cpp LIBRARIES ${name}_rules)
                target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/common/testing)
            else()
                kt_add_test(${target} SOURCES tests/tst_${test}.cpp LIBRARIES ${name}_window ${name}_icon common_testing)
            endif()
            target_compile_definitions(${target} PRIVATE KT_PROGRAM="${name}")
        endforeach()
        if(desktop IN_LIST ARG_TESTS)
            get_test_property(tst_${name}_desktop ENVIRONMENT env)
            foreach(scale 1.5 2)
                add_test(NAME tst_${name}_desktop_x${scale}
                         COMMAND tst_${name}_desktop scale captionsFit noOverlap longestTexts fitsTheScreen)
                set_tests_properties(tst_${name}_desktop_x${scale} PROPERTIES
                                     ENVIRONMENT "${env};QT_SCALE_FACTOR=${scale}" TIMEOUT 600)
            endforeach()
            # A small screen at twice the scale: the window scrolls.
            set(small "${env}")
            list(FILTER small EXCLUDE REGEX "^QT_QPA_PLATFORM=")
            add_test(NAME tst_${name}_desktop_1280x800_x2 COMMAND tst_${name}_desktop scale captionsFit fitsTheScreen)
            set_tests_properties(tst_${name}_desktop_1280x800_x2 PROPERTIES ENVIRONMENT
                "${small};QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/cmake/screens/1280x800.json;QT_SCALE_FACTOR=2"
                TIMEOUT 600)
        endif()
    endif()

    # The desktop's view of the program, named by its application id.
    set(packaging ${PROJECT_SOURCE_DIR}/packaging)
    set(app_id ${KT_APP_ID_PREFIX}.${name})
    set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    # Exec= and TryExec= name the program by its full path, so that the entry
    # starts it whatever the session's PATH holds (/usr/games is missing from
    # some). The prefix is the one installed to, known only then (cmake
    # --install --prefix may choose another than the configured one): the
    # entry is written when installing. The build folder's copy, which the
    # tests read, names the configured prefix.
    set(entry_in ${PROJECT_BINARY_DIR}/packaging/${app_id}.desktop.in)
    set(KT_PROGRAM "@KT_PROGRAM@")
    configure_file(${packaging}/desktop/${name}.desktop.in ${entry_in} @ONLY)
    set(KT_PROGRAM ${CMAKE_INSTALL_PREFIX}/${bindir}/${name})
    configure_file(${entry_in} ${PROJECT_BINARY_DIR}/packaging/${app_id}.desktop @ONLY)
    install(CODE "
        set(KT_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${bindir}/${name}\")
        configure_file(\"${entry_in}\" \"${PROJECT_BINARY_DIR}/packaging/install/${app_id}.desktop\" @ONLY)
        file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
             FILES \"${PROJECT_BINARY_DIR}/packaging/install/${app_id}.desktop\")")
    # The metainfo's releases, each with its description, come from NEWS.
    find_program(KT_APPSTREAMCLI appstreamcli REQUIRED)
    set(metainfo ${PROJECT_BINARY_DIR}/packaging/${app_id}.metainfo.xml)
    configure_file(${packaging}/metainfo/${name}.metainfo.xml.in ${metainfo}.in @ONLY)
    add_custom_command(OUTPUT ${metainfo}
        COMMAND ${KT_APPSTREAMCLI} news-to-metainfo --format=yaml ${PROJECT_SOURCE_DIR}/NEWS ${metainfo}.in ${metainfo}
        DEPENDS ${metainfo}.in ${PROJECT_SOURCE_DIR}/NEWS
        VERBATIM)
    add_custom_target(${name}_metainfo ALL DEPENDS ${metainfo})
    install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${packaging}/icons/${name}.svg DESTINATION ${icons}/scalable/apps RENAME ${app_id}.svg)
    foreach(size IN LISTS KT_ICON_SIZES)
        install(FILES ${packaging}/icons/${size}x${size}/${name}.png
                DESTINATION ${icons}/${size}x${size}/apps RENAME ${app_id}.png)
    endforeach()
    # The one list of programs, which docs/, bench/, packaging/ and the
    # build folder's programs.txt (for scripts) are made from; what they need
    # to know of each program is a property of its target.
    set_target_properties(${name} PROPERTIES KT_FOLDER ${ARG_FOLDER} KT_INSTALL_DIR ${bindir}
                          KT_MAN_SECTION ${section} KT_APP_ID ${app_id}
                          KT_FORM_FILE ${folder}/window.ui KT_FORM_HEADER ${ARG_FOLDER}/window.h
                          KT_FORM_CLASS ${ARG_FOLDER}::TForm1 KT_SHOTS_SOURCE ${shots})
    foreach(part CLICKS:clicks.h PASTE:paste.h RULES:rules.cpp SOAK:soak.cpp)
        string(REPLACE ":" ";" part ${part})
        list(GET part 0 property)
        list(GET part 1 file)
        set(path "")
        if(EXISTS ${here}/bench/${file})
            set(path ${here}/bench/${file})
        endif()
        set_target_properties(${name} PROPERTIES KT_BENCH_${property} "${path}")
    endforeach()
    set_property(GLOBAL APPEND PROPERTY KT_PROGRAMS ${name})
endfunction()

# Writes <build folder>/programs.txt, a line "<program> <folder>" for each
# program declared so far, in their order: the list for scripts
# (docs/render-screenshots, bench/bench.sh).
function(kt_write_program_list)
    get_property(programs GLOBAL PROPERTY KT_PROGRAMS)
    set(lines "")
    foreach(program IN LISTS programs)
        get_target_property(folder ${program} KT_FOLDER)
        string(APPEND lines "${program} ${folder}\n")
    endforeach()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/programs.txt CONTENT "${lines}")
endfunction()
