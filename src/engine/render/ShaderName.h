#pragma once

#include <string>
#include <string_view>

inline namespace Engine {

/// The name of a shader property or keyword, as a small number. Making one looks the text up, so code that runs every
/// frame keeps it in a static.
class ShaderName {
public:
    ShaderName(std::string_view text);
    ShaderName(const char* text) : ShaderName{std::string_view{text}} {}
    ShaderName(const std::string& text) : ShaderName{std::string_view{text}} {}

    const std::string& Spelling() const;
    bool operator==(const ShaderName&) const = default;

    int index;
};

} // namespace Engine
