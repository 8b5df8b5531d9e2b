// Bug records appended to KV_Log.txt, and the console notice of a failed save
// or load step.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "diagnostics/OwnFiles.h"

namespace kv {

// The bug-report address built into this executable (a build setting).
std::string defaultBugReportAddress();

class ErrorLog {
public:
    // `console` receives the one-digit notice of every record and the problem notices.
    ErrorLog(std::ostream& console, std::string bugReportAddress);

    // Stores the four texts, prints whether the log existed ("1"/"0") and appends
    // one record to `logPath`. A log that cannot be written is skipped; the first
    // time, the player is told so. A link or anything but a regular file in the
    // log's place is never opened (see OwnFiles.h).
    void logBug(std::string bugName, std::string bugDescription, std::string bugLocation,
                std::string bugTimestamp, std::string logPath);

    // True when `path` is a regular file (never a link: see OwnFiles.h).
    static bool fileExists(const std::string& path);

    // Prints the notice of a failed save or load step and counts it in `problemCount`.
    void reportProblem(std::string_view activity, int& problemCount);

    std::string bugName() const { return bugName_; }
    std::string bugDescription() const { return bugDescription_; }
    std::string bugLocation() const { return bugLocation_; }
    std::string bugTimestamp() const { return bugTimestamp_; }
    const std::string& bugReportAddress() const { return bugReportAddress_; }

    // A log that only keeps the last record's texts: nothing is printed or written.
    // For a look at a file whose faults the real operation reports anyway.
    void keepRecordsOnly() { recordsOnly_ = true; }

private:
    // The one line telling the player that bug records cannot be written (and
    // why, for a link or another kind of file in the log's place).
    void warnUnwritable(const std::string& logPath, FileKind kind);
    std::ostream& console_;
    std::string bugReportAddress_;
    std::string bugName_;
    std::string bugDescription_;
    std::string bugLocation_;
    std::string bugTimestamp_;
    bool warnedUnwritable_ = false;
    bool recordsOnly_ = false;
};

}  // namespace kv
