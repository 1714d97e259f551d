/*
 * Converts the node tree of yaml-cpp into the engine's own, deciding the kind of each scalar from
 * its text and quotes. Convert recurses through lists and maps and records where each node was
 * written. Text that opens like a JSON object goes to the JSON reader instead.
 */
#include "engine/base/DataNode.h"
#include "engine/base/Text.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

inline namespace Engine {
namespace {

DataNode::Kind KindOf(const YAML::Node& node)
{
    using Kind = DataNode::Kind;
    if (!node.IsScalar())
        return node.IsMap() ? Kind::Map : node.IsSequence() ? Kind::List : Kind::Null;
    // yaml-cpp gives quoted scalars the tag "!", so "12" in quotes stays text while a plain 12
    // becomes a number.
    if (const bool isQuoted = node.Tag() == "!"; isQuoted)
        return Kind::Text;
    if (node.Scalar() == "true" || node.Scalar() == "false")
        return Kind::Bool;
    return Text::Parse<double>(node.Scalar()) ? Kind::Number : Kind::Text;
}

DataNode Convert(const YAML::Node& node, std::string_view file)
{
    DataNode result{KindOf(node), node.IsScalar() ? node.Scalar() : std::string{}};
    result.SetSource(file, node.Mark().line + 1);
    for (const auto& entry : node) {
        if (node.IsSequence()) {
            result.Add(Convert(entry, file));
            continue;
        }
        const std::string& key = entry.first.Scalar();
        // Looked up before appending, as Append itself accepts a repeated key and the search would
        // then find the new entry.
        const bool isRepeated = result.Find(key) != nullptr;
        DataNode& value = result.Append(key, Convert(entry.second, file));
        // Points at the line of the key, since a nested value may begin further down. The library
        // counts lines from 0.
        value.SetSource(file, entry.first.Mark().line + 1);
        if (isRepeated)
            value.Fail("this key is written twice");
    }
    return result;
}

} // namespace

DataNode DataNode::ParseYaml(const std::string& text, std::string_view file)
{
    if (text.starts_with("{\""))
        return ParseJson(text, file);
    try {
        return Convert(YAML::Load(text), file);
    } catch (const YAML::Exception& error) {
        throw DataError{fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg)};
    }
}

} // namespace Engine
