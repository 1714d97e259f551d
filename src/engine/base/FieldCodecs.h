// The machinery behind Fields.h, which is the header to include.
#pragma once

inline namespace Engine {

namespace Detail {

// Does nothing for a type whose codec has no Repoint, such as a number or a string. The choice is
// made at compile time, so a codec takes part simply by defining the function.
template <class T>
void Repoint(T& value, const CloneMap& clones)
{
    if constexpr (requires { Codec<T>::Repoint(value, clones); })
        Codec<T>::Repoint(value, clones);
}

// Erases the type of a field: one constant per type, holding functions that cast the untyped
// pointer back. The pointer must therefore really point to a T, which FieldAccess::Add ensures by
// taking both from the same member. The initialisers follow the order of the members of
// Field::Type.
template <class T>
inline constexpr Field::Type FieldTypeOf{
    typeid(T),
    [](void* value, const DataNode& node, ReadContext& context) {
        Codec<T>::Read(*static_cast<T*>(value), node, context);
    },
    [](const void* value, WriteStyle style) { return Codec<T>::Write(*static_cast<const T*>(value), style); },
    [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* value, const CloneMap& clones) { Repoint(*static_cast<T*>(value), clones); }};

/// Takes the first name off the text of a field list, "a, b, c".
std::string_view TakeFieldName(std::string_view& names);

// The entries arrive as a plain span, so one function serves every enumeration without being a
// template.
std::int64_t ReadEnum(const DataNode& node, std::span<const EnumEntry> entries);
std::span<const DataNode> ListItems(const DataNode& node);

// Lets ReadElement pass null on for shared pointers, whose codec has to run even then, to create a
// default record.
template <class T>
inline constexpr bool IsShared = false;
template <class T>
inline constexpr bool IsShared<Shared<T>> = true;

/// A null element of lenient data keeps its default.
template <class T>
void ReadElement(T& value, const DataNode& node, ReadContext& context)
{
    // The default is whatever the caller prepared: a fresh element in a vector or map, the
    // existing one in an array. Strict reading hands null to the codec, which decides whether it
    // is acceptable.
    if (!node.IsNull() || context.isStrict || IsShared<T>)
        Codec<T>::Read(value, node, context);
}

// The part that vectors and arrays have in common. Reading differs, since a vector is rebuilt and
// an array filled in place.
template <class List>
struct ListCodec {
    static DataNode Write(const List& list, WriteStyle style)
    {
        DataNode node{DataNode::Kind::List};
        for (const typename List::value_type& element : list)
            node.Add(Codec<typename List::value_type>::Write(element, style));
        return node;
    }

    static void Repoint(List& list, const CloneMap& clones)
    {
        // Numbers, enumerations and raw pointers have nothing to repoint. The test also keeps the
        // loop from being compiled for std::vector<bool>, whose elements cannot bind to auto&.
        if constexpr (std::is_class_v<typename List::value_type>)
            for (auto& element : list)
                Detail::Repoint(element, clones);
    }
};

} // namespace Detail

/// Reaches the members that HALVIK_FIELDS declares, wherever in the class it stands.
struct FieldAccess {
    // Asks whether CollectFields can be called from here, which is also how the codec for classes
    // with fields is selected.
    template <class T>
    static constexpr bool HasFields = requires(T& owner, FieldAccess& access) { owner.CollectFields(access); };

    // The list holds addresses of the owner's members, so it must not be used after the owner was
    // moved or destroyed. A class without fields gives an empty list.
    template <class T>
    static FieldList Of(T& owner)
    {
        FieldAccess access;
        if constexpr (HasFields<T>)
            owner.CollectFields(access);
        return std::move(access.fields);
    }

    // The hook is optional. The codec calls it once the fields have been read, so it can rely on
    // their new values.
    template <class T>
    static void AfterRead(T& owner)
    {
        if constexpr (requires { owner.AfterRead(); })
            owner.AfterRead();
    }

    // Optional as well; it runs before the fields are collected for stored data, so that a class
    // can bring them up to date.
    template <class T>
    static void BeforeWrite(T& owner)
    {
        if constexpr (requires { owner.BeforeWrite(); })
            owner.BeforeWrite();
    }

    template <class T>
    static std::vector<FieldAttribute> Attributes()
    {
        // Unlike the hooks above this is not optional: a T without ListAttributes does not
        // compile.
        return T::ListAttributes();
    }

    template <class Self, class Parent, class... Values>
    void Add([[maybe_unused]] Self& owner, [[maybe_unused]] std::string_view names, Values&... values)
    {
        // Fields of the parent come first, so the list runs from base to derived class. A parent
        // of void means there is none.
        if constexpr (!std::is_void_v<Parent>)
            if constexpr (HasFields<Parent>)
                static_cast<Parent&>(owner).CollectFields(*this);
        // The fold below runs from left to right, and each step takes one name off the text. With
        // "speed, mass" the first value is paired with speed and the second with mass, so names
        // and values must agree in order and number.
        fields.reserve(fields.size() + sizeof...(values));
        (fields.push_back({Detail::TakeFieldName(names), std::addressof(values), &Detail::FieldTypeOf<Values>}), ...);
    }

    FieldList fields;
};

// Chosen for any class that declares fields, which is what lets such classes nest in each other
// and in lists, maps and optionals.
template <class T>
    requires FieldAccess::HasFields<T>
struct Codec<T> {
    static void Read(T& value, const DataNode& node, ReadContext& context)
    {
        ReadFields(FieldAccess::Of(value), node, context);
        // Must follow ReadFields, as the hook would otherwise see the old values.
        FieldAccess::AfterRead(value);
    }

    static DataNode Write(const T& value, WriteStyle style)
    {
        // Collecting fields needs a mutable object, although writing only reads them. BeforeWrite
        // may really change it, so an object defined as const must not be written as Stored if its
        // hook modifies members.
        T& owner = const_cast<T&>(value);
        if (style == WriteStyle::Stored)
            FieldAccess::BeforeWrite(owner);
        return WriteFields(FieldAccess::Of(owner), style);
    }

    static void Repoint(T& value, const CloneMap& clones)
    {
        // Each field goes through its own type, so references inside nested classes and lists are
        // reached too.
        for (const Field& field : FieldAccess::Of(value))
            field.type->repoint(field.value, clones);
    }
};

// Declares a codec whose functions are defined elsewhere. It has no Repoint, so cloning leaves
// these types as they were copied.
#define HALVIK_DECLARE_CODEC(Type)                                                                                     \
    template <>                                                                                                        \
    struct Codec<Type> {                                                                                               \
        static void Read(Type& value, const DataNode& node, ReadContext& context);                                     \
        static DataNode Write(const Type& value, WriteStyle style);                                                    \
    }

// A full specialization wins over the template for integral types below; without it bool would be
// read as a whole number.
HALVIK_DECLARE_CODEC(bool);
HALVIK_DECLARE_CODEC(float);
HALVIK_DECLARE_CODEC(double);
HALVIK_DECLARE_CODEC(std::string);
HALVIK_DECLARE_CODEC(Vec2);
HALVIK_DECLARE_CODEC(Vec3);
HALVIK_DECLARE_CODEC(Vec4);
HALVIK_DECLARE_CODEC(Vec2i);
HALVIK_DECLARE_CODEC(Vec3i);
HALVIK_DECLARE_CODEC(Quat);
HALVIK_DECLARE_CODEC(Rect);
HALVIK_DECLARE_CODEC(Color);
HALVIK_DECLARE_CODEC(Curve);
HALVIK_DECLARE_CODEC(Gradient);
HALVIK_DECLARE_CODEC(DataNode);

template <std::integral T>
struct Codec<T> {
    static void Read(T& value, const DataNode& node, ReadContext&)
    {
        const std::int64_t number = node.AsInt64();
        // Checked before the cast, which would wrap silently: 300 for an 8-bit unsigned field
        // fails here and leaves the field unchanged.
        if (!std::in_range<T>(number))
            node.Fail("the number is out of range");
        value = static_cast<T>(number);
    }

    static DataNode Write(T value, WriteStyle) { return DataNode{DataNode::Kind::Number, std::to_string(value)}; }
};

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const DataNode& node, ReadContext&)
    {
        value = static_cast<T>(Detail::ReadEnum(node, EnumEntries<T>()));
    }

    static DataNode Write(T value, WriteStyle style)
    {
        // A value without an enumerator, such as two flags combined into 5, has no name and is
        // written as a number even in the readable style.
        if (style == WriteStyle::Readable && !EnumName(value).empty())
            return DataNode::String(std::string{EnumName(value)});
        return DataNode::Whole(static_cast<std::int64_t>(value));
    }
};

