/*
 * Checks text files and the SQLite database by comparing what the framework reports with what lies
 * in a temporary folder. The fixture's members depend on their order: the folder gives the
 * framework its path, and the framework must exist before the loader is taken from `Global`.
 * Database tests go through `Open` and `Query`, and call `Open` again to see whether the contents
 * outlast the connection. Several tests damage or block the file between two such calls.
 */
#include "KVR_Vantle/FrameworkFixture.h"
#include "KVR_Vantle/data/DataLoader.h"
#include "KVR_Vantle/data/sqlite/SQLiteManager.h"
#include "platform/Runtime.h"
#include "platform/storage/UnsavedChanges.h"

#include <filesystem>

namespace brisel {
namespace {

struct StorageTest : testing::Test {
    // Hands out the manager's own result by reference, so look at it before running another
    // statement.
    const SQLResult& Query(std::string_view statement) {
        Global::SQLiteManagerRef->ExecuteQuery("scores.db", statement);
        return Global::SQLiteManagerRef->Result();
    }
    void Open() { Global::SQLiteManagerRef->Open(storage, "scores.db"); }

    DataDirectory folder;
    Framework framework{{.dataDirectory = folder.Path()}};
    DataLoader& files = *Global::DataLoaderRef;
    const platform::Directory& storage = DataLoader::StorageDirectory();
};

TEST_F(StorageTest, EachModeWritesExactlyItsText) {
    // The two bytes of "é" in UTF-8 show that `UPDATE` overwrites bytes from the start and keeps
    // the rest: "12" gives way and "34" stays. Each round first puts "1234" back.
    for (const auto& [mode, content] :
         {std::pair{FileMode::WRITE, "é"}, {FileMode::APPEND, "1234é"}, {FileMode::UPDATE, "é34"}}) {
        files.WriteToTextFile("1234", "file");
        files.WriteToTextFile("é", storage, "file", mode);
        EXPECT_EQ(files.LoadFromTextFile("file"), content);
        EXPECT_EQ(framework.SavedFile("file"), content);
    }
    files.CreateNewFile("file");
    // An empty file reads as "" and an absent one as `nullopt`, which tells creating over an old
    // file from deleting it.
    EXPECT_EQ(framework.SavedFile("file"), "");
    files.DeleteFile("file");
    EXPECT_FALSE(files.CheckIfFileExists("file"));
    EXPECT_EQ(framework.SavedFile("file"), std::nullopt);
}

TEST_F(StorageTest, AKeptTextIsReplacedOnlyOnRequest) {
    files.WriteToTextFile("one", "file");
    files.LoadFromTextFile(storage, "file", true);
    files.WriteToTextFile("two", "file");
    EXPECT_ERROR(files.LoadFromTextFile(storage, "file", true),
                 "Attempting to overwrite existing data in the text data Dictionary at index file, but the overwrite "
                 "flag is not set to true.");
    // The refused load must leave the kept text alone, although the file already says "two".
    EXPECT_EQ(files.GetTextData("file"), "one");
    files.LoadFromTextFile(storage, "file", true, true);
    EXPECT_EQ(files.GetTextData("file"), "two");
}

TEST_F(StorageTest, AResultHoldsRowsOrNoneAndNeverThoseOfAnEarlierStatement) {
    Open();
    Query("CREATE TABLE t (score int)");
    EXPECT_FALSE(Query("SELECT score FROM t").data);
    Query("INSERT INTO t VALUES (7)");
    Open();
    EXPECT_EQ(Query("SELECT score FROM t").data.value().at(0).Integer("score"), 7);
    // The query before this one found a row, so a result that was not cleared would still offer
    // the 7 here.
    const SQLResult& failure = Query("SELECT score FROM missing");
    EXPECT_FALSE(failure.data);
    EXPECT_TRUE(failure.failed);
}

TEST_F(StorageTest, ADamagedDatabaseIsSetAsideAndStartedAnew) {
    Open();
    Query("CREATE TABLE t (score int)");
    const std::string whole = folder.Read("scores.db").value();
    // Leaves the first 4096 bytes intact, which is SQLite's default page size, so the header still
    // looks right and the damage shows only further in.
    const std::string scrambled = whole.substr(0, 4096) + std::string(whole.size() - 4096, '\xFF');
    for (const auto& [damage, asideName] : {std::pair<std::string, const char*>{"no database", "scores.db.damaged"},
                                            {whole.substr(0, 3000), "scores.db.damaged2"},
                                            {scrambled, "scores.db.damaged3"}}) {
        folder.Write("scores.db", damage);
        Open();
        EXPECT_EQ(folder.Read(asideName), damage);
        // Succeeds only in a new database, because in the old one table `t` would already exist.
        EXPECT_FALSE(Query("CREATE TABLE t (score int)").failed) << asideName;
    }
}

// Its changes wait in memory, where they can be read, and land once the file can be made.
TEST_F(StorageTest, ADatabaseThatCannotBeOpenedKeepsItsChangesUntilItCan) {
    const std::string path = storage.Resolve("scores.db");
    // A folder in the file's place makes opening fail whatever rights the user has.
    std::filesystem::create_directory(path);
    testing::internal::CaptureStderr();
    Open();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "brisel: cannot use " + path + ": unable to open database file\n");
    EXPECT_FALSE(Query("CREATE TABLE t (score int)").failed);
    EXPECT_FALSE(Query("INSERT INTO t VALUES (7)").failed);
    EXPECT_EQ(Query("SELECT score FROM t").data.value().at(0).Integer("score"), 7);
    EXPECT_TRUE(Query("SELECT score FROM missing").failed);
    const platform::UnsavedChanges& unsaved = platform::Runtime::Get().Unsaved();
    // Long enough for a save to have been tried. While the folder is in the way the file stays
    // listed as unsaved, and after the same wait without it the list is empty.
    framework.Wait(1.1);
    ASSERT_EQ(unsaved.Files().size(), 1);
    EXPECT_EQ(unsaved.Files().front().path, path);

    std::filesystem::remove(path);
    framework.Wait(1.1);
    EXPECT_TRUE(unsaved.Empty());
    Open();
    EXPECT_EQ(Query("SELECT score FROM t").data.value().at(0).Integer("score"), 7);
}

} // namespace
} // namespace brisel
