// A time limit for one step of a test: a step that never ends (a text
// layout that does not finish) ends the test program with a message naming
// the step, instead of running on until CTest's time limit ends it without
// saying where it stood.
//
// The limit is not the step's own. A step that takes seconds on an idle
// machine can take over a minute on a core that other work starves, so a
// limit near its usual time fails honest runs; a step that hangs never ends,
// however long the limit. The watchdog therefore waits until kLimitSeconds
// after the test began: far above any honest run, and below the 300 s CTest
// gives each test (CV612_TEST_TIMEOUT; every test runs in a program of its
// own), so the message comes first. Counted from the test's start rather
// than the step's, the limit stays below CTest's however long the steps
// before took. The seconds a caller names, what the step is held to on an
// idle machine, are not used.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace cv612::test {

class Watchdog {
public:
    static constexpr int kLimitSeconds = 240;

    Watchdog(const char* step, [[maybe_unused]] int seconds)
        : thread_([this, step, left = TimeLeft()] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!ended_.wait_for(lock, left, [this] { return done_; })) {
                  std::fprintf(stderr, "%s did not end within %d s of the test's start\n", step, kLimitSeconds);
                  std::fflush(stderr);
                  std::_Exit(EXIT_FAILURE);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    // What is left of kLimitSeconds since the running test began (Google
    // Test notes its start on the system clock); the whole limit outside a
    // test.
    static std::chrono::milliseconds TimeLeft() {
        using namespace std::chrono;
        const milliseconds limit = seconds(kLimitSeconds);
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        if (!test) return limit;
        const milliseconds since(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() -
                                 test->result()->start_timestamp());
        return std::clamp(limit - since, milliseconds(0), limit);
    }

    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;  // last: it uses the members above
};

}  // namespace cv612::test
