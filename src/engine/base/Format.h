#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

struct FormatError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One argument of a composite format, which can be kept and formatted again.
class FormatArg {
public:
    FormatArg(std::string value) : text{std::move(value)} {}
    FormatArg(std::string_view value) : text{value} {}
    FormatArg(const char* value) : text{value} {}
    template <std::same_as<bool> Flag>
    FormatArg(Flag value) : text{value ? "True" : "False"}
    {
    }
    template <std::integral Whole>
        requires(!std::same_as<Whole, bool>)
    FormatArg(Whole value) : text{std::to_string(value)}, isNumber{true}
    {
    }
    FormatArg(float value);
    FormatArg(double value);

    /// The argument under a number pattern, which a text ignores.
    std::string ToString(std::string_view pattern = {}) const;

    bool operator==(const FormatArg&) const = default;

private:
    /// A number is held as its shortest plain decimal, so that rounding sees the digits that a person would.
    std::string text;
    bool isNumber = false;
};

using FormatArgs = std::vector<FormatArg>;

/// Fills the placeholders of a format that comes from data, such as "{0:#,0.00} of {1,3}"; "{{" and "}}" are braces.
/// Patterns are made of `0 # , . %` and literal text, with `;` before a section for negative numbers and one for zero,
/// or are one of D, F and N with a number of digits. Throws FormatError for a bad format or a missing argument.
std::string FormatList(std::string_view format, const FormatArgs& args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args)
{
    return FormatList(format, FormatArgs{FormatArg{args}...});
}

} // namespace Engine
