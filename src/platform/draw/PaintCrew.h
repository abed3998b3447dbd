#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace crownlane {

/// Threads that each paint a band of one large stamp while the caller paints the first. A card's reveal lays
/// several stamps the size of the screen over each other in every frame, which one core cannot paint in time.
class PaintCrew {
public:
    /// `helpers` threads besides the caller's.
    explicit PaintCrew(unsigned helpers);
    ~PaintCrew();
    PaintCrew(const PaintCrew&) = delete;
    PaintCrew& operator=(const PaintCrew&) = delete;

    /// How many bands can be painted at once, the caller's included.
    unsigned Size() const { return static_cast<unsigned>(m_Threads.size()) + 1; }
    /// Calls `band` with each index below `count`, which is at most `Size()`, and returns when all have returned.
    void Run(unsigned count, const std::function<void(unsigned)>& band);

private:
    void Work(unsigned index);

    std::mutex m_Mutex;
    std::condition_variable m_Started;
    std::condition_variable m_Finished;
    const std::function<void(unsigned)>* m_Band = nullptr;
    unsigned m_Count = 0;
    unsigned m_Running = 0;
    std::uint64_t m_Round = 0;
    bool m_IsStopping = false;
    std::vector<std::thread> m_Threads;
};

}  // namespace crownlane
