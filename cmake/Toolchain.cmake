# How every target is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# No fast-math and no fused operations: cameras and easings rely on exact single precision.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# g++ 12 reports these falsely inside std::string and std::optional.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict;-Wno-maybe-uninitialized>")
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    add_compile_options(-Wno-unknown-warning-option -Wno-potentially-evaluated-expression)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS)

set(ORVALEN_SANITIZE "" CACHE STRING "The sanitizers to build with, as for -fsanitize")
if(ORVALEN_SANITIZE)
    add_compile_options(-fsanitize=${ORVALEN_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ORVALEN_SANITIZE})
endif()

# The fuzz preset builds with clang: everything carries libFuzzer's coverage, and tests/fuzz links its
# driver into each target.
option(ORVALEN_FUZZ "Build the fuzz targets for libFuzzer" OFF)
if(ORVALEN_FUZZ)
    # clang 14 cannot place the function-type checks beside coverage in a coroutine's split parts.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)

# Thin archives: a library's objects are linked from where they lie.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")

set(ORVALEN_JDK /usr/lib/jvm/default-java CACHE PATH "The Java development kit")

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
