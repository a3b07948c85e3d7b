#include "platform/services/local/GameRecords.h"

#include "platform/storage/UnsavedChanges.h"
#include "support/DataDirectory.h"

#include <gmock/gmock.h>

namespace brisel::platform {
namespace {

// The changes of a transaction that is still gathering while the disk comes back are made once, whichever way they
// land: the kept ones must not land beneath it and leave its later changes to the file on their own.
TEST(GameRecordsTest, ATransactionOpenWhileKeptChangesLandIsMadeOnce) {
    const DataDirectory folder;
    const std::string path = folder.Path() + "/records.db";
    UnsavedChanges unsaved;
    GameRecords records(path, &unsaved);
    records.AddSteps("a", 1);
    ASSERT_TRUE(records.Commit());

    Database rival(path);
    ASSERT_TRUE(rival.Execute("BEGIN IMMEDIATE"));
    testing::internal::CaptureStderr();
    records.AddSteps("a", 2);
    EXPECT_TRUE(records.Commit());
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(unsaved.Empty());

    records.AddSteps("a", 4);
    ASSERT_TRUE(rival.Execute("ROLLBACK"));
    unsaved.RetryAll();
    records.AddSteps("a", 8);
    EXPECT_EQ(records.Steps("a", 100), 15);
    EXPECT_TRUE(records.Commit());
    unsaved.RetryAll();

    EXPECT_TRUE(unsaved.Empty());
    EXPECT_EQ(records.Steps("a", 100), 15);
    EXPECT_EQ(GameRecords(path).Steps("a", 100), 15);
}

} // namespace
} // namespace brisel::platform
