/*
 * Manages what lies on the stage and on the top layer, and which handlers were registered through
 * it. Both registries hold weak references, so an object may be destroyed without being
 * unregistered; its entry then reads as null and is pruned or reused later. The stage functions
 * work by child index and count on the top layer being the last child. Top layer objects added as
 * registered also take a slot, which lets them be swept away while the others stay.
 */
#include "KVR_Vantle/display/DisplayObjectManager.h"

#include "KVR_Vantle/Global.h"
#include "KVR_Vantle/display/TopDisplayLayer.h"
#include "platform/Diagnostics.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace brisel {

using platform::DisplayObject;

void DisplayObjectManager::RegisterListener(DisplayObject& object, std::string_view type,
                                            const platform::Handler& handler) {
    // Entries of destroyed objects match no lookup, so without this they would pile up.
    std::erase_if(_listeners, [](const Listener& listener) { return listener.object.Get() == nullptr; });
    const auto isTaken = [&](const Listener& listener) { return listener.Is(object, type); };
    if (std::ranges::any_of(_listeners, isTaken)) {
        throw std::logic_error("An event listener of type " + std::string(type) + " has already been added to this " +
                               platform::ClassName(typeid(object)) + ".");
    }
    _listeners.push_back({&object, std::string(type), handler});
    object.AddEventListener(type, handler);
}

template <class Predicate>
void DisplayObjectManager::UnregisterWhere(Predicate predicate) {
    std::erase_if(_listeners, [&](const Listener& listener) {
        DisplayObject* object = listener.object.Get();
        const bool chosen = predicate(listener);
        // A destroyed object has nothing left to detach from, but its entry is still dropped.
        if (chosen && object != nullptr) {
            object->RemoveEventListener(listener.type, listener.handler);
        }
        return chosen;
    });
}

void DisplayObjectManager::UnregisterListener(const DisplayObject& object, std::string_view type) {
    UnregisterWhere([&](const Listener& listener) { return listener.Is(object, type); });
}

void DisplayObjectManager::UnregisterAllListenersOnObject(const DisplayObject& object) {
    UnregisterWhere([&](const Listener& listener) { return listener.object.Get() == &object; });
}

void DisplayObjectManager::UnregisterAllListeners() {
    UnregisterWhere([](const Listener& /*listener*/) { return true; });
}

void DisplayObjectManager::AddToStage(DisplayObject& object) {
    // Taken out first so that the count below does not include the object itself. With 3 children
    // left it goes in at index 2, and the top layer moves up to 3.
    object.RemoveFromParent();
    AddToStageAt(object, Global::StageRef->NumChildren() - 1);
}

void DisplayObjectManager::AddToStageAt(DisplayObject& object, std::size_t index) {
    Global::StageRef->AddChildAt(object, index);
}

void DisplayObjectManager::StageSetChildIndex(DisplayObject& object, std::size_t index) {
    RemoveFromStage(object);
    AddToStageAt(object, index);
}

void DisplayObjectManager::StageMoveToTop(DisplayObject& object) {
    // The object must already be on the stage, as the count includes it. Of 4 children, 3 remain
    // after its removal, and index 3 then puts it behind none.
    StageSetChildIndex(object, Global::StageRef->NumChildren() - 1);
}

void DisplayObjectManager::RemoveFromStage(DisplayObject& object) {
    Global::StageRef->RemoveChild(object);
}

void DisplayObjectManager::RemoveAllFromStage() {
    const platform::Stage& stage = *Global::StageRef;
    while (stage.NumChildren() > 2) {
        // Takes the child just below the last one each time: of 5 children, those at 3, 2 and 1
        // go, and the first and last remain.
        RemoveFromStage(*stage.Children()[stage.NumChildren() - 2]);
    }
}

void DisplayObjectManager::AddToTopDisplayLayer(DisplayObject& object, bool registered) {
    // Clears any earlier slot, so an object never holds two, and adding it again unregistered ends
    // its registration.
    RemoveFromTopDisplayLayer(object);
    Global::TopDisplayLayerRef->AddChild(object);
    if (!registered) {
        return;
    }
    if (const std::optional<std::size_t> index = FindNullIndex()) {
        _registeredSlots[*index] = &object;
    } else {
        _registeredSlots.emplace_back(&object);
    }
}

void DisplayObjectManager::RemoveFromTopDisplayLayer(DisplayObject& object) {
    // An object that sits in another container keeps its parent, yet its slot is still cleared
    // below.
    if (object.Parent() == Global::TopDisplayLayerRef) {
        object.RemoveFromParent();
    }
    // The slot is emptied rather than erased, because RemoveAllRegisteredFromTopDisplayLayer calls
    // this while it walks the same vector.
    if (const auto slot = std::ranges::find(_registeredSlots, &object, &Slot::Get); slot != _registeredSlots.end()) {
        *slot = {};
    }
}

void DisplayObjectManager::RemoveAllFromTopDisplayLayer() {
    // The registered objects go first so that their slots are emptied too; RemoveChildren alone
    // would leave them filled.
    RemoveAllRegisteredFromTopDisplayLayer();
    Global::TopDisplayLayerRef->RemoveChildren();
}

void DisplayObjectManager::RemoveAllRegisteredFromTopDisplayLayer() {
    if (Global::TopDisplayLayerRef->NumChildren() == 0) {
        return;
    }
    for (const Slot& slot : _registeredSlots) {
        if (DisplayObject* object = slot.Get()) {
            RemoveFromTopDisplayLayer(*object);
        }
    }
}

std::optional<std::size_t> DisplayObjectManager::FindNullIndex() const {
    // Finds cleared slots and those whose object has been destroyed alike, since both read as
    // null.
    const auto empty = std::ranges::find(_registeredSlots, nullptr, &Slot::Get);
    return empty == _registeredSlots.end() ? std::nullopt
                                           : std::optional<std::size_t>(empty - _registeredSlots.begin());
}

} // namespace brisel
