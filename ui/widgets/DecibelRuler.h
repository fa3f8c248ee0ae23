#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The ticks and labels between two pairs of LargeLevelMeters. Message thread only. */
class DecibelRuler final : public juce::Component
{
public:
    DecibelRuler();

    void paint (juce::Graphics&) override;

    /** Labels for meters that run down to -48 dB with -14 dB halfway, or else to -36 dB with -9 dB halfway. */
    bool wideScale = true;

    /** The owner's scale, which it sets before it lays the ruler out. */
    float scale = 1.0f;
};
