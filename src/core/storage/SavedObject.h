#pragma once

#include "core/storage/PrefsEx.h"

namespace Halvik {

/// A saved object that is held in memory. It loads on first use, so that no write can come before the load, and is
/// forgotten when the data is wiped. It must last as long as the process.
template <class T>
class SavedObject {
public:
    explicit SavedObject(std::string key) : key{std::move(key)}
    {
        PrefsEx::OnDataCleared().Add([this] { value.reset(); });
    }
    SavedObject(const SavedObject&) = delete;
    SavedObject& operator=(const SavedObject&) = delete;

    T* operator->() { return &**this; }
    T& operator*() { return value ? *value : Load(); }

    /// When nothing is stored, what is in memory stays.
    T& Load()
    {
        value = PrefsEx::GetObject(key, value.value_or(T{}));
        return *value;
    }

    /// False when it could not be saved; true also when there is nothing to save.
    bool Save() const { return !value || PrefsEx::SetObject(key, *value); }

private:
    std::string key;
    std::optional<T> value;
};

} // namespace Halvik
