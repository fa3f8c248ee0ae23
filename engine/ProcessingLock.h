#pragma once

#include <atomic>

/** The spin lock between the audio thread, which only ever calls try_lock(), and a thread that rebuilds the chain.
    Its members are named for std::scoped_lock and std::unique_lock.
*/
class ProcessingLock
{
public:
    bool try_lock() noexcept { return ! flag.test_and_set (std::memory_order_acquire); }
    void unlock() noexcept { flag.clear (std::memory_order_release); }

    /** Spins, backing off further the longer it has to wait. */
    void lock() noexcept;

private:
    bool tryRepeatedly (int attempts, int pausesPerAttempt) noexcept;

    std::atomic_flag flag;
};
