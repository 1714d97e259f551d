#pragma once

#include "engine/base/Event.h"

#include <string>
#include <string_view>

inline namespace Engine {

/// Small values kept across runs. A value read as another type than it was set gives the fallback. Main thread only.
///
/// Changes are gathered and written on another thread shortly afterwards, so none costs a frame. Without a file they
/// live in memory only. The file has a checked copy beside it, which is read first, so that one damaged file loses
/// nothing.
namespace Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// Returns once everything is on the disk, or the write has failed.
void Save();
/// Raised when a write fails after one that did not, as on a full disk. The write is tried again every so often.
Event<>& OnWriteFailed();

// For the frame loop.
void Open(std::string file);
void SaveWhenDue();
void Close();

} // namespace Preferences
} // namespace Engine
