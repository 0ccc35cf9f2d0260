// DriverProcess.h: the built game's scripted driver as a live child process: lines are written to its
// standard input one at a time and its answers read back as they come, so a test can act on what the
// game said and kill the process at any instant.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

class DriverProcess {
public:
    // Starts `kestrune --headless --script - --data-dir DIR`; its standard error goes to `errFile`.
    DriverProcess(const std::string& dataDir, const std::string& errFile) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (err >= 0) ::dup2(err, 2);
            for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::execl(KESTRUNE_BINARY, KESTRUNE_BINARY, "--headless", "--script", "-", "--data-dir", dataDir.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
        ::signal(SIGPIPE, SIG_IGN);  // a write to a child that is gone fails instead of ending the test
    }
    ~DriverProcess() {
        kill();
        if (toChild_ >= 0) ::close(toChild_);
        if (fromChild_ >= 0) ::close(fromChild_);
    }
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    bool running() const { return pid_ > 0 && !reaped_; }

    // Sends lines without waiting for anything.
    bool send(const std::string& lines) {
        std::size_t done = 0;
        while (done < lines.size()) {
            ssize_t n = ::write(toChild_, lines.data() + done, lines.size() - done);
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    // The next line the driver prints, parsed; none when it ended or stayed silent for `timeoutMs`.
    std::optional<nlohmann::json> next(int timeoutMs = 20000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                if (line.empty()) continue;
                return nlohmann::json::parse(line, nullptr, false);
            }
            int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
            if (left <= 0) return std::nullopt;
            pollfd p{fromChild_, POLLIN, 0};
            if (::poll(&p, 1, left) <= 0) return std::nullopt;
            char buf[65536];
            ssize_t n = ::read(fromChild_, buf, sizeof buf);
            if (n <= 0) return std::nullopt;
            buffer_.append(buf, static_cast<std::size_t>(n));
        }
    }

    // Sends one line that answers with one line, and returns the answer.
    std::optional<nlohmann::json> ask(const std::string& line) {
        if (!send(line + "\n")) return std::nullopt;
        return next();
    }

    // SIGKILL, then reaps the child. Returns whether it was still running when killed.
    bool kill() {
        if (!running()) return false;
        ::kill(pid_, SIGKILL);
        return wait() == SIGKILL;
    }
    // Closes standard input and waits for the driver to end; returns its exit status, or -signal.
    int finish() {
        ::close(toChild_);
        toChild_ = -1;
        int sig = wait();
        return sig ? -sig : status_;
    }

private:
    // Reaps the child; returns the signal that ended it, or 0.
    int wait() {
        int raw = 0;
        ::waitpid(pid_, &raw, 0);
        reaped_ = true;
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
    }

    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffer_;
};

}  // namespace testing_support
