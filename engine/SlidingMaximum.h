#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

/** The largest of the last few values, at the same small cost for every step whatever the signal does.

    The window is kept in three parts. The newest values and the middle ones are each summed up by their maximum. Every
    entry of the oldest part holds the maximum from there to the end of that part; the middle is rewritten into that
    form, one entry per step, so that it is ready by the time it becomes the oldest part.

    resize() allocates; the rest is safe on the audio thread.
*/
class SlidingMaximum
{
public:
    SlidingMaximum() { resize (1); }

    /** Both empty the window. */
    void resize (int windowLength);
    void reset() noexcept;

    /** Takes in a value, drops the oldest, and returns the window's maximum. */
    float process (float value) noexcept
    {
        at (front++) = value;
        frontMaximum = std::max (frontMaximum, value);

        if (back++ == middleStart)
            advanceMiddle();

        if (working != middleStart)
        {
            auto& entry = at (--working);
            entry = workingMaximum = std::max (workingMaximum, entry);
        }

        return std::max (at (back), std::max (middleMaximum, frontMaximum));
    }

private:
    static constexpr float lowest = std::numeric_limits<float>::lowest();

    float& at (std::size_t index) noexcept { return buffer[index & mask]; }
    void advanceMiddle() noexcept;

    std::vector<float> buffer;
    std::size_t length = 1, mask = 0;

    // Positions in the whole stream of values, unsigned so that they may wrap.
    std::size_t back = 0, middleStart = 0, working = 0, middleEnd = 0, front = 0;
    float frontMaximum = lowest, workingMaximum = lowest, middleMaximum = lowest;
};
