#include "core/storage/PrefsEx.h"

#include "core/storage/Core.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"

#include <algorithm>

namespace Halvik::PrefsEx {

std::string EncryptString(std::string_view text)
{
    return Digest::ToBase64(Core::Encrypt(text));
}

std::optional<std::string> DecryptString(std::string_view text)
{
    const auto bytes = Digest::FromBase64(text);
    return bytes ? std::optional{Core::Decrypt(*bytes)} : std::nullopt;
}

std::string EncryptName(std::string_view key)
{
    std::string name = EncryptString(key);
    std::ranges::replace(name, '+', 's');
    std::ranges::replace(name, '/', 'g');
    std::ranges::replace(name, '=', 'n');
    return name;
}

void SetInt(std::string_view key, int value)
{
    Preferences::SetInt(EncryptName(key), value);
}

int GetInt(std::string_view key, int defaultValue)
{
    return Preferences::GetInt(EncryptName(key), defaultValue);
}

void SetFloat(std::string_view key, float value)
{
    Preferences::SetFloat(EncryptName(key), value);
}

float GetFloat(std::string_view key, float defaultValue)
{
    return Preferences::GetFloat(EncryptName(key), defaultValue);
}

void SetString(std::string_view key, std::string_view value)
{
    Preferences::SetString(EncryptName(key), EncryptString(value));
}

std::string GetString(std::string_view key, std::string_view defaultValue)
{
    const std::string stored = Preferences::GetString(EncryptName(key), EncryptString(defaultValue));
    return DecryptString(stored).value_or(std::string{defaultValue});
}

std::string PathOf(std::string_view key)
{
    return Folders::Current().data + "/" + EncryptName(key) + ".halvik";
}

void SetUntypedObject(std::string_view key, const DataNode& value)
{
    SetUntypedJson(key, value.ToJson());
}

DataNode GetUntypedObject(std::string_view key)
{
    const std::optional<std::string> json = GetUntypedJson(key);
    return json ? FromJson<DataNode>(*json).value_or(DataNode{}) : DataNode{};
}

void SetUntypedJson(std::string_view key, std::string_view json)
{
    if (!Files::Write(PathOf(key), Core::Encrypt(json)))
        Log::Error("Can't save the file: {}", key);
}

std::optional<std::string> GetUntypedJson(std::string_view key)
{
    const std::string path = PathOf(key);
    const auto bytes = Files::Read(path);
    if (!bytes && Files::Exists(path))
        Log::Error("Can't read file: {}", key);
    return bytes ? std::optional{Core::Decrypt(*bytes)} : std::nullopt;
}

void Delete(std::string_view key)
{
    if (Files::Exists(PathOf(key)))
        Files::Remove(PathOf(key));
    else
        Preferences::Delete(EncryptName(key));
}

void ClearData()
{
    Files::EmptyFolder(Folders::Current().data);
    Files::EmptyFolder(Folders::Current().cache);
    OnDataCleared()();
}

Event<>& OnDataCleared()
{
    static Event<> event;
    return event;
}

} // namespace Halvik::PrefsEx
