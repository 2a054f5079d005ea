# The managed side: the host library and the scripts that compile against it.

find_program(MCS mcs REQUIRED)
set(ORVALEN_HOST_LIBRARY ${PROJECT_BINARY_DIR}/script/Orvalen.Host.dll)

# orvalen_host_library(name FILE ... LINKS ...)
#
# The script's view of the types that the LINKS describe. It serves only programs with just those types.
function(orvalen_host_library name)
    cmake_parse_arguments(ARG "" "FILE" "LINKS" ${ARGN})
    get_filename_component(folder ${ARG_FILE} DIRECTORY)
    add_executable(${name}_writer ${PROJECT_SOURCE_DIR}/tools/host-library/Main.cpp)
    set_target_properties(${name}_writer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${name}_writer PRIVATE vantor_script ${ARG_LINKS})

    file(GLOB written CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/src/engine/script/managed/*.cs ${PROJECT_SOURCE_DIR}/src/script/managed/*.cs)
    add_custom_command(OUTPUT ${ARG_FILE} BYPRODUCTS ${folder}/Generated.cs
        COMMAND ${name}_writer ${folder}/Generated.cs
        # A member may hide its base's, and native code fills some fields.
        COMMAND ${MCS} -nologo -target:library -unsafe -optimize -warnaserror -nowarn:108,114,169,649
                -out:${ARG_FILE} ${folder}/Generated.cs ${written}
        DEPENDS ${name}_writer ${written}
        COMMENT "Generating ${ARG_FILE}")
    add_custom_target(${name} ALL DEPENDS ${ARG_FILE})
endfunction()

# orvalen_script(name FILE ... SOURCES ... [HOST_TARGET ... HOST_FILE ...])
#
# A script library with its symbols beside it, compiled against the client's host library or the given one.
function(orvalen_script name)
    cmake_parse_arguments(ARG "" "FILE;HOST_TARGET;HOST_FILE" "SOURCES" ${ARGN})
    if(NOT ARG_HOST_TARGET)
        set(ARG_HOST_TARGET host_library)
        set(ARG_HOST_FILE ${ORVALEN_HOST_LIBRARY})
    endif()
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    add_custom_command(OUTPUT ${ARG_FILE} BYPRODUCTS ${ARG_FILE}.mdb
        COMMAND ${MCS} -nologo -target:library -debug -optimize -warnaserror -r:${ARG_HOST_FILE} -out:${ARG_FILE}
                ${ARG_SOURCES}
        DEPENDS ${ARG_HOST_TARGET} ${ARG_HOST_FILE} ${ARG_SOURCES}
        COMMENT "Compiling ${ARG_FILE}")
    add_custom_target(${name} DEPENDS ${ARG_FILE})
endfunction()
