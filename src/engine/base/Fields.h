#pragma once

#include "engine/base/Curve.h"
#include "engine/base/DataNode.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Object.h"

#include <any>
#include <array>
#include <map>
#include <optional>
#include <vector>

/// Declares the fields of a class, once, for every use: loading from content, cloning, JSON and debug dumps. Write it
/// last in the class. Parent is the base class, whose fields come first. A field's name is its key in data; a trailing
/// underscore is dropped, for keys that are C++ keywords. A class with a member `void AfterRead()` has it called after
/// each read, to mend what was stored, and likewise `void BeforeWrite()` before it is stored.
///
/// A field is a number, bool, enum class, std::string, vector, Quat, Color, Rect, Curve, Gradient, DataNode, another
/// class with fields, a Ref, a Shared asset or record, or a std::vector, std::array, std::optional or std::map of
/// those. For any other type, specialise Codec. A component or asset also needs HALVIK_REGISTER (Types.h) in its source
/// file.
#define HALVIK_FIELDS(Self, Parent, ...)                                                                               \
    friend struct ::Engine::FieldAccess;                                                                               \
    template <class Collector>                                                                                         \
    void CollectFields(Collector& fieldCollector)                                                                      \
    {                                                                                                                  \
        fieldCollector.template Add<Self, Parent>(*this, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                     \
    }

/// The same for a plain record without a base.
#define HALVIK_RECORD(Self, ...) HALVIK_FIELDS(Self, void __VA_OPT__(, ) __VA_ARGS__)

/// Attaches data for the authoring tools to fields: HALVIK_ATTRIBUTES({"icon", AssetPreviewAttribute{100}}).
#define HALVIK_ATTRIBUTES(...)                                                                                         \
    static std::vector<::Engine::FieldAttribute> ListAttributes()                                                      \
    {                                                                                                                  \
        return {__VA_ARGS__};                                                                                          \
    }

inline namespace Engine {

/// What reading needs to know beyond the node itself.
class ReadContext {
public:
    /// Content is read strictly: an unknown field is an error. Saved and received data is read leniently: unknown
    /// fields are skipped, and null leaves a value as it is.
    explicit ReadContext(bool isStrict = true) : isStrict{isStrict} {}
    virtual ~ReadContext() = default;

    /// The object that the node names, or the first of its components that fits. Only content can name one.
    virtual Object* FindObject(const DataNode& node, const std::type_info& type, bool (*fits)(Object&));
    virtual Shared<Asset> LoadAsset(const DataNode& node, const std::type_info& type);

    const bool isStrict;
};

/// Stored data spells an enumeration as its number, a dump as its name.
enum class WriteStyle { Stored, Readable };

/// Answers the copy of an object that was cloned, and the object itself otherwise.
class CloneMap {
public:
    virtual Object& CopyOf(Object& original) const = 0;

protected:
    ~CloneMap() = default;
};

/// How values of one type are read and written: `static void Read(T&, const DataNode&, ReadContext&)` and
/// `static DataNode Write(const T&, WriteStyle)`; a type that holds references also has `Repoint(T&, const CloneMap&)`.
template <class T>
struct Codec;

/// One field of one object, with its type erased.
struct Field {
    struct Type {
        const std::type_info& id;
        void (*read)(void*, const DataNode&, ReadContext&);
        DataNode (*write)(const void*, WriteStyle);
        void (*assign)(void*, const void*);
        void (*repoint)(void*, const CloneMap&);
    };

    /// Null when the field is of another type.
    template <class T>
    T* As() const
    {
        return type->id == typeid(T) ? static_cast<T*>(value) : nullptr;
    }

    std::string_view name;
    void* value;
    const Type* type;
};

using FieldList = std::vector<Field>;

void ReadFields(const FieldList& fields, const DataNode& node, ReadContext& context);
DataNode WriteFields(const FieldList& fields, WriteStyle style);

struct FieldAttribute {
    std::string_view field;
    std::any attribute;
};

} // namespace Engine

#include "engine/base/FieldCodecs.h"

inline namespace Engine {

/// Reads authored data over the value's defaults. Throws DataError.
template <class T>
void ReadData(T& value, const DataNode& node)
{
    ReadContext context;
    Codec<T>::Read(value, node, context);
}

/// The value that authored data gives; the fallback when the node is null, as a missing key is. Throws DataError.
template <class T>
T FromData(const DataNode& node, T fallback = {})
{
    if (!node.IsNull())
        ReadData(fallback, node);
    return fallback;
}

template <class T>
DataNode ToData(const T& value, WriteStyle style = WriteStyle::Stored)
{
    return Codec<T>::Write(value, style);
}

template <class T>
std::string ToJson(const T& value)
{
    return ToData(value).ToJson();
}

/// Reads saved or received data leniently. Nothing when it is null or does not fit.
template <class T>
std::optional<T> TryFromData(const DataNode& node)
{
    if (node.IsNull())
        return std::nullopt;
    try {
        ReadContext context{false};
        T value{};
        Codec<T>::Read(value, node, context);
        return value;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

template <class T>
std::optional<T> FromJson(std::string_view json)
{
    try {
        return TryFromData<T>(DataNode::ParseJson(json));
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// The attribute of that type on a field of Owner, when there is one.
template <class Attribute, class Owner>
std::optional<Attribute> FindAttribute(std::string_view field)
{
    for (const FieldAttribute& entry : FieldAccess::Attributes<Owner>())
        if (const auto* attribute = std::any_cast<Attribute>(&entry.attribute); attribute && entry.field == field)
            return *attribute;
    return std::nullopt;
}

} // namespace Engine
