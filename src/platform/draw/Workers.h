#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/draw/Image.h"

namespace crownlane {

/// A few threads that make images in the order asked for. Starting a thread for each image costs the frame that asks
/// for dozens of them more than the rasterising that it saves.
class Workers {
public:
    /// Each thread calls `setUp` before its first job.
    explicit Workers(unsigned count, const std::function<void()>& setUp = {});
    /// Drops the jobs that have not begun, and waits for those that have.
    ~Workers();

    /// A job that the present frame waits for goes before those that it does not.
    std::future<Image> Add(std::function<Image()> job, bool isAwaited = false);
    /// Runs on the calling thread the awaited jobs that no worker has begun, rather than wait for a worker to be free.
    void RunAwaited();

private:
    void Work();
    /// The job at the front, with the mutex held.
    std::packaged_task<Image()> TakeFirst();

    std::mutex m_Mutex;
    std::condition_variable m_Added;
    std::deque<std::packaged_task<Image()>> m_Jobs;
    /// How many of the first jobs are awaited.
    size_t m_Awaited = 0;
    bool m_IsStopping = false;
    std::vector<std::thread> m_Threads;
};

}  // namespace crownlane
