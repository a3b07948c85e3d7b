#pragma once

namespace brisel {

/// A pooled object that is never shown. Its operations are named after those of the display kit.
class SimpleObject {
public:
    void Initialize() { _active = true; }
    void AddToDisplayList() { _active = true; }
    void RemoveFromDisplayList() { _active = false; }
    void Delete() { _active = false; }
    bool IsActive() const { return _active; }

private:
    bool _active = false;
};

} // namespace brisel
