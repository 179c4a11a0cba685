#include "platform/Timer.h"

#include <sys/prctl.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "platform/Backend.h"
#include "platform/headless/HeadlessClock.h"

namespace platform {

namespace {

using Steady = std::chrono::steady_clock;

void advanceVirtualTo(int64_t nanoseconds)
{
    int64_t now = headless::clockCounter();
    if (nanoseconds > now) headless::stepClock(nanoseconds - now);
}

// One thread serves every real timer: it sleeps until the earliest deadline and sets that
// timer's event. Started on first use and left running until the process ends.
class TimerThread final {
public:
    static TimerThread& instance()
    {
        // Never destroyed: a timer may still be pending while static objects go away.
        static TimerThread* thread = started() = new TimerThread();
        return *thread;
    }

    // The thread, or null when no real timer was ever set.
    static TimerThread* existing() { return started().load(); }

    int add(Event& event, Steady::time_point when)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        int id = ++lastId_;
        if (id <= 0) id = lastId_ = 1;
        timers_.emplace(when, Pending {id, &event});
        changed_.notify_one();
        return id;
    }

    void cancel(Event& event)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = timers_.begin(); it != timers_.end();) {
            it = it->second.event == &event ? timers_.erase(it) : std::next(it);
        }
    }

private:
    struct Pending {
        int id;
        Event* event;
    };

    TimerThread() : worker_([this] { run(); }) { worker_.detach(); }

    static std::atomic<TimerThread*>& started()
    {
        static std::atomic<TimerThread*> thread {nullptr};
        return thread;
    }

    void run()
    {
        // Wake-ups within a few microseconds of the deadline, not the default 50.
        prctl(PR_SET_TIMERSLACK, 1000UL, 0UL, 0UL, 0UL);
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            if (timers_.empty()) {
                changed_.wait(lock);
                continue;
            }
            auto first = timers_.begin();
            if (Steady::now() < first->first) {
                changed_.wait_until(lock, first->first);
                continue;
            }
            // Set while holding the lock, so that cancel() (and with it the event's
            // destructor) cannot run between taking the timer and setting its event.
            Event* event = first->second.event;
            timers_.erase(first);
            event->set();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::multimap<Steady::time_point, Pending> timers_;
    int lastId_ = 0;
    std::thread worker_;
};

std::atomic<int> lastVirtualId {0};

}  // namespace

Event::~Event()
{
    cancelTimers(*this);
}

void Event::set()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        signalled_ = true;
    }
    setCondition_.notify_one();
}

bool Event::wait(int timeoutMs)
{
    if (timeoutMs < 0) timeoutMs = 0;
    if (isHeadless()) {
        int64_t deadline = headless::clockCounter() + int64_t {timeoutMs} * 1'000'000;
        std::unique_lock<std::mutex> lock(mutex_);
        if (!signalled_ && virtualPending_ && virtualFireTime_ <= deadline) {
            virtualPending_ = false;
            signalled_ = true;
            int64_t fireTime = virtualFireTime_;
            lock.unlock();
            advanceVirtualTo(fireTime);
            lock.lock();
        }
        if (signalled_) {
            signalled_ = false;
            return true;
        }
        lock.unlock();
        advanceVirtualTo(deadline);
        return false;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    bool got = setCondition_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return signalled_; });
    if (got) signalled_ = false;
    return got;
}

TimerCapabilities timerCapabilities()
{
    // Delays are kept to the microsecond; a whole millisecond is the coarsest unit asked
    // for, and nothing limits how long a delay may be.
    return TimerCapabilities {1, 1'000'000};
}

int setOneShotTimer(Event& event, int64_t delayMicroseconds)
{
    if (delayMicroseconds < 0) delayMicroseconds = 0;
    if (isHeadless()) {
        std::lock_guard<std::mutex> lock(event.mutex_);
        event.virtualPending_ = true;
        event.virtualFireTime_ = headless::clockCounter() + delayMicroseconds * 1'000;
        int id = ++lastVirtualId;
        return id > 0 ? id : (lastVirtualId = 1);
    }
    return TimerThread::instance().add(event, Steady::now() + std::chrono::microseconds(delayMicroseconds));
}

void cancelTimers(Event& event)
{
    {
        std::lock_guard<std::mutex> lock(event.mutex_);
        event.virtualPending_ = false;
    }
    if (TimerThread* thread = TimerThread::existing()) thread->cancel(event);
}

}  // namespace platform
