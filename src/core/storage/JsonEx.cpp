/*
 * Wraps JSON as a text beside a salted digest of that exact text, so checking it needs no second
 * serialisation.
 */
#include "core/storage/JsonEx.h"

#include "core/storage/Core.h"

namespace Halvik::JsonEx {
namespace {

struct SignedData {
    std::string data;
    std::string signature;
    HALVIK_RECORD(SignedData, data, signature)
};

std::string SignatureOf(std::string_view json)
{
    return Core::ComputeMD5(json, Core::Salt());
}

} // namespace

std::string Sign(const DataNode& data, bool pretty)
{
    const std::string json = data.ToJson();
    if (!pretty)
        return ToJson(SignedData{json, SignatureOf(json)});
    // Only the wrapper is laid out; the signed text stays as it was, so both forms pass the same
    // check.
    return fmt::format("{{\n    \"data\": {},\n    \"signature\": {}\n}}", ToJson(json), ToJson(SignatureOf(json)));
}

std::string Unwrap(std::string_view json, bool validateSignature)
{
    // Unreadable input becomes an empty record, which yields an empty text with or without the
    // check.
    const SignedData record = FromJson<SignedData>(json).value_or(SignedData{});
    return !validateSignature || record.signature == SignatureOf(record.data) ? record.data : "";
}

} // namespace Halvik::JsonEx
