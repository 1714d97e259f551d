/*
 * Implements the data tree: reading scalars, looking up and changing entries, and reporting
 * errors. Scalars stay text until an accessor parses them, and failures go through Fail, which
 * puts the file, line and key it knows before the message. Adding to a null node turns it into a
 * list or a map, while a node of another kind refuses.
 */
#include "engine/base/DataNode.h"

#include "engine/base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>
#include <utility>

inline namespace Engine {
namespace {

/// File names are kept once for the process, so that a node only carries a pointer.
const std::string* Intern(std::string_view name)
{
    // Nodes may be built on several threads at once, and they share this set.
    static std::mutex mutex;
    // Never destroyed, so that nodes which outlive other statics at exit keep valid names. A set
    // does not move its elements when it grows, which keeps the pointers handed out valid.
    static auto* names = new std::set<std::string, std::less<>>;
    const std::scoped_lock lock{mutex};
    const auto known = names->find(name);
    return &*(known != names->end() ? known : names->emplace(name).first);
}

template <class Number>
DataNode RealNode(Number value)
{
    std::string text = fmt::format("{}", std::isfinite(value) ? value : 0);
    // A value of 3 is formatted as "3" and becomes "3.0", so that it still reads as a real number;
    // "1e+20" already shows it.
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return DataNode{DataNode::Kind::Number, std::move(text)};
}

} // namespace

DataNode DataNode::Real(float value)
{
    return RealNode(value);
}

DataNode DataNode::Real(double value)
{
    return RealNode(value);
}

const std::string& DataNode::AsString() const
{
    if (IsList() || IsMap())
        Fail("expected a single value");
    return text;
}

bool DataNode::AsBool() const
{
    // Numbers count as flags too: "0" and "0.0" are false, anything else is true.
    if (kind == Kind::Number)
        return AsDouble() != 0;
    if (text != "true" && text != "false")
        Fail("expected true or false");
    return text == "true";
}

int DataNode::AsInt() const
{
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value))
        Fail("the number is out of range");
    return static_cast<int>(value);
}

std::int64_t DataNode::AsInt64() const
{
    // Whole numbers are parsed directly, which keeps all 64 bits. Only texts such as "5.0" or
    // "1e3" take the way through double below.
    if (const auto value = Text::Parse<std::int64_t>(text))
        return *value;
    // Beyond 2^53 a double can no longer tell neighbouring whole numbers apart, so such a value
    // might not be the one written.
    constexpr double LargestExact = 1ll << 53;
    const double real = AsDouble();
    // NaN fails the first comparison and infinity the second, so neither reaches the cast.
    if (real != std::trunc(real) || std::abs(real) > LargestExact)
        Fail("expected a whole number");
    return static_cast<std::int64_t>(real);
}

float DataNode::AsFloat() const
{
    const auto value = Text::Parse<float>(text);
    if (!value)
        Fail("expected a number");
    return *value;
}

double DataNode::AsDouble() const
{
    const auto value = Text::Parse<double>(text);
    if (!value)
        Fail("expected a number");
    return *value;
}

std::span<const DataNode> DataNode::Items() const
{
    if (IsScalar())
        Fail("expected a list or a map");
    return items;
}

const DataNode& DataNode::operator[](std::size_t index) const
{
    if (index >= items.size())
        Fail(fmt::format("expected a list of at least {} values", index + 1));
    return items[index];
}

DataNode& DataNode::Add(DataNode item)
{
    if (!IsNull() && !IsList())
        Fail("expected a list");
    kind = Kind::List;
    // An item taken from a map would otherwise carry its old key into error messages.
    item.key.clear();
    return items.emplace_back(std::move(item));
}

const DataNode* DataNode::Find(std::string_view name) const
{
    // Searches in order and returns the first match. The test for a map matters because list items
    // have empty keys, which an empty name would match.
    const auto found = std::ranges::find(items, name, &DataNode::key);
    return IsMap() && found != items.end() ? &*found : nullptr;
}

DataNode* DataNode::Find(std::string_view name)
{
    return const_cast<DataNode*>(std::as_const(*this).Find(name));
}

const DataNode& DataNode::At(std::string_view name) const
{
    const DataNode* value = Find(name);
    if (!value)
        Fail(fmt::format("'{}' is missing", name));
    return *value;
}

const DataNode& DataNode::operator[](std::string_view name) const
{
    // One null node shared by all lookups, so the reference stays valid after the call.
    static const DataNode Missing;
    const DataNode* value = Find(name);
    return value ? *value : Missing;
}

DataNode& DataNode::Set(std::string_view name, DataNode value)
{
    DataNode* entry = Find(name);
    if (!entry)
        return Append(std::string{name}, std::move(value));
    // The assignment replaces the whole entry, its key and source included, so the key has to be
    // set on the new value first. The entry keeps its place in the order.
    value.key = name;
    return *entry = std::move(value);
}

DataNode& DataNode::Append(std::string name, DataNode value)
{
    if (!IsNull() && !IsMap())
        Fail("expected a map");
    kind = Kind::Map;
    value.key = std::move(name);
    return items.emplace_back(std::move(value));
}

std::optional<DataNode> DataNode::Take(std::string_view name)
{
    DataNode* entry = Find(name);
    if (!entry)
        return std::nullopt;
    // Moved out before the erase, which shifts the later entries and so invalidates pointers to
    // them.
    DataNode value = std::move(*entry);
    items.erase(items.begin() + (entry - items.data()));
    return value;
}

void DataNode::Assign(DataNode value)
{
    // Key, file and line are left alone. As the value is a parameter of its own, a node can even
    // be assigned one of its own children.
    kind = value.kind;
    text = std::move(value.text);
    items = std::move(value.items);
}

void DataNode::SetSource(std::string_view fileName, int lineNumber)
{
    // Equal names share one pointer, which lets IsFromFileOf compare pointers only.
    file = fileName.empty() ? nullptr : Intern(fileName);
    line = lineNumber;
}

void DataNode::Fail(std::string_view message) const
{
    std::string place;
    if (file)
        place = line > 0 ? fmt::format("{}:{}: ", *file, line) : *file + ": ";
    if (!key.empty())
        place += key + ": ";
    throw DataError{place.append(message)};
}

} // namespace Engine
