#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

inline namespace Engine {

/// Names one object for as long as it lives, and never a later one. The default names nothing.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    /// The current generation of every slot. Slot 0 never matches.
    static const std::uint32_t* generations;
};

/// Anything that a Ref can point at: scene objects, components and assets. Main thread only.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const = 0;
    ObjectId InstanceId() const { return instanceId; }

protected:
    Object();
    /// Makes every Ref to this object read null from now on, ahead of the release of its memory.
    void Invalidate();

private:
    ObjectId instanceId;
};

/// Loaded or made once and shared by its users through std::shared_ptr: textures, meshes, clips, configuration.
class Asset : public Object {
public:
    const std::string& Name() const final { return assetName; }
    void SetName(std::string name) { assetName = std::move(name); }

    /// Runs after the fields were read from content.
    virtual void OnLoaded() {}
    /// Runs when the build verifies the content. An exception fails the build at the asset's file.
    virtual void Validate() const {}

private:
    std::string assetName;
};

template <class T>
using Shared = std::shared_ptr<T>;

[[noreturn]] void ThrowNullReference();

/// A checked pointer to an object owned elsewhere. It reads null once the object is gone, and following it then throws,
/// which ends only the current hook or task. T may also be an interface that the object implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer{object}, id{object ? IdOf(*object) : ObjectId{}} {}
    Ref(T& object) : Ref{&object} {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : pointer{other.Get()}, id{other.Id()}
    {
    }

    T* Get() const { return id.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!id.IsAlive())
            ThrowNullReference();
        return pointer;
    }

    /// Still tells two objects apart after they are gone, which comparing the references does not.
    ObjectId Id() const { return id; }

private:
    static ObjectId IdOf(T& object)
    {
        if constexpr (std::derived_from<T, Object>)
            return object.Object::InstanceId();
        else
            return dynamic_cast<const Object&>(object).InstanceId();
    }

    T* pointer = nullptr;
    ObjectId id;
};

/// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback>
auto Guarded(const Object& owner, Callback callback)
{
    return [id = owner.InstanceId(), callback = std::move(callback)](auto&&... args) mutable
        requires std::invocable<Callback&, decltype(args)...>
    {
        if (id.IsAlive())
            callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace Engine
