#include "engine/AutoResetEvent.h"

// Notifies under the lock: a waiter that takes the signal may destroy the
// event at once, so Set must not touch it after releasing the mutex.
void CAutoResetEvent::Set()
{
    std::lock_guard lock(m_Mutex);
    m_bSignalled.store(true);
    m_Condition.notify_one();
}

void CAutoResetEvent::Reset()
{
    std::lock_guard lock(m_Mutex);
    m_bSignalled.store(false);
}

bool CAutoResetEvent::Wait()
{
    std::unique_lock lock(m_Mutex);
    m_Condition.wait(lock, [this] { return m_bSignalled.load(); });
    m_bSignalled.store(false);
    return true;
}

bool CAutoResetEvent::TryWait()
{
    if (!m_bSignalled.load())
        return false;
    std::lock_guard lock(m_Mutex);
    return m_bSignalled.exchange(false);
}
