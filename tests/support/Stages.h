#pragma once

#include "tests/support/Signals.h"

#include <juce_dsp/juce_dsp.h>

/** Room for a whole test signal in one block. */
inline juce::dsp::ProcessSpec stereoSpec (double sampleRate = 48000.0)
{
    return { sampleRate, 1 << 18, 2 };
}

/** Runs one stage of the chain over the audio. */
template <typename Stage>
Audio through (Stage& stage, Audio audio)
{
    stage.process (juce::dsp::AudioBlock<float> (audio));
    return audio;
}

inline float lastSample (const Audio& audio, int channel = 0)
{
    return samplesOf (audio, channel).back();
}
