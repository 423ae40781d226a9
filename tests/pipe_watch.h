// A watch over a read that must not wait on a pipe: when the read is still
// running after the time given, the watch opens the pipe for writing and
// closes it again, which ends a read waiting there, and says it had to.
// A test thus fails instead of hanging.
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
    PipeWatch(std::filesystem::path pipe, std::chrono::milliseconds limit)
        : pipe_(std::move(pipe)), thread_([this, limit] {
              const auto end = std::chrono::steady_clock::now() + limit;
              while (!done_) {
                  if (std::chrono::steady_clock::now() >= end) {
                      fired_ = true;
                      // Keeps opening until the reader is there (a writer
                      // opening without a reader fails at once).
                      const int fd = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK);
                      if (fd >= 0) ::close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          }) {}
    ~PipeWatch() { Stop(); }
    // Ends the watch; true when the read had to be ended by it.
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
