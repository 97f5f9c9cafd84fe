/*
 * Writes store files by hand or through Store, and checks what a newly opened Store reads back and
 * how many log lines that costs. Every test has its own temporary folder, and reopening the folder
 * shows what really reached the disk.
 */
#include "engine/store/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <fstream>

#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

namespace kitchen::test {
namespace {

class Storing : public testing::Test {
protected:
    TempFolder folder;
    std::string file = folder.path + "/store.json";
    int warnings = 0;
    // Counts every log line, whatever its level, so an expected count of zero means complete
    // silence.
    log::Redirect counter{[this](log::Level, std::string_view) { ++warnings; }};
};

TEST_F(Storing, AValueOfTheWrongTypeReadsAsAbsent) {
    // The stream is a temporary, closed at the end of the statement, so the text is on file before
    // the store opens it.
    std::ofstream(file) << R"({"n": 3, "t": "3", "real": 1.5, "huge": 99999999999, "list": [1]})";
    const Store store(folder.path);
    EXPECT_EQ(store.integer("n"), 3);
    EXPECT_EQ(store.text("t"), "3");
    EXPECT_FALSE(store.text("n"));
    // A fraction is not rounded and a number beyond 32 bits is not cut down: both read as absent.
    for (const char* key : {"t", "real", "huge", "list", "missing"}) EXPECT_FALSE(store.integer(key)) << key;
    EXPECT_EQ(warnings, 0);
}

TEST_F(Storing, AGarbledFileIsSetAsideWithOneWarning) {
    // A text cut short, an empty file, valid JSON that is no object, and bytes that are not UTF-8.
    // Their lengths differ, so a copy left by an earlier round would fail the size check.
    for (const std::string garbage : {R"({"n": 3, "t)", "", "[1]", "\xff\xfe"}) {
        std::ofstream(file) << garbage;
        warnings = 0;
        Store store(folder.path);
        EXPECT_FALSE(store.integer("n"));
        store.set("n", 4);
        store.save();
        EXPECT_EQ(Store(folder.path).integer("n"), 4);
        EXPECT_EQ(std::filesystem::file_size(file + ".damaged"), garbage.size());
        EXPECT_EQ(warnings, 1);
    }
}

TEST_F(Storing, AFolderThatCannotBeWrittenWarnsOnce) {
    // No folder can be made beneath a regular file, whatever the user's rights.
    std::ofstream(file) << "a file, where a folder would have to be";
    Store store(file + "/below");
    for (int value : {1, 2}) {
        store.set("n", value);
        store.save();
    }
    EXPECT_EQ(store.integer("n"), 2);
    EXPECT_EQ(warnings, 1);
}

TEST_F(Storing, AKillInTheMiddleOfSavingLeavesAWholeFile) {
    Store store(folder.path);
    // Makes each save long enough for the kill to have a good chance of landing inside one.
    store.set("ballast", std::string(100'000, 'x'));
    store.save();
    for (int round = 1; round <= 20; ++round) {
        const pid_t saver = fork();
        // Must come before the kill: with a failed fork the id would be -1, and kill() would
        // signal every process it may.
        ASSERT_GE(saver, 0);
        // Only the child enters this loop, and it never leaves it; the parent goes on below.
        for (int n = 0; saver == 0; ++n) {
            store.set("n", n);
            store.save();
        }
        usleep(useconds_t(round * 700));
        kill(saver, SIGKILL);
        // Waits until the child is gone, so that nothing writes while the file is read.
        waitpid(saver, nullptr, 0);
        ASSERT_EQ(Store(folder.path).text("ballast").value_or("").size(), 100'000u);
    }
}

} // namespace
} // namespace kitchen::test
