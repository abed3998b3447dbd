# Each content/<area>/build.py turns its folder into files below build/data. An area that reads other areas' sources
# names their folders in its depends.txt.
set(CROWNLANE_DATA_DIR ${PROJECT_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${CROWNLANE_DATA_DIR} ${PROJECT_BINARY_DIR}/stamps ${PROJECT_BINARY_DIR}/generated/frame)

function(crownlane_content_sources area result)
    set(folders ${area})
    set(list ${PROJECT_SOURCE_DIR}/content/${area}/depends.txt)
    if(EXISTS ${list})
        file(STRINGS ${list} others REGEX "^[a-z]")
        list(TRANSFORM others REPLACE "^content/|/$" "")
        list(APPEND folders ${others})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
    endif()
    list(TRANSFORM folders REPLACE ".+" "${PROJECT_SOURCE_DIR}/content/\\0/*")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

file(GLOB builders CONFIGURE_DEPENDS content/*/build.py)
foreach(builder IN LISTS builders)
    cmake_path(GET builder PARENT_PATH folder)
    cmake_path(GET folder FILENAME area)
    crownlane_content_sources(${area} sources)
    add_custom_command(OUTPUT stamps/${area} DEPENDS ${sources} COMMENT "Building content/${area}"
        COMMAND Python3::Interpreter -B ${builder} ${CROWNLANE_DATA_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch stamps/${area})
    list(APPEND stamps stamps/${area})
endforeach()
add_custom_target(content ALL DEPENDS ${stamps})

# Code names its texts through frame/Text.h, so a text that does not exist does not compile.
crownlane_content_sources(texts sources)
add_custom_command(OUTPUT stamps/text-header BYPRODUCTS generated/frame/Text.h DEPENDS ${sources}
    COMMENT "Naming the texts"
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/content/texts/build.py --header generated/frame/Text.h
    COMMAND ${CMAKE_COMMAND} -E touch stamps/text-header)
add_custom_target(text_names DEPENDS stamps/text-header)
