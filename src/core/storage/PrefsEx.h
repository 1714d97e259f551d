#pragma once

#include "engine/base/Event.h"
#include "engine/base/Fields.h"

/// What the game keeps on the device: preferences under scrambled names, and records in scrambled files. Each record
/// has a second copy that checks itself, so that one damaged file loses nothing. Nothing here throws; a record whose
/// copies are both missing or damaged reads as the caller's default. Main thread only.
namespace Halvik::PrefsEx {

std::string EncryptString(std::string_view text);
/// Nothing for a text that is not Base64.
std::optional<std::string> DecryptString(std::string_view text);
/// Only letters and digits, so that any key can name a file.
std::string EncryptName(std::string_view key);

void SetInt(std::string_view key, int value);
int GetInt(std::string_view key, int defaultValue = 0);
void SetFloat(std::string_view key, float value);
float GetFloat(std::string_view key, float defaultValue = 0);
void SetString(std::string_view key, std::string_view value);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

/// The file that holds the key's object.
std::string PathOf(std::string_view key);
/// The checked copy of that file.
std::string CopyPathOf(std::string_view key);
/// Saves a tree as it stands. Both files are replaced in one step each: a save that fails is logged, raises
/// OnSaveFailed and leaves the old record. False then.
bool SetUntypedObject(std::string_view key, const DataNode& value);
/// A null node when there is none.
DataNode GetUntypedObject(std::string_view key);
/// The same file as JSON text, which is neither checked nor parsed: for a record too large to pass through a tree.
bool SetUntypedJson(std::string_view key, std::string_view json);
/// The checked copy's text, or else the file's. Nothing when there is neither.
std::optional<std::string> GetUntypedJson(std::string_view key);

/// The one member of a typed object's file.
inline constexpr std::string_view ObjectMember = "obj";

/// The text of a typed object's file.
template <class T>
std::string ObjectJson(const T& value)
{
    DataNode objectData;
    objectData.Set(ObjectMember, ToData(value));
    return objectData.ToJson();
}

/// Reads the text of a typed object's file leniently. Nothing when it is malformed or holds no such object.
template <class T>
std::optional<T> ObjectFromJson(std::string_view json)
{
    try {
        const DataNode objectData = DataNode::ParseJson(json);
        return objectData.IsMap() ? TryFromData<T>(objectData[ObjectMember]) : std::nullopt;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

template <class T>
bool SetObject(std::string_view key, const T& value)
{
    return SetUntypedJson(key, ObjectJson(value));
}

template <class T>
T GetObject(std::string_view key, T defaultValue = {})
{
    const std::optional<std::string> json = GetUntypedJson(key);
    std::optional<T> value = json ? ObjectFromJson<T>(*json) : std::nullopt;
    return value ? std::move(*value) : std::move(defaultValue);
}

/// Removes the key's object and its copy or, when it has neither, its preference.
void Delete(std::string_view key);
/// Empties the data and cache folders. The preferences stay.
void ClearData();
/// Raised by ClearData, so that what is held in memory is not saved back.
Event<>& OnDataCleared();
/// Raised when a record could not be saved, as on a full disk.
Event<>& OnSaveFailed();

} // namespace Halvik::PrefsEx
