/*
 * Checks that a locked directory refuses a second lock until the first is released, and that a
 * failure to lock for other reasons is only reported. The second test passes in its own lock
 * function to play each error.
 */
#include "platform/desktop/DirectoryLock.h"

#include "support/DataDirectory.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>

namespace brisel::platform {
namespace {

using testing::HasSubstr;

TEST(DirectoryLockTest, OneLockAtATimeHoldsADirectory) {
    const DataDirectory folder;
    std::optional<DirectoryLock> first(std::in_place, folder.Path());
    EXPECT_TRUE(first->Held());
    EXPECT_THAT([&] { DirectoryLock second(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("the game is already running")));
    first.reset();
    // This would throw if the first lock were still in place.
    EXPECT_TRUE(DirectoryLock(folder.Path()).Held());
}

/// Only another copy's lock refuses the start: a file system that gives no locks is used without one, and says so.
TEST(DirectoryLockTest, AFileSystemThatCannotLockIsUsedWithoutALock) {
    // Static, so that `refuse` needs no capture, which a plain function pointer would not allow.
    static int refusal = 0;
    const auto refuse = [](int /*descriptor*/, int /*operation*/) {
        errno = refusal;
        return -1;
    };
    const DataDirectory folder;
    for (const int error : {ENOLCK, EINVAL, EBADF, EINTR}) {
        SCOPED_TRACE(error);
        refusal = error;
        testing::internal::CaptureStderr();
        const DirectoryLock lock(folder.Path(), refuse);
        EXPECT_FALSE(lock.Held());
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("brisel: cannot lock the data directory " + folder.Path() + " \\(" +
                                          std::strerror(error) + "\\), so nothing keeps [^\n]*\n"));
    }
    // The one error that means somebody else holds the lock, so here the constructor throws.
    refusal = EWOULDBLOCK;
    EXPECT_THROW(DirectoryLock(folder.Path(), refuse), std::runtime_error);
}

} // namespace
} // namespace brisel::platform
