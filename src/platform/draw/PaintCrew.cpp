#include "platform/draw/PaintCrew.h"

#include <algorithm>

namespace crownlane {

PaintCrew::PaintCrew(unsigned helpers) {
    for (unsigned index = 1; index <= helpers; ++index) m_Threads.emplace_back([this, index] { Work(index); });
}

PaintCrew::~PaintCrew() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
    }
    m_Started.notify_all();
    for (std::thread& thread : m_Threads) thread.join();
}

void PaintCrew::Run(unsigned count, const std::function<void(unsigned)>& band) {
    count = std::clamp(count, 1u, Size());
    if (count > 1) {
        {
            const std::scoped_lock lock(m_Mutex);
            m_Band = &band;
            m_Count = count;
            m_Running = count - 1;
            ++m_Round;
        }
        m_Started.notify_all();
    }
    band(0);
    if (count == 1) return;
    std::unique_lock lock(m_Mutex);
    m_Finished.wait(lock, [this] { return m_Running == 0; });
}

void PaintCrew::Work(unsigned index) {
    std::uint64_t seen = 0;
    for (;;) {
        std::unique_lock lock(m_Mutex);
        m_Started.wait(lock, [&] { return m_IsStopping || m_Round != seen; });
        if (m_IsStopping) return;
        seen = m_Round;
        if (index >= m_Count) continue;
        const std::function<void(unsigned)>& band = *m_Band;
        lock.unlock();
        band(index);
        lock.lock();
        if (--m_Running == 0) m_Finished.notify_one();
    }
}

}  // namespace crownlane
