#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

// A kernel-style auto-reset event: a successful wait (also a test without
// waiting) takes the signal away. Starts unsignalled.
class CAutoResetEvent {
public:
    void Set();
    void Reset();
    // Waits without a time limit for the signal and takes it. Always true.
    bool Wait();
    // Takes the signal if it is there; never waits. Cheap when unsignalled:
    // only a signal that is there is taken under the mutex.
    bool TryWait();

private:
    std::mutex m_Mutex;
    std::condition_variable m_Condition;
    // Written under the mutex; read without it by TryWait's fast path.
    std::atomic<bool> m_bSignalled = false;
};
