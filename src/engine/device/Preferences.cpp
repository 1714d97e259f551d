/*
 * Keeps three tables of values in memory and writes them as JSON on another thread. A change gives
 * the store a due time; SaveWhenDue collects the result of a finished write and starts the next
 * one when that time has come. Save does the same without regard to the time and waits for the
 * result. Open and Close both go through Save, so pending changes go to the old file before it is
 * let go. A write starts only after the previous one was collected, so two never overlap.
 */
#include "engine/device/Preferences.h"

#include "engine/base/CheckedCopy.h"
#include "engine/base/Fields.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

#include <future>

inline namespace Engine {
namespace Preferences {
namespace {

constexpr double GatherSeconds = 0.5;
constexpr double RetrySeconds = 10;

// The transparent comparison lets a string_view be looked up without building a string.
template <class T>
using Table = std::map<std::string, T, std::less<>>;

struct Values {
    Table<int> ints;
    Table<float> floats;
    Table<std::string> strings;
    HALVIK_RECORD(Values, ints, floats, strings)
};

struct Store {
    std::string file;
    Values values;
    /// When the unsaved changes are to be written.
    std::optional<double> due;
    std::future<bool> writing;
    /// Whether the last write failed, so that a run of failures is raised once.
    bool isWriteFailing = false;
};

Store& TheStore()
{
    static Store* store = new Store;
    return *store;
}

void SaveIn(double seconds)
{
    // An earlier time stands, so steady changes cannot put the write off: changes at 10.0 and 10.3
    // seconds are both due at 10.5.
    if (!TheStore().due)
        TheStore().due = Time::SinceStartup() + seconds;
}

template <class T>
T Get(const Table<T>& table, std::string_view key, T fallback)
{
    const auto found = table.find(key);
    return found == table.end() ? fallback : found->second;
}

template <class T>
void Set(Table<T>& table, std::string_view key, T value)
{
    if (const auto found = table.find(key); found != table.end() && found->second == value)
        return;
    // Clears the key from all three tables, so that a key has one type at a time.
    Delete(key);
    table.emplace(key, std::move(value));
    SaveIn(GatherSeconds);
}

void AwaitWrite()
{
    Store& store = TheStore();
    if (!store.writing.valid())
        return;
    // Getting the result also empties the future, so each write is judged once.
    const bool wasFailing = std::exchange(store.isWriteFailing, !store.writing.get());
    if (!store.isWriteFailing)
        return;
    // If a change made during the write is already due sooner, that time is kept.
    SaveIn(RetrySeconds);
    if (!wasFailing)
        OnWriteFailed()();
}

void BeginWrite()
{
    Store& store = TheStore();
    // The task gets its own copies of the path and values, so the main thread may go on changing
    // the store; such a change sets a new due time. Without a file the due time is just cleared.
    if (std::exchange(store.due, std::nullopt) && !store.file.empty())
        store.writing = std::async(std::launch::async, [file = store.file, values = store.values] {
            // The copy goes first: after a kill between the two writes it holds the newer values, and it is read first.
            const std::string text = ToJson(values);
            return CheckedCopy::Write(CheckedCopy::PathFor(file), text) && Files::Write(file, text);
        });
}

} // namespace

bool Has(std::string_view key)
{
    const Values& values = TheStore().values;
    return values.ints.contains(key) || values.floats.contains(key) || values.strings.contains(key);
}

int GetInt(std::string_view key, int fallback)
{
    return Get(TheStore().values.ints, key, fallback);
}

float GetFloat(std::string_view key, float fallback)
{
    return Get(TheStore().values.floats, key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    return Get(TheStore().values.strings, key, std::string{fallback});
}

void SetInt(std::string_view key, int value)
{
    Set(TheStore().values.ints, key, value);
}

void SetFloat(std::string_view key, float value)
{
    Set(TheStore().values.floats, key, value);
}

void SetString(std::string_view key, std::string_view value)
{
    Set(TheStore().values.strings, key, std::string{value});
}

void Delete(std::string_view key)
{
    Values& values = TheStore().values;
    const std::string name{key};
    // Adding the counts runs all three erasures, where a logical or would stop at the first that
    // succeeds.
    if (values.ints.erase(name) + values.floats.erase(name) + values.strings.erase(name) > 0)
        SaveIn(GatherSeconds);
}

void DeleteAll()
{
    TheStore().values = {};
    SaveIn(GatherSeconds);
}

void Save()
{
    // The write under way may hold older values, so it is collected before the newer ones are
    // written. If it failed, it is due again and is retried right here.
    AwaitWrite();
    BeginWrite();
    AwaitWrite();
}

Event<>& OnWriteFailed()
{
    static Event<> event;
    return event;
}

void Open(std::string file)
{
    Close();
    std::optional<std::string> text = CheckedCopy::Read(CheckedCopy::PathFor(file));
    // A copy that is simply absent, as on a first run, is no cause for a warning.
    if (!text && Files::Exists(CheckedCopy::PathFor(file)))
        Log::Warning("[Preferences] the copy of {} is damaged", file);
    if (!text)
        text = Files::Read(file);
    if (text) {
        const auto values = FromJson<Values>(*text);
        if (!values)
            Log::Warning("[Preferences] {} is damaged; starting afresh", file);
        TheStore().values = values.value_or(Values{});
    }
    TheStore().file = std::move(file);
}

void SaveWhenDue()
{
    Store& store = TheStore();
    // Asks without waiting, since AwaitWrite would block the frame until the disk is done.
    if (store.writing.valid() && store.writing.wait_for(std::chrono::seconds{0}) != std::future_status::ready)
        return;
    AwaitWrite();
    if (store.due && Time::SinceStartup() >= *store.due)
        BeginWrite();
}

void Close()
{
    Save();
    // Also forgets the path, so values set from here on stay in memory until another file is
    // opened.
    TheStore() = {};
}

} // namespace Preferences
} // namespace Engine
