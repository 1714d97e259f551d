#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Bake::Art {

using Values = std::map<std::string, std::string, std::less<>>;

/// An element with a capitalised name in a piece of SVG: the use of a part.
struct Element {
    /// The first one in `text`, into which it points. Throws when it is malformed.
    static std::optional<Element> Find(std::string_view text);

    /// Throws when the attribute is missing.
    const std::string& Text(std::string_view attribute) const;
    /// The blank-separated numbers of an attribute; throws unless there are `count` of them.
    std::vector<float> Numbers(std::string_view attribute, size_t count) const;
    float Number(std::string_view attribute, float fallback) const;

    std::string name;
    Values attributes;
    std::string_view before;
    std::string_view content;
    std::string_view after;
};

} // namespace Bake::Art
