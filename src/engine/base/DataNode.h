#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

inline namespace Engine {

/// Data that is malformed or does not fit its use. The message begins with the file and line when they are known.
struct DataError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A parsed YAML or JSON value: the one tree that content, saved files and server replies all pass through. Maps keep
/// their order, numbers keep their exact text, and every node knows where it was written.
///
/// Every accessor throws DataError when the node is of the wrong kind. To read a node into a typed value, see Fields.h.
class DataNode {
public:
    enum class Kind : std::uint8_t { Null, Bool, Number, Text, List, Map };

    DataNode() = default;
    explicit DataNode(Kind kind, std::string text = {}) : kind{kind}, text{std::move(text)} {}
    static DataNode Bool(bool value) { return DataNode{Kind::Bool, value ? "true" : "false"}; }
    static DataNode Whole(std::int64_t value) { return DataNode{Kind::Number, std::to_string(value)}; }
    /// The shortest text that reads back as the same value. What is not finite becomes 0.
    static DataNode Real(float value);
    static DataNode Real(double value);
    static DataNode String(std::string value) { return DataNode{Kind::Text, std::move(value)}; }

    /// file names the source in errors. A text that is JSON takes the much faster JSON reader.
    static DataNode ParseYaml(const std::string& text, std::string_view file = {});
    /// Safe for outside input: the depth is bounded.
    static DataNode ParseJson(std::string_view text, std::string_view file = {});
    /// Compact, and valid YAML too.
    std::string ToJson() const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

    /// Any scalar as it was written; empty for null.
    const std::string& AsString() const;
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;

    /// The elements of a list or the values of a map; null has none.
    std::span<const DataNode> Items() const;
    std::span<DataNode> Items() { return items; }
    std::size_t Size() const { return items.size(); }
    const DataNode& operator[](std::size_t index) const;
    /// Appends to a list; null becomes one.
    DataNode& Add(DataNode item);

    /// The key under which this node stands in its map.
    const std::string& Key() const { return key; }
    const DataNode* Find(std::string_view name) const;
    DataNode* Find(std::string_view name);
    /// A key that must be there.
    const DataNode& At(std::string_view name) const;
    /// A null node for a missing key.
    const DataNode& operator[](std::string_view name) const;
    /// Replaces or appends an entry of a map; null becomes one.
    DataNode& Set(std::string_view name, DataNode value);
    /// Appends an entry without looking for an earlier one, which Find would go on answering.
    DataNode& Append(std::string name, DataNode value);
    std::optional<DataNode> Take(std::string_view name);
    /// Changes the value, keeping the key and the place in the file.
    void Assign(DataNode value);

    void SetSource(std::string_view fileName, int lineNumber);
    /// Whether both were written in the same file.
    bool IsFromFileOf(const DataNode& other) const { return file == other.file; }
    /// Throws a DataError that points at this node.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    Kind kind = Kind::Null;
    int line = 0;
    const std::string* file = nullptr;
    std::string key;
    std::string text;
    std::vector<DataNode> items;
};

} // namespace Engine
