/*
 * Stores small values in Preferences and records in files, both under names from EncryptName.
 * Typed objects and trees all pass through SetUntypedJson and GetUntypedJson, which keep the order
 * of the two files: the checked copy is written first and read first, and the main file is the
 * fallback. Numbers are stored as they are, with only their names scrambled.
 */
#include "core/storage/PrefsEx.h"

#include "core/storage/Core.h"
#include "engine/base/CheckedCopy.h"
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
    // Base64 uses three signs besides letters and digits, and a slash would split the path. The
    // replacement is one way, so a name cannot be decoded back to its key.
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
    // The default is scrambled too, so that a missing preference passes through the same decoding.
    // Stored text that is not Base64 gives the default as well.
    const std::string stored = Preferences::GetString(EncryptName(key), EncryptString(defaultValue));
    return DecryptString(stored).value_or(std::string{defaultValue});
}

std::string PathOf(std::string_view key)
{
    return Folders::Current().data + "/" + EncryptName(key) + ".halvik";
}

std::string CopyPathOf(std::string_view key)
{
    return CheckedCopy::PathFor(PathOf(key));
}

bool SetUntypedObject(std::string_view key, const DataNode& value)
{
    return SetUntypedJson(key, value.ToJson());
}

DataNode GetUntypedObject(std::string_view key)
{
    const std::optional<std::string> json = GetUntypedJson(key);
    // Text that does not parse gives the same null node as a missing record.
    return json ? FromJson<DataNode>(*json).value_or(DataNode{}) : DataNode{};
}

bool SetUntypedJson(std::string_view key, std::string_view json)
{
    // One scrambled text serves both files; when the copy cannot be written, the main file is left
    // alone.
    const std::string bytes = Core::Encrypt(json);
    // The copy goes first: after a kill between the two writes it holds the newer record, and it is read first.
    if (CheckedCopy::Write(CopyPathOf(key), bytes) && Files::Write(PathOf(key), bytes))
        return true;
    Log::Error("Can't save the file: {}", key);
    OnSaveFailed()();
    return false;
}

std::optional<std::string> GetUntypedJson(std::string_view key)
{
    if (const auto copy = CheckedCopy::Read(CopyPathOf(key)))
        return Core::Decrypt(*copy);
    const std::string path = PathOf(key);
    const auto bytes = Files::Read(path);
    if (!bytes && Files::Exists(path))
        Log::Error("Can't read file: {}", key);
    // A copy that exists at this point was rejected above, while an absent one is no cause for a
    // warning.
    if (Files::Exists(CopyPathOf(key)))
        Log::Warning("[PrefsEx] the copy of {} is damaged", key);
    return bytes ? std::optional{Core::Decrypt(*bytes)} : std::nullopt;
}

void Delete(std::string_view key)
{
    // Either file is enough to take this path; a preference under the same name then stays.
    if (Files::Exists(PathOf(key)) || Files::Exists(CopyPathOf(key))) {
        Files::Remove(PathOf(key));
        Files::Remove(CopyPathOf(key));
    } else {
        Preferences::Delete(EncryptName(key));
    }
}

void ClearData()
{
    Files::EmptyFolder(Folders::Current().data);
    Files::EmptyFolder(Folders::Current().cache);
    OnDataCleared()();
}

Event<>& OnDataCleared()
{
    // Made on first use, so that a subscriber in another file's static initialisation finds it
    // ready.
    static Event<> event;
    return event;
}

Event<>& OnSaveFailed()
{
    static Event<> event;
    return event;
}

} // namespace Halvik::PrefsEx
