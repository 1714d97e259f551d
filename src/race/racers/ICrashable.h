#pragma once

inline namespace Engine {
class SceneObject;
}

/// Something that a traffic car can crash into.
class ICrashable {
public:
    /// `other` is the traffic car's body; null for a crash that another client reported.
    virtual void OnCrashed(SceneObject* other) = 0;

protected:
    ~ICrashable() = default;
};
