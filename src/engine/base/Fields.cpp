/*
 * Converts between DataNode trees and typed values. ReadFields matches the entries of a map node
 * by name with a list of type-erased fields and passes them to the read function of the field's
 * type; WriteFields builds such a map in list order. The codecs handle single values: the
 * vector-like ones share ReadVector and WriteVector, and larger ones are put together from smaller
 * ones through FromData and ToData. Reading stores into an existing value, and data that does not
 * fit ends the read through Fail on the node at fault.
 */
#include "engine/base/Fields.h"

#include "engine/base/Text.h"

#include <fmt/core.h>

#include <algorithm>

inline namespace Engine {
namespace {

/// Reads [x, y, …], {x: …, y: …} or one number for every component.
template <class Vector>
void ReadVector(Vector& vector, const DataNode& node, std::string_view names)
{
    const auto number = [](const DataNode& item) { return static_cast<typename Vector::value_type>(item.AsFloat()); };
    // A list has to give a number for each component, so [1, 2] is refused for a Vec3. The check
    // also keeps node[axis] below inside the list.
    if (node.IsList() && std::cmp_not_equal(node.Size(), vector.length()))
        node.Fail(fmt::format("expected {} numbers", vector.length()));
    for (int axis = 0; axis < vector.length(); ++axis) {
        // A lone number is reused on each pass, so 2 read into a Vec3 gives (2, 2, 2). A map
        // changes just the components it names: {y: 5} over (1, 2, 3) leaves (1, 5, 3).
        if (!node.IsMap())
            vector[axis] = number(node.IsList() ? node[axis] : node);
        else if (const DataNode* item = node.Find(names.substr(axis, 1)))
            vector[axis] = number(*item);
    }
}

// Writes a map keyed by the letters of names, such as {x: 1, y: 2}, which ReadVector takes back
// when given the same names. There must be at least as many letters as components.
template <class Vector>
DataNode WriteVector(const Vector& vector, std::string_view names)
{
    DataNode node;
    for (int axis = 0; axis < vector.length(); ++axis)
        node.Append({names[axis]}, ToData(vector[axis]));
    return node;
}

} // namespace

// The base context resolves nothing, so both lookups yield null; a derived context overrides them.
Object* ReadContext::FindObject(const DataNode&, const std::type_info&, bool (*)(Object&))
{
    return nullptr;
}

Shared<Asset> ReadContext::LoadAsset(const DataNode&, const std::type_info&)
{
    return nullptr;
}

void ReadFields(const FieldList& fields, const DataNode& node, ReadContext& context)
{
    // Null is let through to stand for a node without entries, which leaves the fields as they
    // are.
    if (!node.IsMap() && !node.IsNull())
        node.Fail("expected a map of fields");
    for (const DataNode& entry : node.Items()) {
        const auto field = std::ranges::find(fields, entry.Key(), &Field::name);
        if (field == fields.end() && context.isStrict) {
            std::vector<std::string> names;
            for (const Field& known : fields)
                names.emplace_back(known.name);
            entry.Fail("no such field; there are: " + Text::Join(names, ", "));
        }
        // A lenient read stops null here, before a codec could overwrite the value. A strict read
        // hands it on, and the codec decides what it means.
        if (field != fields.end() && (!entry.IsNull() || context.isStrict))
            field->type->read(field->value, entry, context);
    }
}

DataNode WriteFields(const FieldList& fields, WriteStyle style)
{
    // Made a map up front, so that an empty field list still gives a map.
    DataNode node{DataNode::Kind::Map};
    for (const Field& field : fields)
        node.Append(std::string{field.name}, field.type->write(field.value, style));
    return node;
}

// Cuts the next name off the front of the macro's argument text. From "speed, default_" the first
// call returns "speed" and leaves " default_"; the second returns "default" and leaves nothing.
// Stringizing reduces the space between arguments to a single blank, so dropping one is enough.
std::string_view Detail::TakeFieldName(std::string_view& names)
{
    std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    name.remove_prefix(name.starts_with(' '));
    name.remove_suffix(name.ends_with('_'));
    return name;
}

// Gives the number for a name, or the combined bits for a list: with A = 1 and B = 4, ["A", "B"]
// gives 5 and an empty list gives 0. A number is taken as it stands, without a look at the
// entries, which is how stored data spells an enumeration.
std::int64_t Detail::ReadEnum(const DataNode& node, std::span<const EnumEntry> entries)
{
    if (node.IsList()) {
        std::int64_t flags = 0;
        for (const DataNode& flag : node.Items())
            flags |= ReadEnum(flag, entries);
        return flags;
    }
    if (node.GetKind() == DataNode::Kind::Number)
        return node.AsInt64();

    std::vector<std::string> names;
    for (const EnumEntry& entry : entries) {
        // An entry without a name can be neither matched nor suggested in the error message.
        if (entry.name.empty())
            continue;
        if (entry.name == node.AsString())
            return entry.value;
        names.emplace_back(entry.name);
    }
    node.Fail("expected one of " + Text::Join(names, ", "));
}

// Lets null count as an empty list. The span looks into the node, which has to outlive it.
std::span<const DataNode> Detail::ListItems(const DataNode& node)
{
    if (!node.IsList() && !node.IsNull())
        node.Fail("expected a list");
    return node.Items();
}

void Codec<bool>::Read(bool& value, const DataNode& node, ReadContext&)
{
    value = node.AsBool();
}

DataNode Codec<bool>::Write(const bool& value, WriteStyle)
{
    return DataNode::Bool(value);
}

void Codec<float>::Read(float& value, const DataNode& node, ReadContext&)
{
    value = node.AsFloat();
}

DataNode Codec<float>::Write(const float& value, WriteStyle)
{
    return DataNode::Real(value);
}

void Codec<double>::Read(double& value, const DataNode& node, ReadContext&)
{
    value = node.AsDouble();
}

DataNode Codec<double>::Write(const double& value, WriteStyle)
{
    return DataNode::Real(value);
}

void Codec<std::string>::Read(std::string& value, const DataNode& node, ReadContext&)
{
    value = node.AsString();
}

DataNode Codec<std::string>::Write(const std::string& value, WriteStyle)
{
    return DataNode::String(value);
}

void Codec<Vec2>::Read(Vec2& value, const DataNode& node, ReadContext&)
{
    ReadVector(value, node, "xy");
}

DataNode Codec<Vec2>::Write(const Vec2& value, WriteStyle)
{
    return WriteVector(value, "xy");
}

void Codec<Vec3>::Read(Vec3& value, const DataNode& node, ReadContext&)
{
    ReadVector(value, node, "xyz");
}

DataNode Codec<Vec3>::Write(const Vec3& value, WriteStyle)
{
    return WriteVector(value, "xyz");
}

void Codec<Vec4>::Read(Vec4& value, const DataNode& node, ReadContext&)
{
    ReadVector(value, node, "xyzw");
}

DataNode Codec<Vec4>::Write(const Vec4& value, WriteStyle)
{
    return WriteVector(value, "xyzw");
}

void Codec<Vec2i>::Read(Vec2i& value, const DataNode& node, ReadContext&)
{
    // Reads through floats so that fractions are rounded, not cut off by ReadVector's cast.
    // Starting from the present value keeps components that a map leaves out: {x: 2.6} over (1, 7)
    // gives (3, 7).
    Vec2 real{value};
    ReadVector(real, node, "xy");
    value = {RoundToInt(real.x), RoundToInt(real.y)};
}

DataNode Codec<Vec2i>::Write(const Vec2i& value, WriteStyle)
{
    return WriteVector(value, "xy");
}

void Codec<Vec3i>::Read(Vec3i& value, const DataNode& node, ReadContext&)
{
    Vec3 real{value};
    ReadVector(real, node, "xyz");
    value = {RoundToInt(real.x), RoundToInt(real.y), RoundToInt(real.z)};
}

DataNode Codec<Vec3i>::Write(const Vec3i& value, WriteStyle)
{
    return WriteVector(value, "xyz");
}

void Codec<Quat>::Read(Quat& value, const DataNode& node, ReadContext&)
{
    // The data holds Euler angles, not the four components. They are read over a fresh Vec3, so
    // angles missing from a map do not come from the present rotation.
    value = Euler(FromData<Vec3>(node));
}

DataNode Codec<Quat>::Write(const Quat& value, WriteStyle)
{
    return ToData(ToEuler(value));
}

void Codec<Rect>::Read(Rect& value, const DataNode& node, ReadContext&)
{
    // The four numbers are two corners, not a corner and a size: [1, 2, 5, 4] spans (1, 2) to (5,
    // 4).
    const auto corners = FromData<Vec4>(node);
    value = {{corners.x, corners.y}, {corners.z, corners.w}};
}

DataNode Codec<Rect>::Write(const Rect& value, WriteStyle)
{
    return ToData(Vec4{value.min, value.max});
}

void Codec<Color>::Read(Color& value, const DataNode& node, ReadContext&)
{
    // Three numbers are an opaque colour. This case has to come first, because ReadVector would
    // refuse a list of three for four channels.
    if (node.IsList() && node.Size() == 3) {
        value = Color::From({FromData<Vec3>(node), 1});
    } else if (node.IsList() || node.IsMap()) {
        // Starts from the present colour, so {a: 0.5} changes the alpha and keeps the rest.
        Vec4 channels = value.Rgba();
        ReadVector(channels, node, "rgba");
        value = Color::From(channels);
    } else if (const auto parsed = Color::Parse(node.AsString())) {
        value = *parsed;
    } else {
        node.Fail("expected a colour such as \"#ff8800\", in quotes");
    }
}

DataNode Codec<Color>::Write(const Color& value, WriteStyle)
{
    return WriteVector(value.Rgba(), "rgba");
}

// Replaces the keys with those of the list, written as [time, value] or [time, value, inSlope,
// outSlope]. A key of three numbers counts as having slopes and then fails as a Vec4. Equal times
// are accepted; a step back in time is not.
void Codec<Curve>::Read(Curve& value, const DataNode& node, ReadContext&)
{
    const auto hasSlopes = [](const DataNode& key) { return key.Size() > 2; };
    value.keys.clear();
    for (const DataNode& key : Detail::ListItems(node)) {
        const Vec4 numbers = hasSlopes(key) ? FromData<Vec4>(key) : Vec4{FromData<Vec2>(key), 0, 0};
        if (!value.keys.empty() && numbers.x < value.keys.back().time)
            key.Fail("the keys are not in time order");
        value.keys.push_back({numbers.x, numbers.y, numbers.z, numbers.w});
    }
    // Runs after the first loop, when the keys on both sides of an index are in place. Node and
    // key indexes agree because the list was cleared and each item added one key.
    for (std::size_t index = 0; index < node.Size(); ++index)
        if (!hasSlopes(node[index]))
            value.Straighten(index);
}

DataNode Codec<Curve>::Write(const Curve& value, WriteStyle)
{
    DataNode node{DataNode::Kind::List};
    // Writes the slopes too, so reading the result back does not straighten the keys again.
    for (const Curve::Key& key : value.keys)
        node.Add(ToData(std::array{key.time, key.value, key.inSlope, key.outSlope}));
    return node;
}

void Codec<Gradient>::Read(Gradient& value, const DataNode& node, ReadContext&)
{
    value.keys.clear();
    for (const DataNode& key : Detail::ListItems(node))
        value.keys.push_back({key[0].AsFloat(), FromData<Color>(key[1])});
    // Keys may come in any order here, unlike a curve's. The stable sort keeps keys of equal time
    // as written, so which colour comes first at a sudden change is preserved.
    std::ranges::stable_sort(value.keys, {}, &Gradient::Key::time);
}

DataNode Codec<Gradient>::Write(const Gradient& value, WriteStyle)
{
    DataNode node{DataNode::Kind::List};
    for (const Gradient::Key& key : value.keys) {
        // The reference points at the element just added, so the pair is filled before the next
        // Add to node.
        DataNode& pair = node.Add({});
        pair.Add(ToData(key.time));
        pair.Add(ToData(key.color));
    }
    return node;
}

void Codec<DataNode>::Read(DataNode& value, const DataNode& node, ReadContext&)
{
    value = node;
}

DataNode Codec<DataNode>::Write(const DataNode& value, WriteStyle)
{
    return value;
}

} // namespace Engine