template <class T>
struct Codec<std::vector<T>> : Detail::ListCodec<std::vector<T>> {
    static void Read(std::vector<T>& list, const DataNode& node, ReadContext& context)
    {
        // The data replaces the list as a whole; default elements are not kept.
        list.clear();
        for (const DataNode& item : Detail::ListItems(node)) {
            // Starts from a value-initialised element, so fields absent from the data have their
            // defaults, and only a completely read element joins the list.
            T element{};
            Detail::ReadElement(element, item, context);
            list.push_back(std::move(element));
        }
    }
};

/// A short list leaves the rest as it is; of a long one, lenient reading drops the end.
template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> : Detail::ListCodec<std::array<T, Size>> {
    static void Read(std::array<T, Size>& list, const DataNode& node, ReadContext& context)
    {
        const auto items = Detail::ListItems(node);
        if (context.isStrict && items.size() > Size)
            node.Fail("the list is too long");
        // Stops at the shorter of the two. With three places and two items the third place keeps
        // its value; with five items the last two are ignored.
        for (std::size_t index = 0; index < Size && index < items.size(); ++index)
            Detail::ReadElement(list[index], items[index], context);
    }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    static void Read(std::map<std::string, T, Order>& map, const DataNode& node, ReadContext& context)
    {
        map.clear();
        // Indexing creates the entry before it is read, so a null value in lenient data still
        // leaves its key in the map with a default value.
        for (const DataNode& item : node.Items())
            Detail::ReadElement(map[item.Key()], item, context);
    }

    static DataNode Write(const std::map<std::string, T, Order>& map, WriteStyle style)
    {
        DataNode node{DataNode::Kind::Map};
        // Append can skip the search for an earlier entry, since the keys of a map are unique.
        for (const auto& [key, value] : map)
            node.Append(key, Codec<T>::Write(value, style));
        return node;
    }

    static void Repoint(std::map<std::string, T, Order>& map, const CloneMap& clones)
    {
        for (auto& entry : map)
            Detail::Repoint(entry.second, clones);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const DataNode& node, ReadContext& context)
    {
        // Null means no value, and an empty optional is written as null, so both directions agree.
        // Otherwise a default T is put in place first and the codec fills it there.
        value.reset();
        if (!node.IsNull())
            Codec<T>::Read(*(value = T{}), node, context);
    }

    static DataNode Write(const std::optional<T>& value, WriteStyle style)
    {
        return value ? Codec<T>::Write(*value, style) : DataNode{};
    }
};

