#include "platform/draw/PaintCrew.h"

#include <algorithm>

namespace crownlane {

constexpr unsigned kMostThreads = 8;

PaintCrew::PaintCrew(unsigned helpers) {
    for (unsigned index = 0; index < helpers; ++index) m_Threads.emplace_back([this] { Work(); });
}

PaintCrew::~PaintCrew() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
    }
    m_Started.notify_all();
    for (std::thread& thread : m_Threads) thread.join();
}

std::shared_ptr<PaintCrew> PaintCrew::Shared() {
    static std::mutex guard;
    static std::weak_ptr<PaintCrew> shared;
    const std::scoped_lock lock(guard);
    auto crew = shared.lock();
    if (!crew) {
        crew = std::make_shared<PaintCrew>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads) - 1);
        shared = crew;
    }
    return crew;
}

void PaintCrew::Run(unsigned count, const std::function<void(unsigned)>& part) {
    if (count <= 1 || m_Threads.empty()) {
        for (unsigned index = 0; index < count; ++index) part(index);
        return;
    }
    {
        const std::scoped_lock lock(m_Mutex);
        m_Part = &part;
        m_Count = count;
        m_Next = 0;
        m_Away = static_cast<unsigned>(m_Threads.size());
        ++m_Round;
    }
    m_Started.notify_all();
    TakeParts();
    std::unique_lock lock(m_Mutex);
    m_Finished.wait(lock, [this] { return m_Away == 0; });
}

void PaintCrew::TakeParts() {
    for (unsigned index = m_Next++; index < m_Count; index = m_Next++) (*m_Part)(index);
}

void PaintCrew::Work() {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(m_Mutex);
            m_Started.wait(lock, [&] { return m_IsStopping || m_Round != seen; });
            if (m_IsStopping) return;
            seen = m_Round;
        }
        TakeParts();
        const std::scoped_lock lock(m_Mutex);
        if (--m_Away == 0) m_Finished.notify_one();
    }
}

}  // namespace crownlane
