#pragma once

#include "engine/base/Log.h"
#include "engine/base/Object.h"

#include <functional>
#include <optional>
#include <vector>

inline namespace Engine {

using Action = std::function<void()>;

/// A list of listeners, called in the order they were added. Main thread only.
///
/// Raising calls the list as it stood at that moment, so listeners may add, remove and destroy freely, even the event
/// itself. A listener whose owner is gone is skipped; one that throws is logged and the others still run.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    /// Listens until the owner is destroyed or removed.
    void Add(const Object& owner, Callback callback) { Append({owner.InstanceId(), std::move(callback)}); }
    /// Listens for as long as the event exists.
    void Add(Callback callback) { Append({std::nullopt, std::move(callback)}); }

    void Remove(const Object& owner)
    {
        std::erase_if(Edit(), [&](const Listener& listener) { return listener.owner == owner.InstanceId(); });
    }

    void Clear() { listeners.reset(); }

    void operator()(Args... args) const
    {
        if (const auto current = listeners)
            for (const Listener& listener : *current)
                if (listener.IsAlive())
                    RunLogged([&] { listener.callback(args...); });
    }

private:
    struct Listener {
        std::optional<ObjectId> owner;
        Callback callback;

        bool IsAlive() const { return !owner || owner->IsAlive(); }
    };

    void Append(Listener listener)
    {
        if (listener.callback)
            Edit().push_back(std::move(listener));
    }

    /// A fresh list of the living listeners; a raise in progress keeps the old one.
    std::vector<Listener>& Edit()
    {
        listeners =
            listeners ? std::make_shared<std::vector<Listener>>(*listeners) : std::make_shared<std::vector<Listener>>();
        std::erase_if(*listeners, [](const Listener& listener) { return !listener.IsAlive(); });
        return *listeners;
    }

    std::shared_ptr<std::vector<Listener>> listeners;
};

} // namespace Engine
