#include "engine/SlidingMaximum.h"

#include <juce_core/juce_core.h>

void SlidingMaximum::resize (int windowLength)
{
    length = (std::size_t) std::max (windowLength, 1);
    buffer.resize ((std::size_t) juce::nextPowerOfTwo ((int) length));
    mask = buffer.size() - 1;
    reset();
}

void SlidingMaximum::reset() noexcept
{
    std::fill (buffer.begin(), buffer.end(), lowest);
    frontMaximum = workingMaximum = middleMaximum = lowest;

    // Split in the middle, each half has time to be rewritten while the other drains.
    back = 0;
    middleStart = length / 2;
    working = middleEnd = front = length;
}

void SlidingMaximum::advanceMiddle() noexcept
{
    middleMaximum = frontMaximum;
    frontMaximum = workingMaximum = lowest;
    middleStart = middleEnd;
    working = middleEnd = front;
}
