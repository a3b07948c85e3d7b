#pragma once

#include "support/ChildProcess.h"

#include <gtest/gtest.h>

namespace brisel {

/// Plays an earlier run of the application, for a test of what survives a restart: `body` builds its own `Driver`
/// on the test's data directory, in a child process. Its failed expectations fail the test.
inline void EarlierRun(const std::function<void()>& body) {
    const int exitCode = RunInChildProcess([&] {
        body();
        return testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(exitCode, 0) << "an earlier run failed";
}

} // namespace brisel
