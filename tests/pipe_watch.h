// A watch over a read or a write that must not wait on a pipe: when it is
// still running after the time given, the watch opens the pipe's other end,
// which ends the wait, and says it had to. A test thus fails instead of
// hanging.
//
// Over a read, the watch opens the pipe for writing and closes it again (the
// read then ends). Over a write, it opens the pipe for reading and keeps
// reading what arrives until the watch ends.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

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
                      fired_ = true;
                      if (over == Over::Read) {
                          // Keeps opening until the reader is there (a writer
                          // opening without a reader fails at once).
                          const int fd = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK);
                          if (fd >= 0) ::close(fd);
                      } else if (reader < 0) {
                          reader = ::open(pipe_.c_str(), O_RDONLY | O_NONBLOCK);
                      } else {
                          char buf[4096];
                          while (::read(reader, buf, sizeof buf) > 0) {
                          }
                      }
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
              if (reader >= 0) ::close(reader);
          }) {}
    ~PipeWatch() { Stop(); }
    // Ends the watch; true when the read or write had to be ended by it.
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

}  // namespace cv612::test
