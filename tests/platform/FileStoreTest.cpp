/*
 * Drives a file store over a disk whose failures the tests switch on and off, and compares what
 * the store answers, what lies in the folder and what the record of unsaved changes lists. A write
 * may still be waiting when its call returns, so a test flushes or destroys the store before it
 * expects new content in the folder. The fixture shares the disk with the store, which lets a test
 * cure or break it between two flushes.
 */
#include "platform/storage/FileStore.h"

#include "platform/storage/Disk.h"
#include "platform/storage/UnsavedChanges.h"
#include "support/DataDirectory.h"

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <mutex>

namespace brisel::platform {
namespace {

/// A disk that can be held up, be unreadable, or be full after half of every write.
struct MoodyDisk : Disk {
    void Write(const std::string& path, std::string_view content) override {
        // Held for the whole write, so a test that holds `busy` stalls the store before anything
        // is counted or put down. Failed attempts are counted too.
        const std::scoped_lock lock(busy);
        ++writes;
        // An empty `refused` is ruled out first, because every path starts with the empty string.
        const bool fails = full || (!refused.empty() && path.starts_with(refused));
        // A failing write still passes on the first half, 2 of the 5 bytes of "newer", so writing
        // straight over the old file would damage it.
        Disk::Write(path, fails ? content.substr(0, content.size() / 2) : content);
        if (fails) {
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
        }
    }

    std::optional<std::string> Read(const std::string& path) override {
        return unreadable ? throw std::system_error(std::make_error_code(std::errc::io_error)) : Disk::Read(path);
    }

    bool unreadable = false;
    std::mutex busy;
    // Atomic because tests switch it without holding `busy`, while a write may read it on another
    // thread.
    std::atomic<bool> full = false;
    /// Writes of this file fail as on a full disk; set while holding `busy`.
    std::string refused;
    std::atomic<int> writes = 0;
};

struct FileStoreTest : testing::Test {
    // Members are built before this body runs, so the store exists before the file does.
    FileStoreTest() { folder.Write("file", "old"); }

