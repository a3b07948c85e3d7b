#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace brisel {

/// A growing set of reusable objects that keep their addresses. An object is free while it is not active.
template <class Object>
class ObjectPool {
public:
    explicit ObjectPool(int length, int growth = 5) : _growth(growth) { Grow(length); }

    /// The first free object, or else the last of a new batch. It stays free until the caller uses it.
    Object& GetObject() {
        for (const auto& object : _objects) {
            if (!std::invoke(&Object::IsActive, *object)) {
                return *object;
            }
        }
        Grow(_growth);
        return *_objects.back();
    }

    /// Frees every object.
    void RemoveFromDisplayListAllObjects() {
        for (const auto& object : _objects) {
            if (std::invoke(&Object::IsActive, *object)) {
                object->RemoveFromDisplayList();
            }
        }
    }

    void DeleteAllObjects() {
        for (const auto& object : _objects) {
            object->Delete();
        }
        _objects.clear();
    }

    int Length() const { return static_cast<int>(_objects.size()); }
    /// Every object, free or not. `GetObject` may grow the list, so walk it by index where that can happen.
    const std::vector<std::unique_ptr<Object>>& ObjectVector() const { return _objects; }

private:
    void Grow(int count) {
        for (int i = 0; i < count; ++i) {
            _objects.push_back(std::make_unique<Object>());
        }
    }

    std::vector<std::unique_ptr<Object>> _objects;
    int _growth;
};

/// A pool of `SimpleObject`s.
template <class Object>
using SimpleObjectPool = ObjectPool<Object>;

} // namespace brisel
