/*
 * Lets callers run work one piece at a time, either on their own thread or, when others are ahead,
 * on a thread that drains the queue. m_Busy and the queue are guarded by one mutex, which is never
 * held while a piece runs.
 */
#include "server/core/Turns.h"

#include <stdexcept>

namespace crownlane::server {

Turns::Turns() : m_Thread([this] { Serve(); }) {}

Turns::~Turns() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_Stopping = true;
    }
    m_Arrived.notify_one();
    m_Thread.join();
}

// A piece must not call Take on the same turns: it would wait for its own end.
void Turns::Take(std::function<void()> work) {
    std::unique_lock lock(m_Mutex);
    if (m_Stopping) throw std::logic_error("The turns have stopped");
    if (!m_Busy && m_Waiting.empty()) {
        // Nobody is ahead: the caller takes his turn himself, and is spared two threads' wakings.
        m_Busy = true;
        lock.unlock();
        const Ending ending(*this);
        work();
        return;
    }
    std::packaged_task<void()> task(std::move(work));
    std::future<void> ended = task.get_future();
    m_Waiting.push_back(std::move(task));
    lock.unlock();
    m_Arrived.notify_one();
    ended.get();
}

Turns::Ending::~Ending() {
    const std::scoped_lock lock(m_Turns.m_Mutex);
    m_Turns.m_Busy = false;
    // The thread may have slept through an earlier notice because m_Busy was still set, so it is
    // told again.
    if (!m_Turns.m_Waiting.empty() || m_Turns.m_Stopping) m_Turns.m_Arrived.notify_one();
}

void Turns::Serve() {
    std::deque<std::packaged_task<void()>> taken;
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Arrived.wait(lock, [this] { return !m_Busy && (m_Stopping || !m_Waiting.empty()); });
        // Stops only once the queue is empty.
        if (m_Waiting.empty()) return;
        // While the thread runs what waits, whoever comes waits behind it.
        m_Busy = true;
        taken.swap(m_Waiting);
        lock.unlock();
        for (std::packaged_task<void()>& task : taken) task();
        taken.clear();
        lock.lock();
        m_Busy = false;
    }
}

}  // namespace crownlane::server
