#pragma once

#include <vector>

inline namespace Engine {

/// The enabled components of one class, in the order of their enabling, so that a frame need not search the scene.
/// The class adds and removes itself in its hooks.
template <class T>
class Enabled {
public:
    static const std::vector<T*>& All() { return List(); }
    static void Add(T& component) { List().push_back(&component); }
    static void Remove(T& component) { std::erase(List(), &component); }

private:
    /// Never destroyed, as the scene is not.
    static std::vector<T*>& List()
    {
        static auto* list = new std::vector<T*>;
        return *list;
    }
};

} // namespace Engine
