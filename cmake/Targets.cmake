# The standard headers that nearly every file needs are compiled once and shared by all targets.
set(CROWNLANE_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <variant> <vector> <glm/vec2.hpp>)
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(crownlane_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(crownlane_headers PRIVATE ${CROWNLANE_COMMON_HEADERS})

# The features, the app, the tools and the tests see every folder.
include_directories(src . ${PROJECT_BINARY_DIR}/generated)

# crownlane_sees(TARGET FOLDER...): the target includes from those folders of the source tree and nothing else, so that
# an include from any other folder fails to compile. Its include root is a folder of links to them; the links lie below
# a folder named src, so that the paths of the headers still read as the source tree's.
function(crownlane_sees target)
    set(root ${PROJECT_BINARY_DIR}/layers/${target}/src)
    file(REMOVE_RECURSE ${root})
    foreach(folder IN LISTS ARGN)
        string(REGEX REPLACE "^src/" "" name ${folder})
        cmake_path(GET name PARENT_PATH parent)
        file(MAKE_DIRECTORY ${root}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${name} SYMBOLIC)
    endforeach()
    set_target_properties(${target} PROPERTIES INCLUDE_DIRECTORIES "${root};${PROJECT_BINARY_DIR}/generated")
endfunction()

# crownlane_library(NAME FOLDER... [EXCLUDE REGEX] [SEES FOLDER...] LINKS TARGET...): every source below the folders.
function(crownlane_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" EXCLUDE "SEES;LINKS")
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(crownlane_${name} STATIC ${sources})
    target_link_libraries(crownlane_${name} PUBLIC ${arg_LINKS})
    target_precompile_headers(crownlane_${name} REUSE_FROM crownlane_headers)
    if(arg_SEES)
        crownlane_sees(crownlane_${name} ${arg_SEES})
    endif()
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
