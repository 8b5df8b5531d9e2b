#include "diagnostics/ErrorLog.h"

#include <fstream>
#include <utility>

// The host is the one constant the build sets (CMake's KV_BUG_REPORT_HOST).
#ifndef KV_BUG_REPORT_HOST
#error "KV_BUG_REPORT_HOST is set by the build: configure with CMake"
#endif

namespace kv {

std::string defaultBugReportAddress() {
    return std::string("https://") + KV_BUG_REPORT_HOST + "/bugs/index.php";
}

ErrorLog::ErrorLog(std::ostream& console, std::string bugReportAddress)
    : console_(console), bugReportAddress_(std::move(bugReportAddress)) {}

bool ErrorLog::fileExists(const std::string& path) {
    std::ifstream probe(path);
    return probe.is_open();
}

void ErrorLog::logBug(std::string bugName, std::string bugDescription, std::string bugLocation,
                      std::string bugTimestamp, std::string logPath) {
    bugName_ = std::move(bugName);
    bugDescription_ = std::move(bugDescription);
    bugLocation_ = std::move(bugLocation);
    bugTimestamp_ = std::move(bugTimestamp);
    if (recordsOnly_) {
        return;
    }

    console_ << (fileExists(logPath) ? "1" : "0") << '\n';

    const bool appending = fileExists(logPath);
    std::ofstream log(logPath, appending ? std::ios::app : std::ios::trunc);
    if (!log.is_open()) {
        warnUnwritable(logPath);
        return;
    }
    if (appending) {
        log << "/\n/\n\n";
    }
    log << "Bug Name: " << bugName_ << "\n\n"
        << "Bug Description: " << bugDescription_ << "\n\n"
        << "Where Bug Occurred: " << bugLocation_ << "\n\n"
        << "Timestamp: " << bugTimestamp_ << "\n\n";
    if (appending) {
        log << "Please report this bug at: " << bugReportAddress_ << "!\n\n";
    }
    // A full disk shows only here, when the buffered record reaches the file.
    log.close();
    if (log.fail()) {
        warnUnwritable(logPath);
    }
}

void ErrorLog::warnUnwritable(const std::string& logPath) {
    if (warnedUnwritable_) {
        return;
    }
    warnedUnwritable_ = true;
    console_ << "Bug records cannot be written: " << logPath
             << " cannot be written in this folder. The game goes on without its log." << '\n';
}

void ErrorLog::reportProblem(std::string_view activity, int& problemCount) {
    console_ << "A problem occurred while " << activity
             << ".  The operation was not carried out due to errors or no data (note that in certain "
                "cases no data is normal).  Check log for more details and information for bug report "
                "submission."
             << '\n';
    ++problemCount;
}

}  // namespace kv
