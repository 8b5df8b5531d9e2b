/*
 * Appends bug records to a log file and tells the player on the console about failures. logBug
 * first keeps the four texts, so the accessors return the latest record even when nothing reaches
 * the disk. It then opens the log through openOwnFile, writes the record and closes the file
 * again, so no descriptor stays open between calls. A refused open, write or close ends in
 * warnUnwritable, which speaks once per ErrorLog.
 */
#include "diagnostics/ErrorLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "diagnostics/OwnFiles.h"

// The host is the one constant the build sets (CMake's KV_BUG_REPORT_HOST).
#ifndef KV_BUG_REPORT_HOST
#error "KV_BUG_REPORT_HOST is set by the build: configure with CMake"
#endif

namespace kv {

std::string defaultBugReportAddress() {
    return std::string("https://") + KV_BUG_REPORT_HOST + "/bugs/index.php";
}

// The stream is kept by reference and must outlive this object.
ErrorLog::ErrorLog(std::ostream& console, std::string bugReportAddress)
    : console_(console), bugReportAddress_(std::move(bugReportAddress)) {}

bool ErrorLog::fileExists(const std::string& path) { return ownFileKind(path) == FileKind::Regular; }

namespace {

// Writes all of `text` to `descriptor`; false when the disk refuses some of it.
bool writeAll(int descriptor, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(descriptor, text.data() + done, text.size() - done);
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again.
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as a failure as well, since retrying without progress could loop forever.
        if (wrote <= 0) {
            return false;
        }
        // A write may be partial: if 60 of 100 bytes went out, the next pass sends the 40 from
        // offset 60.
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace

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

    // This has to be asked before the open, because O_CREAT makes the file exist. The answer
    // decides whether the record gets a separator and the report address.
    const bool appending = fileExists(logPath);
    // Only a regular file in the folder is written: a link is never followed
    // out of it, and a pipe never waited on.
    FileKind kind = FileKind::Regular;
    const int descriptor = openOwnFile(logPath, O_WRONLY | O_CREAT | O_APPEND, kind);
    if (descriptor < 0) {
        warnUnwritable(logPath, kind);
        return;
    }
    std::string record;
    if (appending) {
        record += "/\n/\n\n";
    }
    record += "Bug Name: " + bugName_ + "\n\n" + "Bug Description: " + bugDescription_ + "\n\n" +
              "Where Bug Occurred: " + bugLocation_ + "\n\n" + "Timestamp: " + bugTimestamp_ + "\n\n";
    if (appending) {
        record += "Please report this bug at: " + bugReportAddress_ + "!\n\n";
    }
    // A full disk shows here or when the file is closed.
    const bool written = writeAll(descriptor, record);
    // close comes first in the condition so that it also runs after a failed write.
    if (::close(descriptor) != 0 || !written) {
        warnUnwritable(logPath, FileKind::Regular);
    }
}

void ErrorLog::warnUnwritable(const std::string& logPath, FileKind kind) {
    if (warnedUnwritable_) {
        return;
    }
    warnedUnwritable_ = true;
    std::error_code ignored;
    // A folder in the log's place is left to the general line below.
    if (kind == FileKind::Link || (kind == FileKind::Other && !std::filesystem::is_directory(logPath, ignored))) {
        console_ << "Bug records cannot be written: " << fileNameOf(logPath) << ' ' << refusedKindText(kind)
                 << ", and the game writes only its own files in this folder. The game goes on without its log."
                 << '\n';
        return;
    }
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
