#pragma once

#include <functional>
#include <vector>

namespace brisel {

/// The application's static state as it stands when this is made: the registries, the asset lists, the counts and
/// the caches. A program that runs the application more than once, one after another, takes it at its start and
/// restores it after each run, so that every run begins as it would in a fresh process.
///
/// A new static of the application belongs here: a public one in the list of values, and one behind a class's
/// `ResetStaticState` in that function.
class RegistrySnapshot {
public:
    RegistrySnapshot();

    /// Only once no application or runtime is left: whatever they left behind points to nothing after it.
    void Restore() const;

private:
    template <class... Values>
    void Keep(Values&... variables);

    std::vector<std::function<void()>> _restores;
};

} // namespace brisel
