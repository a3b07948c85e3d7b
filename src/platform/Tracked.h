#pragma once

#include <memory>
#include <utility>

namespace brisel::platform {

/// Base of objects that others refer to without owning them, such as the owner of an event handler.
/// A `WeakRef` to such an object turns null when the object is destroyed.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Expires with this object.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

protected:
    ~Tracked() = default;

private:
    std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};

/// A pointer to a `Tracked` object that never dangles.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : _object(object) { // NOLINT(google-explicit-constructor): stands in for a pointer
        if (object != nullptr) {
            _lifetime = object->Lifetime();
        }
    }

    T* Get() const { return _lifetime.expired() ? nullptr : _object; }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _lifetime;
};

/// A callback for something that may outlive `owner`: it runs `action` only while the owner exists.
template <class Action>
auto IfAlive(const Tracked& owner, Action action) {
    return [lifetime = owner.Lifetime(), action = std::move(action)] {
        if (!lifetime.expired()) {
            action();
        }
    };
}

} // namespace brisel::platform
