#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** Hands samples from the audio thread, which writes, to the editor's timer, which reads. Neither ever waits. */
class ScopeFifo
{
public:
    /** The ring holds one sample less than this. */
    static constexpr int capacity = 1920;

    /** Samples that do not fit are dropped. */
    void write (const float* samples, int numSamples) noexcept;

    /** Takes all that is ready, and returns how much that was. The destination needs room for `capacity` samples. */
    int read (float* destination) noexcept;

    int getNumReady() const noexcept { return fifo.getNumReady(); }

private:
    juce::AbstractFifo fifo { capacity };
    std::array<float, capacity> buffer {};
};