    DataDirectory folder;
    std::string file = folder.Path() + "/file";
    std::shared_ptr<MoodyDisk> disk = std::make_shared<MoodyDisk>();
    UnsavedChanges unsaved;
    // Optional, so that a test can end the store early. Declared last, it is destroyed first,
    // while the record it points to still exists.
    std::optional<FileStore> store{std::in_place, disk, &unsaved};
};

TEST_F(FileStoreTest, NobodyWaitsForASlowDiskAndEverythingIsSavedAtTheEnd) {
    const std::string other = folder.Path() + "/other";
    {
        // With the disk held here, the calls below can return only if the store does its writing
        // on another thread.
        const std::scoped_lock stall(disk->busy);
        store->Write(file, "first");
        store->Write(other, "");
        // An empty file and a missing one are different answers: empty text here, `nullopt` after
        // the removal.
        EXPECT_EQ(store->Read(other), "");
        store->Remove(other);
        store->Write(file, "second");
        store->Write(file, "new");
        EXPECT_EQ(store->Read(file), "new");
        EXPECT_EQ(store->Read(other), std::nullopt);
        EXPECT_EQ(folder.Read("file"), "old");
    }
    // The stall has to be over by now, since the destructor waits until the queued changes have
    // landed.
    store.reset();
    EXPECT_EQ(folder.Read("file"), "new");
    EXPECT_EQ(folder.Read("other"), std::nullopt);
}

TEST_F(FileStoreTest, UnchangedContentIsNotWrittenAgain) {
    // The first content equals what is in the folder and the third what was just saved, so only
    // the second costs a write.
    for (const char* content : {"old", "new", "new"}) {
        store->Write(file, content);
        store->Flush();
    }
    EXPECT_EQ(disk->writes, 1);
}

TEST_F(FileStoreTest, AFailedWriteKeepsTheOldFileIsReportedOnceAndIsTriedAgain) {
    disk->full = true;
    testing::internal::CaptureStderr();
    for (const char* content : {"newer", "newest"}) {
        store->Write(file, content);
        store->Flush();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "brisel: cannot save " + file + ": No space left on device\n");
    EXPECT_EQ(folder.Read("file"), "old");
    // Only `file` itself may remain; a half-written attempt leaves nothing beside it.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 1);
    EXPECT_EQ(store->Read(file), "newest");
    EXPECT_EQ(unsaved.Failure(), SaveFailure::DISK_FULL);

    disk->full = false;
    // The store already answers "newest", but the disk does not hold it, so this must not pass for
    // unchanged content.
    store->Write(file, "newest");
    store->Flush();
    EXPECT_EQ(folder.Read("file"), "newest");
    EXPECT_TRUE(unsaved.Empty());
}

TEST_F(FileStoreTest, ChangesLandInTheirOrderSoALaterOneWaitsForAnEarlierOneThatFailed) {
    folder.Write("marker", "");
    disk->full = true;
    testing::internal::CaptureStderr();
    store->Write(file, "new");
    // A full disk fails writes only, so this removal stays undone purely because it waits behind
    // the failed write.
    store->Remove(folder.Path() + "/marker");
    store->Flush();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(folder.Read("file"), "old");
    EXPECT_EQ(folder.Read("marker"), "");
    // Both are unsaved, the one that waits as well as the one that fails.
    EXPECT_EQ(unsaved.Files().size(), 2);

    disk->full = false;
    store->Flush();
    EXPECT_EQ(folder.Read("file"), "new");
    EXPECT_EQ(folder.Read("marker"), std::nullopt);
    EXPECT_TRUE(unsaved.Empty());
}

TEST_F(FileStoreTest, AFileIsListedAsUnsavedOnlyUntilItsOwnChangesHaveLanded) {
    const std::string other = folder.Path() + "/other";
    const auto unsavedPaths = [&] {
        std::vector<std::string> paths;
        for (const UnsavedChanges::File& waiting : unsaved.Files()) {
            paths.push_back(waiting.path);
        }
        return paths;
    };
    disk->full = true;
    testing::internal::CaptureStderr();
    store->Write(file, "new");
    store->Write(other, "other");
    store->Flush();
    testing::internal::GetCapturedStderr();
    EXPECT_THAT(unsavedPaths(), testing::ElementsAre(file, other));

    {
        // Both switches change under one lock, so no write can see the disk cured before `other`
        // is refused.
        const std::scoped_lock lock(disk->busy);
        disk->refused = other;
        disk->full = false;
    }
    store->Flush();
    EXPECT_EQ(folder.Read("file"), "new");
    EXPECT_THAT(unsavedPaths(), testing::ElementsAre(other));

    {
        const std::scoped_lock lock(disk->busy);
        disk->refused.clear();
    }
    store->Flush();
    EXPECT_EQ(folder.Read("other"), "other");
    EXPECT_TRUE(unsaved.Empty());
}

TEST_F(FileStoreTest, WhatCannotBeSavedByTheEndStaysMarkedAsUnsaved) {
    disk->full = true;
    testing::internal::CaptureStderr();
    store->Write(file, "new");
    // Ending the store must not wait for a disk that stays full. The record belongs to the fixture
    // and outlives it.
    store.reset();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(folder.Read("file"), "old");
    ASSERT_EQ(unsaved.Files().size(), 1);
    EXPECT_EQ(unsaved.Files().front().path, file);
}

TEST_F(FileStoreTest, AFileThatCannotBeReadIsReportedAndNotOverwritten) {
    disk->unreadable = true;
    testing::internal::CaptureStderr();
    // A failed read is answered like a missing file, yet it bars later writes from landing: the
    // new content is kept and answered, while the old file stays.
    EXPECT_EQ(store->Read(file), std::nullopt);
    store->Write(file, "new");
    store->Flush();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "brisel: cannot read " + file + ": Input/output error\n");
    EXPECT_EQ(store->Read(file), "new");
    EXPECT_EQ(folder.Read("file"), "old");
    EXPECT_EQ(unsaved.Failure(), SaveFailure::DISK_ERROR);
}

} // namespace
} // namespace brisel::platform
