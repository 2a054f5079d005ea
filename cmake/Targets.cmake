# The kinds of target the project is made of. Each takes the sources of the folder it is declared in.

# Adds every sub-folder of `folder` that has a CMakeLists.txt.
function(orvalen_add_subfolders folder)
    file(GLOB lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(subfolder ${list} DIRECTORY)
        add_subdirectory(${subfolder})
    endforeach()
endfunction()

# Sets `result` to the C++ sources below the given folders, or below the current one.
function(orvalen_sources result)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders .)
    endif()
    list(TRANSFORM folders APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# orvalen_library(name [FOLDERS ...] [PUBLIC ...] [PRIVATE ...])
#
# Types, settings and asset kinds register themselves when the program starts, and a linker drops
# what nothing names from an archive. So a library hands its object files to whatever links it.
function(orvalen_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    orvalen_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE} INTERFACE $<TARGET_OBJECTS:${name}>)
endfunction()

# orvalen_tests(name [FOLDERS ...] LINKS ... [NEEDS ...] [LABELS ...])
#
# A test program. CTest runs each of its tests in a process of its own. NEEDS names other targets
# that the tests run or read. Each label goes on every test, and LABEL_tests builds the programs with it.
function(orvalen_tests name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS;NEEDS;LABELS" ${ARGN})
    orvalen_sources(sources ${ARG_FOLDERS})
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
    target_compile_options(${name} PRIVATE -O0)  # Test bodies are run once and compiled often.
    target_link_libraries(${name} PRIVATE test_support GTest::gmock_main ${ARG_LINKS})
    if(ARG_NEEDS)
        add_dependencies(${name} ${ARG_NEEDS})
    endif()
    # The script runtime's crash report may end an aborted process with the exit code of success.
    set(properties PROPERTIES FAIL_REGULAR_EXPRESSION "Native Crash Reporting")
    foreach(label IN LISTS ARG_LABELS)
        if(NOT TARGET ${label}_tests)
            add_custom_target(${label}_tests)
        endif()
        add_dependencies(${label}_tests ${name})
    endforeach()
    if(ARG_LABELS)
        list(APPEND properties LABELS "${ARG_LABELS}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${properties})
endfunction()

# orvalen_benchmarks(name [FOLDERS ...] LINKS ... [NEEDS ...])
#
# A benchmark program, built by the target `benchmarks` and run by ./bench. Without sanitizers it is also
# built by default and is the test BenchmarkCounts.GROUP, which runs it with --counts. Sanitizers allocate
# for themselves and slow every frame, so under them the programs are built only when asked for.
function(orvalen_benchmarks name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS;NEEDS" ${ARGN})
    orvalen_sources(sources ${ARG_FOLDERS})
    if(ORVALEN_SANITIZE)
        set(unasked EXCLUDE_FROM_ALL)
    else()
        string(REGEX REPLACE "_bench$" "" group ${name})
        add_test(NAME BenchmarkCounts.${group} COMMAND ${name} --counts)
    endif()
    add_executable(${name} ${unasked} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench-bin)
    target_link_libraries(${name} PRIVATE bench_support ${ARG_LINKS})
    if(ARG_NEEDS)
        add_dependencies(${name} ${ARG_NEEDS})
    endif()
    add_dependencies(benchmarks ${name})
endfunction()
