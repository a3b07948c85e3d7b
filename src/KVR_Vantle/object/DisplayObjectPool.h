#pragma once

#include "KVR_Vantle/object/ObjectPool.h"

namespace brisel {

/// A pool of display-kit objects. Placing one takes it from the pool, and removing it gives it back.
template <class Object>
class DisplayObjectPool : public ObjectPool<Object> {
public:
    using ObjectPool<Object>::ObjectPool;

    Object& GetObject() {
        Object& object = ObjectPool<Object>::GetObject();
        object.IsActive = _forceActivation;
        return object;
    }

    /// From now on an object counts as taken as soon as it is handed out.
    void ForceObjectActivation() { _forceActivation = true; }

private:
    bool _forceActivation = false;
};

} // namespace brisel
