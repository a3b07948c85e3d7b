#pragma once

#include "platform/display/DisplayObject.h"

#include <optional>
#include <string>
#include <vector>

namespace brisel {

/// Puts objects on the stage and on the top layer, sweeps both, and keeps the registry of one handler for each
/// object and event type.
class DisplayObjectManager {
public:
    /// Throws when the object already has a registered handler of that type.
    void RegisterListener(platform::DisplayObject& object, std::string_view type, const platform::Handler& handler);
    void UnregisterListener(const platform::DisplayObject& object, std::string_view type);
    void UnregisterAllListenersOnObject(const platform::DisplayObject& object);
    void UnregisterAllListeners();

    /// In front of everything on the stage but the top layer.
    void AddToStage(platform::DisplayObject& object);
    void AddToStageAt(platform::DisplayObject& object, std::size_t index);
    void StageSetChildIndex(platform::DisplayObject& object, std::size_t index);
    /// In front of the top layer too.
    void StageMoveToTop(platform::DisplayObject& object);
    void RemoveFromStage(platform::DisplayObject& object);
    /// Leaves only the application's root and the top layer.
    void RemoveAllFromStage();

    /// A registered object is one that a change of state may sweep away.
    void AddToTopDisplayLayer(platform::DisplayObject& object, bool registered = false);
    /// Harmless for an object that is not on the top layer.
    void RemoveFromTopDisplayLayer(platform::DisplayObject& object);
    void RemoveAllFromTopDisplayLayer();
    void RemoveAllRegisteredFromTopDisplayLayer();

private:
    struct Listener {
        platform::WeakRef<platform::DisplayObject> object;
        std::string type;
        platform::Handler handler;

        bool Is(const platform::DisplayObject& on, std::string_view of) const {
            return object.Get() == &on && type == of;
        }
    };
    using Slot = platform::WeakRef<platform::DisplayObject>;

    template <class Predicate>
    void UnregisterWhere(Predicate predicate);
    std::optional<std::size_t> FindNullIndex() const;

    std::vector<Listener> _listeners;
    std::vector<Slot> _registeredSlots;
};

} // namespace brisel
