#pragma once

#include "core/storage/PrefsEx.h"
#include "engine/device/Folders.h"

namespace Halvik {

/// A saved object that is held in memory. It loads on first use, so that no write can come before the load, and is
/// forgotten when the data is wiped. It must last as long as the process, and belongs to the folders of the game that
/// runs: where games run one after another in the process, each loads its own.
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
    T& operator*() { return value && folder == Folders::Current().data ? *value : Load(); }

    /// When nothing is stored, what is in memory stays.
    T& Load()
    {
        if (folder != Folders::Current().data) {
            folder = Folders::Current().data;
            value.reset();
        }
        value = PrefsEx::GetObject(key, value.value_or(T{}));
        return *value;
    }

    /// False when it could not be saved; true also when there is nothing to save, as when what is held is another
    /// game's.
    bool Save() const { return !value || folder != Folders::Current().data || PrefsEx::SetObject(key, *value); }

private:
    std::string key;
    std::optional<T> value;
    /// Where the value was loaded from.
    std::string folder;
};

} // namespace Halvik
