#pragma once

#include "engine/base/Fields.h"

/// JSON that carries a signature, and lists wrapped in a record. Text that cannot be read gives the empty value.
namespace Halvik::JsonEx {

/// {"data": the JSON as a text, "signature": its salted digest}.
std::string Sign(const DataNode& data, bool pretty);
/// The JSON inside a signed text; empty when the signature is asked for and does not match.
std::string Unwrap(std::string_view json, bool validateSignature);

template <class T>
std::string ToSafeJson(const T& data, bool pretty = false)
{
    return Sign(ToData(data), pretty);
}

template <class T>
T FromSafeJson(std::string_view json, bool validateSignature = true)
{
    return FromJson<T>(Unwrap(json, validateSignature)).value_or(T{});
}

template <class T>
struct ListData {
    std::vector<T> list;
    HALVIK_RECORD(ListData, list)
};

template <class T>
std::string ListToJson(const std::vector<T>& list)
{
    return ToJson(ListData<T>{list});
}

template <class T, std::size_t Size>
std::string ArrayToJson(const std::array<T, Size>& array)
{
    return ListToJson(std::vector<T>{array.begin(), array.end()});
}

template <class T>
std::vector<T> ListFromJson(std::string_view json)
{
    return FromJson<ListData<T>>(json).value_or(ListData<T>{}).list;
}

} // namespace Halvik::JsonEx
