# The standard headers that nearly every file needs are compiled once and shared by all targets.
set(CROWNLANE_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <variant> <vector> <glm/vec2.hpp>)
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(crownlane_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(crownlane_headers PRIVATE ${CROWNLANE_COMMON_HEADERS})

include_directories(src . ${PROJECT_BINARY_DIR}/generated)

# crownlane_library(NAME FOLDER... [EXCLUDE REGEX] LINKS TARGET...): every source below the folders.
function(crownlane_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCLUDE LINKS)
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(crownlane_${name} STATIC ${sources})
    target_link_libraries(crownlane_${name} PUBLIC ${arg_LINKS})
    target_precompile_headers(crownlane_${name} REUSE_FROM crownlane_headers)
endfunction()

# crownlane_program(NAME PATTERN... LINKS TARGET...): a program that needs the built content beside it.
function(crownlane_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" LINKS)
    file(GLOB sources CONFIGURE_DEPENDS ${arg_UNPARSED_ARGUMENTS})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM crownlane_headers)
    add_custom_target(${name}-and-content DEPENDS ${name} content)
endfunction()
