// A watch over a read or a write that must not wait on a pipe: after the
// time given, the watch opens the pipe's other end, which ends a wait there,
// and says so when someone was at the pipe's end it opened. A test thus fails
// instead of hanging, and a slow machine whose code never touches the pipe
// is not taken for one that waits on it.
//
// Over a read, the watch opens the pipe for writing and closes it again (the
// read then ends); that open succeeds only while a reader has the pipe open.
// Over a write, it opens the pipe for reading and keeps reading what arrives
// until the watch ends; bytes, or a pipe that has none yet but is not at its
// end, show a writer.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "tests/file_limits.h"

namespace cv612::test {

class PipeWatch {
public:
    enum class Over { Read, Write };  // what the watched code does with the pipe

    PipeWatch(std::filesystem::path pipe, std::chrono::milliseconds limit, Over over = Over::Read)
        : pipe_(std::move(pipe)), thread_([this, limit, over] {
              const auto end = std::chrono::steady_clock::now() + limit;
              int reader = -1;
              while (!done_) {
                  if (std::chrono::steady_clock::now() >= end) {
                      if (over == Over::Read) {
                          // Keeps opening until the reader is there (a writer
                          // opening without a reader fails at once).
                          const int fd = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK);
                          if (fd >= 0) {
                              fired_ = true;
                              ::close(fd);
                          }
                      } else {
                          if (reader < 0) reader = ::open(pipe_.c_str(), O_RDONLY | O_NONBLOCK);
                          if (reader >= 0) {
                              char buf[4096];
                              ssize_t n = 0;
                              while ((n = ::read(reader, buf, sizeof buf)) > 0) fired_ = true;
                              // Without a writer the pipe is at its end (0).
                              if (n < 0 && errno == EAGAIN) fired_ = true;
                          }
                      }
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
              if (reader >= 0) ::close(reader);
          }) {}
    ~PipeWatch() { Stop(); }
    // Ends the watch; true when a read or write was at the pipe when the
    // watch opened its other end.
    bool Stop() {
        done_ = true;
        if (thread_.joinable()) thread_.join();
        return fired_;
    }

private:
    std::filesystem::path pipe_;
    std::atomic<bool> done_{false};
    std::atomic<bool> fired_{false};
    std::thread thread_;
};

// A test's stand-ins for files the program must not read: pipes without a
// writer, each under a watch over a read, or regular files far larger than
// memory.
class UnreadableFiles {
public:
    enum Kind { Pipe, HugeFile };
    explicit UnreadableFiles(Kind kind, std::chrono::milliseconds limit = std::chrono::seconds(3))
        : kind_(kind), limit_(limit) {}
    static const char* Name(Kind kind) { return kind == Pipe ? "a pipe" : "a file far larger than memory"; }

    // Puts one in place of `file`; false when it cannot be made.
    bool Put(const std::filesystem::path& file) {
        if (kind_ == HugeFile) return MakeSparseFile(file);
        std::error_code ec;
        std::filesystem::remove(file, ec);
        if (::mkfifo(file.c_str(), 0600) != 0) return false;
        watches_.push_back(std::make_unique<PipeWatch>(file, limit_));
        return true;
    }
    // Ends the watches; true when a read waited on a pipe until its watch
    // ended it.
    bool Waited() {
        bool waited = false;
        for (auto& w : watches_) waited = w->Stop() || waited;
        return waited;
    }

private:
    Kind kind_;
    std::chrono::milliseconds limit_;
    std::vector<std::unique_ptr<PipeWatch>> watches_;
};

}  // namespace cv612::test
