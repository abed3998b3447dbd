#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace crownlane::server {

/// Runs work one piece at a time. A caller who finds the turns free runs his own piece; those who come while one runs
/// wait in the order they came, and the turns' own thread runs them one after another. Under load the next piece so
/// starts as soon as the last ends, where a lock would stand idle until its next holder's thread had been woken, and
/// no caller is passed over by those who came after him.
class Turns {
public:
    Turns();
    /// Runs what is waiting, then stops.
    ~Turns();
    Turns(const Turns&) = delete;
    Turns& operator=(const Turns&) = delete;

    /// Runs it in its turn, here or on the turns' thread, and waits for it to end; what it throws is thrown here.
    void Take(std::function<void()> work);

private:
    /// Ends a caller's own turn, however his piece ends, and wakes the turns' thread for whoever came meanwhile.
    struct Ending {
        explicit Ending(Turns& turns) : m_Turns(turns) {}
        ~Ending();
        Ending(const Ending&) = delete;
        Ending& operator=(const Ending&) = delete;
        Turns& m_Turns;
    };

    void Serve();

    std::mutex m_Mutex;
    std::condition_variable m_Arrived;
    std::deque<std::packaged_task<void()>> m_Waiting;
    /// Whether a piece is running.
    bool m_Busy = false;
    bool m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace crownlane::server
