include_guard(GLOBAL)

# Adds every direct subfolder that carries its own CMakeLists.txt, so that each area
# owns its build file and nobody has to edit a shared list to add one.
function(tsb_add_subdirectories)
    file(GLOB children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
    list(SORT children)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# tsb_add_test(<name> SOURCES ... [LIBS ...] [LABELS <label>] [WINDOWS])
# WINDOWS: the program opens windows without being a user-interface test (label "ui" implies it).
function(tsb_add_test name)
    cmake_parse_arguments(ARG "WINDOWS;OWN_WINDOW_MANAGER" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    # Every test program moves HOME, the XDG folders and the shared content folder to a private
    # temporary folder of its own before anything in it resolves them (tsb_private_home), so no
    # run of it touches the user's folders, whoever starts it. The object is linked directly:
    # nothing refers to it, and an archive member nobody refers to is left out.
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} tsb_private_home tsb_test_support GTest::gtest
        GTest::gtest_main tsb_warnings)
    # Programs that open windows get an X display and window manager of their own for every run,
    # the discovery run included: tests that open windows, menus and alerts running side by side
    # on one display would take the keyboard focus from one another. And without a display of its
    # own a program that finds DISPLAY unset falls back on display :0, which may be another test
    # program's private one: when that ends, the X connection breaks and the program dies.
    # A program that runs a window manager of its own (OWN_WINDOW_MANAGER) gets a display without
    # one. The test discovery passes the emulator no arguments, hence a script of its own.
    if(ARG_OWN_WINDOW_MANAGER)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
            "${PROJECT_SOURCE_DIR}/tests/support/ui/with-display-without-window-manager")
    elseif("ui" IN_LIST ARG_LABELS OR ARG_WINDOWS)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/with-display")
    endif()
    include(GoogleTest)
    set(props "")
    if(ARG_LABELS)
        # The discovered tests get their properties through a generated script that keeps
        # only the first element of a list, so one label per test program.
        list(LENGTH ARG_LABELS labelCount)
        if(labelCount GREATER 1)
            message(FATAL_ERROR "tsb_add_test(${name}): give one label, not ${ARG_LABELS}")
        endif()
        set(props PROPERTIES LABELS "${ARG_LABELS}")
        if("tsan" IN_LIST ARG_LABELS)
            set_property(GLOBAL APPEND PROPERTY TSB_THREAD_TEST_PROGRAMS ${name})
        endif()
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${props})
endfunction()

# tsb_take_thread_tests(<sources-var> <thread-sources-var>): moves the sources named
# *ThreadTest.cpp out of the list into a second one. Tests that run several threads form a
# program of their own with the label "tsan", which the ThreadSanitizer build runs.
function(tsb_take_thread_tests sources_var thread_sources_var)
    set(threaded ${${sources_var}})
    list(FILTER threaded INCLUDE REGEX "ThreadTest\\.cpp$")
    set(others ${${sources_var}})
    list(FILTER others EXCLUDE REGEX "ThreadTest\\.cpp$")
    set(${sources_var} ${others} PARENT_SCOPE)
    set(${thread_sources_var} ${threaded} PARENT_SCOPE)
endfunction()

# tsb_add_benchmark(<name> SOURCES ... [LIBS ...]): a separate executable, never a test.
function(tsb_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT TSB_BUILD_BENCHMARKS)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark tsb_warnings)
endfunction()

# tsb_add_debug_check(<name> DEPENDS <target>... COMMAND <command>...)
# In a Debug build the framework checks its assertions and, when a program ends, reports the
# objects of its classes still alive; both only print, and the program goes on as a Release build
# would. A check is a run that must end without either: a test with label "debug", in a home
# folder and on a display of its own. Outside Debug builds there is nothing to check and no test.
# Its targets join tsb_debug_checks, which a Debug build folder can build alone for them.
function(tsb_add_debug_check name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;COMMAND" ${ARGN})
    if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
        return()
    endif()
    add_test(NAME ${name}
        COMMAND /bin/bash "${PROJECT_SOURCE_DIR}/tests/support/with-temp-home.sh"
                "${PROJECT_SOURCE_DIR}/scripts/with-display" ${ARG_COMMAND})
    set_tests_properties(${name} PROPERTIES
        LABELS debug
        FAIL_REGULAR_EXPRESSION "Leaked objects detected;Dangling pointer deletion;JUCE Assertion failure")
    set_property(GLOBAL APPEND PROPERTY TSB_DEBUG_CHECK_TARGETS ${ARG_DEPENDS})
endfunction()
