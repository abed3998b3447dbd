#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace crownlane {

/// Threads that share the painting of a frame with the caller: each takes the next part that nobody has taken yet.
/// Every painter of the process shares one crew.
class PaintCrew {
public:
    /// `helpers` threads besides the caller's.
    explicit PaintCrew(unsigned helpers);
    ~PaintCrew();
    PaintCrew(const PaintCrew&) = delete;
    PaintCrew& operator=(const PaintCrew&) = delete;

    /// One thread for each core, the caller's included, and no more than eight.
    static std::shared_ptr<PaintCrew> Shared();

    /// How many parts can be painted at once, the caller's included.
    unsigned Size() const { return static_cast<unsigned>(m_Threads.size()) + 1; }
    /// Calls `part` once with each index below `count`, on the caller's thread and on at most `helpers` others, and
    /// returns when all have returned. A helper that comes after the caller has taken the last part is not waited for.
    void Run(unsigned count, const std::function<void(unsigned)>& part, unsigned helpers = ~0u);

private:
    void Work();
    void TakeParts();

    std::mutex m_Mutex;
    std::condition_variable m_Started;
    std::condition_variable m_Finished;
    const std::function<void(unsigned)>* m_Part = nullptr;
    unsigned m_Count = 0;
    std::atomic<unsigned> m_Next = 0;
    /// How many more helpers may join this round, and how many have joined and not yet come back.
    unsigned m_Open = 0;
    unsigned m_Away = 0;
    std::uint64_t m_Round = 0;
    bool m_IsStopping = false;
    std::vector<std::thread> m_Threads;
};

}  // namespace crownlane
