# Every .cpp file below the given folders.
function(outpace_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# outpace_layer(<name> FOLDERS <folder>... [EXCEPT <regex>] [USES <layer>...] [LIBRARIES <library>...])
#
# A layer is linked as plain object files: components register themselves by name, and a linker would drop from an
# archive every class that only the content mentions.
function(outpace_layer name)
    cmake_parse_arguments(LAYER "" "EXCEPT" "FOLDERS;USES;LIBRARIES" ${ARGN})
    outpace_sources(sources ${LAYER_FOLDERS})
    if(LAYER_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${LAYER_EXCEPT})
    endif()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${LAYER_USES})
    if(sources)
        add_library(${name}-objects OBJECT ${sources})
        target_link_libraries(${name}-objects PRIVATE ${LAYER_USES} ${LAYER_LIBRARIES})
        target_link_libraries(${name} INTERFACE ${name}-objects $<TARGET_OBJECTS:${name}-objects>)
    endif()
endfunction()

add_custom_target(include-order ALL COMMAND ${PROJECT_SOURCE_DIR}/scripts/include-order VERBATIM)
