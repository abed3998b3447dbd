/*
 * Runs the parts of one job on the caller's thread and on sleeping helpers. `Run` publishes a
 * round under the mutex, then every thread in it draws indices from one atomic counter until they
 * run out. The crew holds the state of a single round, so calls of `Run` must not overlap.
 */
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
    // A weak pointer, so the threads end with the crew's last owner.
    static std::weak_ptr<PaintCrew> shared;
    const std::scoped_lock lock(guard);
    auto crew = shared.lock();
    if (!crew) {
        // An unknown core count is reported as 0 and gives no helpers; 16 cores give 7.
        crew = std::make_shared<PaintCrew>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads) - 1);
        shared = crew;
    }
    return crew;
}

void PaintCrew::Run(unsigned count, const std::function<void(unsigned)>& part, unsigned helpers) {
    helpers = std::min({helpers, static_cast<unsigned>(m_Threads.size()), count > 0 ? count - 1 : 0});
    if (helpers == 0) {
        for (unsigned index = 0; index < count; ++index) part(index);
        return;
    }
    {
        const std::scoped_lock lock(m_Mutex);
        m_Part = &part;
        m_Count = count;
        m_Next = 0;
        m_Open = helpers;
        ++m_Round;
    }
    if (helpers == m_Threads.size()) {
        m_Started.notify_all();
    } else {
        for (unsigned helper = 0; helper < helpers; ++helper) m_Started.notify_one();
    }
    TakeParts();
    std::unique_lock lock(m_Mutex);
    // Closes the round to helpers that have not woken yet: `part` may be gone once `Run` returns.
    m_Open = 0;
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
            // Comparing rounds keeps a helper from joining the same one twice.
            m_Started.wait(lock, [&] { return m_IsStopping || (m_Round != seen && m_Open > 0); });
            if (m_IsStopping) return;
            seen = m_Round;
            --m_Open;
            ++m_Away;
        }
        TakeParts();
        const std::scoped_lock lock(m_Mutex);
        if (--m_Away == 0) m_Finished.notify_one();
    }
}

}  // namespace crownlane
