/*
 * Reads JSON into the data tree and writes the tree as JSON. The parser reports each value as an
 * event; Put places finished values, and Open also pushes a container onto the stack, where it
 * receives what follows until its end event. Errors leave as a DataError thrown from within the
 * parse. Writing walks the tree recursively and copies numbers as the text they hold.
 */
#include "engine/base/DataNode.h"
#include "engine/base/Text.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

inline namespace Engine {
namespace {

/// Builds the tree from the parser's events, which keeps the text of numbers and needs no recursion.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    explicit TreeBuilder(std::string_view file) : file{file} {}

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(DataNode::Bool(value)); }
    bool number_integer(number_integer_t value) override { return Put(DataNode::Whole(value)); }
    // Kept as text, because the upper half of the unsigned range does not fit the signed integer
    // that Whole takes.
    bool number_unsigned(number_unsigned_t value) override { return number_float(0, std::to_string(value)); }
    bool number_float(number_float_t, const string_t& text) override
    {
        // The text as written is stored instead of the parsed value, so 1.10 does not turn into
        // 1.1.
        return Put(DataNode{DataNode::Kind::Number, text});
    }
    bool string(string_t& value) override { return Put(DataNode::String(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(DataNode::Kind::Map); }
    bool start_array(std::size_t) override { return Open(DataNode::Kind::List); }
    bool end_object() override { return end_array(); }

    bool end_array() override
    {
        // The finished container is already in its parent, so closing it only makes the parent the
        // innermost one again.
        open.pop_back();
        return true;
    }

    bool key(string_t& value) override
    {
        // Held until the value arrives, which may be a container that opens first.
        pendingKey = std::move(value);
        return true;
    }

    /// The library's own message quotes the input, which may hold a credential.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        Fail(fmt::format("malformed JSON at byte {}", position));
    }

    DataNode root;

private:
    static constexpr std::size_t DeepestNesting = 64;

    [[noreturn]] void Fail(std::string_view message) const
    {
        DataNode place;
        // The parser gives no line, so 0 makes the message name the file alone.
        place.SetSource(file, 0);
        place.Fail(message);
    }

    DataNode& Place(DataNode node)
    {
        node.SetSource(file, 0);
        // Only the outermost value finds nothing open, and it becomes the root.
        if (open.empty())
            return root = std::move(node);
        DataNode& parent = *open.back();
        // Takes the key and leaves an empty one behind, so it cannot be used for a second value.
        return parent.IsMap() ? parent.Append(std::exchange(pendingKey, {}), std::move(node))
                              : parent.Add(std::move(node));
    }

    bool Put(DataNode node)
    {
        Place(std::move(node));
        return true;
    }

    bool Open(DataNode::Kind kind)
    {
        // Bounds the depth of the tree and with it the recursion of code that walks it, such as
        // WriteNode. The 65th nested container is refused.
        if (open.size() == DeepestNesting)
            Fail("the JSON is nested too deeply");
        open.push_back(&Place(DataNode{kind}));
        return true;
    }

    std::string_view file;
    // The innermost container is last. Only that one grows, so no vector holding another open
    // container reallocates and the pointers stay valid.
    std::vector<DataNode*> open;
    std::string pendingKey;
};

void WriteString(std::string& json, std::string_view text)
{
    json += '"';
    while (!text.empty()) {
        // Each step takes one character off the front of the view, which ends the loop.
        const char32_t character = Text::TakeCharacter(text);
        if (character == '"' || character == '\\')
            json.append({'\\', static_cast<char>(character)});
        else if (character == '\n')
            json += "\\n";
        else if (character < ' ')
            json += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        else
            Text::AppendCharacter(json, character);
    }
    json += '"';
}

void WriteNode(std::string& json, const DataNode& node)
{
    // Text has to be tested first, since it also counts as a scalar and would otherwise be written
    // without quotes.
    if (node.GetKind() == DataNode::Kind::Text) {
        WriteString(json, node.AsString());
    } else if (node.IsNull() || node.IsScalar()) {
        json += node.IsNull() ? "null" : node.AsString();
    } else {
        json += node.IsMap() ? '{' : '[';
        for (const DataNode& item : node.Items()) {
            // The address tells the first item apart, which gets no comma before it.
            if (&item != node.Items().data())
                json += ',';
            if (node.IsMap()) {
                WriteString(json, item.Key());
                json += ':';
            }
            WriteNode(json, item);
        }
        json += node.IsMap() ? '}' : ']';
    }
}

} // namespace

DataNode DataNode::ParseJson(std::string_view text, std::string_view file)
{
    TreeBuilder builder{file};
    // The result needs no check, because a malformed text throws from parse_error.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string DataNode::ToJson() const
{
    std::string json;
    WriteNode(json, *this);
    return json;
}

} // namespace Engine