/// An asset is named by its path. A shared record is written in place; null reads as a default record, so that a list
/// of them never holds a null pointer.
template <class T>
struct Codec<Shared<T>> {
    static void Read(Shared<T>& value, const DataNode& node, ReadContext& context)
    {
        if constexpr (std::derived_from<T, Asset>) {
            // The expected type goes along with the node. The cast then turns an asset of another
            // type into null, which is why the check below looks at both pointers: a null asset is
            // accepted, a mismatched one is not.
            const Shared<Asset> asset = context.LoadAsset(node, typeid(T));
            value = std::dynamic_pointer_cast<T>(asset);
            if (asset && !value)
                node.Fail("the asset is of another type");
        } else {
            // Always a new record, so reading never changes one that other owners still hold.
            value = std::make_shared<T>();
            Detail::ReadElement(*value, node, context);
        }
    }

    static DataNode Write(const Shared<T>& value, [[maybe_unused]] WriteStyle style)
    {
        // Only the name of an asset is written, which is what LoadAsset gets back on reading; any
        // other record is written out in full.
        if constexpr (std::derived_from<T, Asset>)
            return value ? DataNode::String(value->Name()) : DataNode{};
        else
            return value ? Codec<T>::Write(*value, style) : DataNode{};
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const DataNode& node, ReadContext& context)
    {
        // Tests the object at run time, so T may be any polymorphic type the object has, not only
        // its exact class.
        const auto fits = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        value = dynamic_cast<T*>(context.FindObject(node, typeid(T), fits));
    }

    static DataNode Write(const Ref<T>& value, WriteStyle)
    {
        // The cast goes from T to Object, since the name belongs to the object. It throws if the
        // target is no Object.
        return value ? DataNode::String(dynamic_cast<Object&>(*value).Name()) : DataNode{};
    }

    static void Repoint(Ref<T>& value, const CloneMap& clones)
    {
        // CopyOf works on Object, so the reference is cast to it and the answer back to T. An
        // empty reference has nothing to look up and stays empty.
        if (value)
            value = dynamic_cast<T*>(&clones.CopyOf(dynamic_cast<Object&>(*value)));
    }
};

} // namespace Engine
