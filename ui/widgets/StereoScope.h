#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

/** A cloud of dots with the side signal across and the mid signal down. Every paint fades the picture and adds the
    samples in the buffer. Message thread only.
*/
class StereoScope final : public juce::Component
{
public:
    static constexpr int capacity = 1920;

    StereoScope();

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The owner fills the buffer from its start, sets the count and repaints. */
    juce::AudioBuffer<float> sampleBuffer { 2, capacity };
    int numSamplesToDraw = 0;

private:
    static constexpr float referenceWidth = 356.0f;

    void addDots();

    juce::Image image { juce::Image::ARGB, 300, 300, true };

    /** For quiet samples and for loud ones. */
    const juce::Colour innerColour, outerColour;
};
