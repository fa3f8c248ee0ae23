/*
 * Copies samples into and out of a ring in two runs, the second being empty unless the request
 * crosses the buffer's end.
 */
#include "engine/ScopeFifo.h"

void ScopeFifo::write (const float* samples, int numSamples) noexcept
{
    // Advances the ring when it is destroyed, after both copies.
    const auto runs = fifo.write (numSamples);
    std::copy_n (samples, runs.blockSize1, buffer.data() + runs.startIndex1);
    std::copy_n (samples + runs.blockSize1, runs.blockSize2, buffer.data() + runs.startIndex2);
}

void ScopeFifo::read (float* destination, int numSamples) noexcept
{
    const auto runs = fifo.read (numSamples);
    std::copy_n (buffer.data() + runs.startIndex1, runs.blockSize1, destination);
    std::copy_n (buffer.data() + runs.startIndex2, runs.blockSize2, destination + runs.blockSize1);
}
