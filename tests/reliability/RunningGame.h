// The real game executable run in a folder, its input and output on pipes, for
// the tests that stop it mid-save or run two games side by side.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace kv::test {

using Clock = std::chrono::steady_clock;

// The game executable running in `folder`, its input and output on pipes.
class RunningGame {
public:
    explicit RunningGame(const std::filesystem::path& folder) {
        signal(SIGPIPE, SIG_IGN);  // a game that ended early fails a write, not this test process
        int toGame[2];
        int fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) {
            ADD_FAILURE() << "no pipes";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toGame[0], STDIN_FILENO);
            dup2(fromGame[1], STDOUT_FILENO);
            close(toGame[1]);
            close(fromGame[0]);
            if (chdir(folder.c_str()) == 0) {
                execl(KV_GAME_EXECUTABLE, KV_GAME_EXECUTABLE, static_cast<char*>(nullptr));
            }
            _exit(127);
        }
        close(toGame[0]);
        close(fromGame[1]);
        input_ = toGame[1];
        output_ = fromGame[0];
        fcntl(output_, F_SETFL, O_NONBLOCK);
    }

    ~RunningGame() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(input_);
        close(output_);
    }

    void type(const std::string& text) {
        ASSERT_EQ(write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    // Reads until `text` has appeared after everything waited for so far.
    bool waitFor(const std::string& text) {
        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < deadline) {
            const std::size_t at = transcript_.find(text, consumed_);
            if (at != std::string::npos) {
                consumed_ = at + text.size();
                return true;
            }
            pollfd ready{output_, POLLIN, 0};
            poll(&ready, 1, 50);
            char buffer[4096];
            const ssize_t got = read(output_, buffer, sizeof buffer);
            if (got > 0) {
                transcript_.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0) {
                return transcript_.find(text, consumed_) != std::string::npos;
            }
        }
        return false;
    }

    // SIGKILL; true when the game was still running then.
    bool killNow() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // The exit code once the game has ended by itself (-1 when it was signalled).
    int exitCode() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Ends the game through its menu and returns its exit code.
    int quit() {
        type("7\n");
        close(input_);
        input_ = -1;
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::string& transcript() const { return transcript_; }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string transcript_;
    std::size_t consumed_ = 0;
};

}  // namespace kv::test
