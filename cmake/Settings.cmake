# Turns settings.cmake into the header "BuildSettings.h".
set(OUTPACE_SETTINGS_TEXT "")

function(outpace_setting type name default description)
    set(value "${default}")
    if(DEFINED OUTPACE_${name})
        set(value "${OUTPACE_${name}}")
    endif()
    if(type STREQUAL "text")
        set(type "std::string_view")
        set(value "R\"setting(${value})setting\"")
    endif()
    string(APPEND OUTPACE_SETTINGS_TEXT "/// ${description}\ninline constexpr ${type} ${name} = ${value};\n")
    set(OUTPACE_SETTINGS_TEXT "${OUTPACE_SETTINGS_TEXT}" PARENT_SCOPE)
endfunction()

include(${PROJECT_SOURCE_DIR}/settings.cmake)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY CONTENT [[
// Generated from settings.cmake.
#pragma once

#include <cstdint>
#include <string_view>

namespace BuildSettings {
@OUTPACE_SETTINGS_TEXT@} // namespace BuildSettings
]])
