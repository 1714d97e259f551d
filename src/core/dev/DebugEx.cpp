/*
 * Turns a value into log text in two steps: Inspect builds a DataNode tree, and Dump walks it
 * recursively into bracketed text. The templates in the header send engine objects to the Inspect
 * defined here and pass each finished tree to Dump. TextOf words the scalars at the leaves.
 */
#include "core/dev/DebugEx.h"

#include "core/helpers/CoreEx.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"

namespace Halvik::DebugEx::Detail {
namespace {

/// A longer record starts on a line of its own.
constexpr int LongestInlineRecord = 100;

std::string TextOf(const DataNode& scalar)
{
    // A zero char arrives from the header as a string of one NUL, which would otherwise put an
    // invisible byte into the log.
    if (scalar.IsNull() || scalar.AsString() == std::string_view{"\0", 1})
        return "null";
    return scalar.GetKind() == DataNode::Kind::Bool ? FormatArg{scalar.AsBool()}.ToString() : scalar.AsString();
}

} // namespace

DataNode Inspect(const Object& object, MemberType memberTypes)
{
    DataNode node{DataNode::Kind::Map};
    // This assignment replaces the whole node, so the name has to be set after it.
    if (CoreEx::IsFlagOn(memberTypes, MemberType::Field))
        node = WriteFields(FieldsOf(const_cast<Object&>(object)), WriteStyle::Readable);
    if (CoreEx::IsFlagOn(memberTypes, MemberType::Property))
        node.Set("name", DataNode::String(object.Name()));
    return node;
}

std::string Dump(const DataNode& node, int levels)
{
    if (!node.IsList() && !node.IsMap())
        return "[" + TextOf(node) + "]";
    // Only maps stop at the limit. A list is still opened but uses up a level, so with one level
    // the records inside a list print as "{}".
    if (node.IsMap() && levels < 1)
        return "{}";

    std::vector<std::string> parts;
    for (const DataNode& item : node.Items())
        parts.push_back((node.IsMap() ? item.Key() : "") + Dump(item, levels - 1));
    const std::string text = "{" + Text::Join(parts, " ") + "}";
    return node.IsMap() && Text::Length(text) > LongestInlineRecord ? "\n" + text : text;
}

} // namespace Halvik::DebugEx::Detail
