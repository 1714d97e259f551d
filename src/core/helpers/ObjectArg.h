#pragma once

#include "engine/scene/RectTransform.h"

/// The first argument of the hierarchy helpers: a scene object, given as itself or as any of its components, by
/// reference, pointer or Ref. A null one throws, as following a dead Ref does.
class ObjectArg {
public:
    ObjectArg(SceneObject& object) : object{object} {}
    ObjectArg(const Component& component) : object{component.Owner()} {}
    template <class T>
    ObjectArg(const Ref<T>& target) : ObjectArg{*target}
    {
    }
    template <class T>
    ObjectArg(T* target) : ObjectArg{Ref<std::remove_const_t<T>>{const_cast<std::remove_const_t<T>*>(target)}}
    {
    }

    SceneObject& operator*() const { return object; }
    SceneObject* operator->() const { return &object; }
    /// Throws for an object that is not part of the interface.
    RectTransform& Rectangle() const { return *object.AsRect(); }

private:
    SceneObject& object;
};
