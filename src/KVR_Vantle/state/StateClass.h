#pragma once

#include "KVR_Vantle/state/StateBase.h"

#include <memory>
#include <typeinfo>

namespace brisel {

/// A class of state as a value, `StateClass::Of<TitleState>()`: it builds an instance, and recognises one.
class StateClass {
public:
    StateClass() = default;

    template <class State>
    static StateClass Of() {
        return {typeid(State), []() -> std::unique_ptr<StateBase> { return std::make_unique<State>(); }};
    }

    explicit operator bool() const { return _type != nullptr; }

    std::unique_ptr<StateBase> Create() const { return _create(); }
    /// Whether `state` is an instance of exactly this class.
    bool Matches(const StateBase* state) const {
        return _type != nullptr && state != nullptr && typeid(*state) == *_type;
    }

private:
    using Factory = std::unique_ptr<StateBase> (*)();

    StateClass(const std::type_info& type, Factory create) : _type(&type), _create(create) {}

    const std::type_info* _type = nullptr;
    Factory _create = nullptr;
};

} // namespace brisel
