/*
 * Takes the lock in three stages: a few bare attempts, a few with a processor pause after each,
 * then long rounds that yield the time slice in between.
 */
#include "engine/ProcessingLock.h"

#include <juce_core/juce_core.h>

#include <thread>

#if JUCE_INTEL
#include <emmintrin.h>
#endif

namespace
{
constexpr int eagerAttempts = 5;
constexpr int patientAttempts = 10;
constexpr int attemptsPerTimeSlice = 3000;
constexpr int pausesPerSlowAttempt = 10;

void pauseProcessor() noexcept
{
#if JUCE_INTEL
    _mm_pause();
#endif
}
} // namespace

void ProcessingLock::lock() noexcept
{
    if (tryRepeatedly (eagerAttempts, 0) || tryRepeatedly (patientAttempts, 1))
        return;

    // A failed round has made 3000 attempts and 30000 calls of pauseProcessor() before it yields.
    while (! tryRepeatedly (attemptsPerTimeSlice, pausesPerSlowAttempt))
        std::this_thread::yield();
}

bool ProcessingLock::tryRepeatedly (int attempts, int pausesPerAttempt) noexcept
{
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        if (try_lock())
            return true;

        for (int i = 0; i < pausesPerAttempt; ++i)
            pauseProcessor();
    }

    return false;
}
