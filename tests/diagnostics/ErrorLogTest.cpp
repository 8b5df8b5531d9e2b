#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "diagnostics/ErrorLog.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace kv {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ErrorLogTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::ostringstream console;
    ErrorLog log{console, "https://bugs.test/bugs/index.php"};
    std::string path = dir.file("KV_Log.txt").string();
};

TEST_F(ErrorLogTest, FirstRecordCreatesTheLogWithoutSeparatorsOrReportLine) {
    log.logBug("SQL Code 3", "no such table: Ship_Data", "File: database  Line: 12", "Jan  1 2026  10:00:00", path);

    EXPECT_EQ(console.str(), "0\n");
    EXPECT_EQ(readFile(path),
              "Bug Name: SQL Code 3\n\n"
              "Bug Description: no such table: Ship_Data\n\n"
              "Where Bug Occurred: File: database  Line: 12\n\n"
              "Timestamp: Jan  1 2026  10:00:00\n\n");
}

TEST_F(ErrorLogTest, LaterRecordsAppendSeparatorsAndTheReportAddress) {
    log.logBug("SQL Code 3", "first", "here", "then", path);
    log.logBug("SQL Code 8", "", "there", "now", path);

    EXPECT_EQ(console.str(), "0\n1\n");
    const std::string text = readFile(path);
    const std::string second =
        "/\n/\n\n"
        "Bug Name: SQL Code 8\n\n"
        "Bug Description: \n\n"
        "Where Bug Occurred: there\n\n"
        "Timestamp: now\n\n"
        "Please report this bug at: https://bugs.test/bugs/index.php!\n\n";
    ASSERT_GE(text.size(), second.size());
    EXPECT_EQ(text.substr(text.size() - second.size()), second);
    EXPECT_EQ(log.bugName(), "SQL Code 8");
    EXPECT_EQ(log.bugLocation(), "there");
}

TEST_F(ErrorLogTest, AnUnwritableLogIsSkippedButTheFieldsKeepTheReport) {
    const std::string unwritable = (dir.path() / "missing-folder" / "KV_Log.txt").string();
    log.logBug("SQL Code 1", "unable to open", "File: database  Line: 1", "t", unwritable);
    EXPECT_EQ(log.bugDescription(), "unable to open");
    EXPECT_FALSE(ErrorLog::fileExists(unwritable));
}

// A disk with no room left opens the log but takes none of the record: that is
// noticed when the record reaches the file, and said once, as for a log that
// cannot be opened.
TEST_F(ErrorLogTest, ARecordTheFullDiskDoesNotTakeGivesTheOneLineNotice) {
    const std::filesystem::path full = dir.path() / "KV_Log.txt";
    std::error_code error;
    std::filesystem::create_symlink("/dev/full", full, error);
    if (error) {
        GTEST_SKIP() << "no /dev/full here";
    }
    log.logBug("SQL Code 1", "unable to open", "File: database  Line: 1", "t", full.string());
    log.logBug("SQL Code 3", "again", "File: database  Line: 2", "t", full.string());
    EXPECT_EQ(test::countOf(console.str(), "Bug records cannot be written: " + full.string() +
                                         " cannot be written in this folder. The game goes on without its log."),
              1)
        << console.str();
}

TEST_F(ErrorLogTest, ReportProblemPrintsOneNoticeAndCountsIt) {
    int problems = 0;
    log.reportProblem("loading planet data", problems);
    EXPECT_EQ(problems, 1);
    EXPECT_EQ(console.str(),
              "A problem occurred while loading planet data.  The operation was not carried out due to errors or "
              "no data (note that in certain cases no data is normal).  Check log for more details and "
              "information for bug report submission.\n");
}

TEST(BugReportAddress, IsAWebAddressEndingInTheBugPage) {
    const std::string address = defaultBugReportAddress();
    EXPECT_EQ(address.rfind("https://", 0), 0u);
    EXPECT_EQ(address.substr(address.size() - 15), "/bugs/index.php");
}

}  // namespace
}  // namespace kv
