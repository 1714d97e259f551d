/*
 * Picks the first capitalised element out of a stretch of SVG without parsing the rest. Find
 * locates its start, then the Take helpers cut the name, attributes and content off the front of a
 * shrinking view. What lies before, inside and after the element is returned as views, so the
 * searched text must outlive them. A caller goes through a text by searching again in what comes
 * after.
 */
#include "bake/art/Element.h"

#include <fmt/format.h>

#include <cctype>
#include <iterator>
#include <sstream>

namespace Bake::Art {
namespace {

constexpr size_t Nowhere = std::string_view::npos;

// A closing tag never matches, since a slash follows its bracket, and lower-case SVG is passed
// over.
size_t FindStart(std::string_view text)
{
    for (size_t at = text.find('<'); at != Nowhere && at + 1 < text.size(); at = text.find('<', at + 1))
        if (std::isupper(static_cast<unsigned char>(text[at + 1])))
            return at;
    return Nowhere;
}

/// Removes and returns the text before the first of `stops`.
std::string_view TakeUntil(std::string_view& text, std::string_view stops)
{
    const size_t end = text.find_first_of(stops);
    if (end == Nowhere)
        throw std::runtime_error(fmt::format("an element is cut short at \"{:.40}\"", text));
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(end);
    return taken;
}

bool TakeAttribute(std::string_view& text, Values& attributes)
{
    // At the end of the text there is nothing left to find; the limit then leaves an empty view,
    // on which the next TakeUntil throws.
    text.remove_prefix(std::min(text.find_first_not_of(" \n"), text.size()));
    if (text.starts_with('/') || text.starts_with('>'))
        return false;
    const std::string name(TakeUntil(text, "="));
    TakeUntil(text, "\"");
    text.remove_prefix(1);
    // Values stand in double quotes and are kept as written. A repeated attribute keeps its last
    // value.
    attributes[name] = TakeUntil(text, "\"");
    text.remove_prefix(1);
    return true;
}

/// Takes the content and the closing tag; elements of the same name inside it are stepped over.
std::string_view TakeContent(std::string_view& text, const std::string& name)
{
    const std::string closing = "</" + name + '>';
    std::string_view rest = text;
    // While another element opens before the next closing tag, Find skips it whole, which recurses
    // into its content. In a Box that holds a Box, the first closing tag belongs to the inner one;
    // the search resumes behind it and meets the outer one.
    while (FindStart(rest) < rest.find(closing))
        rest = Element::Find(rest).value().after;
    // The rest is a tail of the text, so the difference in size is where it begins.
    const size_t end = text.find(closing, text.size() - rest.size());
    if (end == Nowhere)
        throw std::runtime_error(closing + " is missing");
    const std::string_view content = text.substr(0, end);
    text.remove_prefix(end + closing.size());
    return content;
}

} // namespace

std::optional<Element> Element::Find(std::string_view text)
{
    const size_t start = FindStart(text);
    if (start == Nowhere)
        return std::nullopt;

    Element element{.before = text.substr(0, start)};
    text.remove_prefix(start + 1);
    element.name = TakeUntil(text, " \n/>");
    while (TakeAttribute(text, element.attributes)) {
    }
    // The attributes stop at the slash or the bracket, so anything left before the bracket is the
    // slash of an element without content.
    const bool isEmpty = !TakeUntil(text, ">").empty();
    text.remove_prefix(1);
    if (!isEmpty)
        element.content = TakeContent(text, element.name);
    element.after = text;
    return element;
}

const std::string& Element::Text(std::string_view attribute) const
{
    const auto found = attributes.find(attribute);
    if (found == attributes.end())
        throw std::runtime_error(fmt::format("<{}> needs \"{}\"", name, attribute));
    return found->second;
}

std::vector<float> Element::Numbers(std::string_view attribute, size_t count) const
{
    std::istringstream words(Text(attribute));
    std::vector<float> numbers{std::istream_iterator<float>(words), {}};
    // Reading stops at the first thing that is not a number: "1,2" yields just the 1 and is
    // refused where two are wanted.
    if (numbers.size() != count)
        throw std::runtime_error(fmt::format("\"{}\" of <{}> takes {} numbers", attribute, name, count));
    return numbers;
}

// The fallback stands in for a missing attribute only; one that is present but malformed still
// throws.
float Element::Number(std::string_view attribute, float fallback) const
{
    return attributes.contains(attribute) ? Numbers(attribute, 1)[0] : fallback;
}

} // namespace Bake::Art
