/*
 * Checks how bug records reach the log file and what the console shows when they cannot. A record
 * passes through logBug, which keeps its fields in the log object and appends the text to the file
 * at the given path, printing either a running number or a notice. The tests read the file back
 * and compare it with the exact text, then put a missing folder, a size limit, links and a pipe in
 * the way. The last two tests cover the notice for a failed operation and the form of the report
 * address.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "diagnostics/ErrorLog.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace kv {
namespace {

// Gives an empty string when the file cannot be opened, which the link and pipe test relies on for
// a target that was never created.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Member order matters: console must exist before the log that is given it, and dir before path.
// Each test gets a new fixture, so the numbers printed on the console start again at 0.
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
    // Separators come before a later record and the report line after it. Only the end of the file
    // is compared, as the first record's text has its own test.
    const std::string second =
        "/\n/\n\n"
        "Bug Name: SQL Code 8\n\n"
        "Bug Description: \n\n"
        "Where Bug Occurred: there\n\n"
        "Timestamp: now\n\n"
        "Please report this bug at: https://bugs.test/bugs/index.php!\n\n";
    // Keeps the subtraction below from wrapping around when the file is shorter than the expected
    // record.
    ASSERT_GE(text.size(), second.size());
    EXPECT_EQ(text.substr(text.size() - second.size()), second);
    EXPECT_EQ(log.bugName(), "SQL Code 8");
    EXPECT_EQ(log.bugLocation(), "there");
}

TEST_F(ErrorLogTest, AnUnwritableLogIsSkippedButTheFieldsKeepTheReport) {
    // The parent folder does not exist, so the file cannot be created there.
    const std::string unwritable = (dir.path() / "missing-folder" / "KV_Log.txt").string();
    log.logBug("SQL Code 1", "unable to open", "File: database  Line: 1", "t", unwritable);
    EXPECT_EQ(log.bugDescription(), "unable to open");
    EXPECT_FALSE(ErrorLog::fileExists(unwritable));
}

// A disk with no room left opens the log but takes none of the record: that is
// noticed when the record reaches the file, and said once, as for a log that
// cannot be opened. (A file size limit stands in for the full disk: the log
// is never written through a link such as one to /dev/full.)
TEST_F(ErrorLogTest, ARecordTheFullDiskDoesNotTakeGivesTheOneLineNotice) {
    const std::filesystem::path full = dir.path() / "KV_Log.txt";
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit tiny = before;
    // The first line of a record, "Bug Name: SQL Code 1" with its two line ends, already takes 22
    // bytes and cannot fit in 16. Only the soft limit is lowered, so the process may raise it
    // again afterwards.
    tiny.rlim_cur = 16;
    // By default this signal ends the process when a write passes the limit; ignored, the write
    // just fails and the log can notice it.
    void (*const previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    log.logBug("SQL Code 1", "unable to open", "File: database  Line: 1", "t", full.string());
    log.logBug("SQL Code 3", "again", "File: database  Line: 2", "t", full.string());
    // The limit holds for the whole process, so it is lifted before the checks and before later
    // tests write files.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(test::countOf(console.str(), "Bug records cannot be written: " + full.string() +
                                         " cannot be written in this folder. The game goes on without its log."),
              1)
        << console.str();
}

// The log is written only as a regular file of the folder: a link (to a file
// elsewhere, or dangling) is never followed and a pipe never opened (it would
// block). Each is said once, naming the file, and nothing is written through it.
TEST_F(ErrorLogTest, ALinkOrPipeInTheLogsPlaceIsNotWrittenThrough) {
    const std::filesystem::path outside = dir.path() / "outside.txt";
    const std::filesystem::path logFile = dir.path() / "KV_Log.txt";
    struct Case {
        const char* name;
        void (*prepare)(const std::filesystem::path& log, const std::filesystem::path& outside);
        const char* why;
    };
    const Case cases[] = {
        {"a link to a file elsewhere",
         [](const std::filesystem::path& at, const std::filesystem::path& to) {
             // The temporary stream closes at the end of the statement, so the text is on disk
             // before the link is made.
             std::ofstream(to) << "kept\n";
             std::filesystem::create_symlink(to, at);
         },
         "is a symbolic link"},
        {"a dangling link",
         [](const std::filesystem::path& at, const std::filesystem::path& to) {
             std::filesystem::create_symlink(to, at);
         },
         "is a symbolic link"},
        {"a pipe", [](const std::filesystem::path& at, const std::filesystem::path&) {
             // ASSERT_EQ returns from the function it is in, so it may stand here only because the
             // lambda returns void.
             ASSERT_EQ(mkfifo(at.c_str(), 0644), 0);
         },
         "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes a link itself and not its target, so both paths are cleared for the next case.
        std::filesystem::remove(logFile);
        std::filesystem::remove(outside);
        c.prepare(logFile, outside);
        // A new console and log per case, since a log gives its notice once and would stay silent
        // in the next case.
        std::ostringstream console;
        ErrorLog fresh(console, "https://example.org/bugs");
        fresh.logBug("SQL Code 1", "one", "File: database  Line: 1", "t", logFile.string());
        fresh.logBug("SQL Code 1", "two", "File: database  Line: 2", "t", logFile.string());
        EXPECT_EQ(test::countOf(console.str(), std::string("Bug records cannot be written: KV_Log.txt ") + c.why), 1)
            << console.str();
        EXPECT_EQ(readFile(outside.string()).find("Bug Name"), std::string::npos);
        EXPECT_EQ(fresh.bugDescription(), "two");
    }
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
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(address.rfind("https://", 0), 0u);
    // "/bugs/index.php" has 15 characters, hence the number.
    EXPECT_EQ(address.substr(address.size() - 15), "/bugs/index.php");
}

}  // namespace
}  // namespace kv
