/*
 * Worker threads and callers of `RunAwaited` take jobs from one deque under one mutex, and run
 * them with it released. The awaited jobs form the front of that deque, so taking from the front
 * serves them first.
 */
#include "platform/draw/Workers.h"

namespace crownlane {

Workers::Workers(unsigned count, const std::function<void()>& setUp) {
    for (unsigned i = 0; i < count; ++i) {
        // `setUp` is copied, as the thread may outlive the constructor's argument.
        m_Threads.emplace_back([this, setUp] {
            if (setUp) setUp();
            Work();
        });
    }
}

Workers::~Workers() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
        // Destroying a job that has not run leaves a `broken_promise` error in its future.
        m_Jobs.clear();
        m_Awaited = 0;
    }
    m_Added.notify_all();
    for (std::thread& thread : m_Threads) thread.join();
}

std::future<Image> Workers::Add(std::function<Image()> job, bool isAwaited) {
    std::packaged_task<Image()> task(std::move(job));
    std::future<Image> image = task.get_future();
    {
        const std::scoped_lock lock(m_Mutex);
        if (isAwaited) {
            // With two awaited jobs and one other, a new awaited job goes in at index 2, before
            // the other, and the count becomes 3.
            m_Jobs.insert(m_Jobs.begin() + static_cast<std::ptrdiff_t>(m_Awaited++), std::move(task));
        } else {
            m_Jobs.push_back(std::move(task));
        }
    }
    m_Added.notify_one();
    return image;
}

std::packaged_task<Image()> Workers::TakeFirst() {
    std::packaged_task<Image()> job = std::move(m_Jobs.front());
    m_Jobs.pop_front();
    if (m_Awaited > 0) --m_Awaited;
    return job;
}

void Workers::RunAwaited() {
    for (;;) {
        std::packaged_task<Image()> job;
        {
            const std::scoped_lock lock(m_Mutex);
            if (m_Awaited == 0) return;
            job = TakeFirst();
        }
        // An exception from the job goes into its future, not to this caller.
        job();
    }
}

void Workers::Work() {
    for (;;) {
        std::packaged_task<Image()> job;
        {
            std::unique_lock lock(m_Mutex);
            m_Added.wait(lock, [this] { return m_IsStopping || !m_Jobs.empty(); });
            if (m_IsStopping) return;
            job = TakeFirst();
        }
        job();
    }
}

}  // namespace crownlane
