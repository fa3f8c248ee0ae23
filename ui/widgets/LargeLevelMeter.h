#pragma once

#include "ui/look/Palette.h"
#include "ui/widgets/DecibelScale.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A tall bar that runs from a reference line to the level, with an optional hold line. Positions run from 0 at the
    bottom to 1 at the top, and the hold line's time is counted in paints. Message thread only.
*/
class LargeLevelMeter final : public juce::Component, public juce::SettableTooltipClient
{
public:
    enum HoldMode
    {
        noHold,
        holdHighest,
        holdLowest
    };

    LargeLevelMeter();

    void setLevel (float gain);

    /** The top of the scale is 0 dB, and the centre is shown at half height. */
    void setDecibelRange (float minimumDecibels, float centreDecibels) { range = { minimumDecibels, centreDecibels }; }

    void paint (juce::Graphics&) override;

    float referencePosition = 0.0f, holdPosition = 0.0f;
    HoldMode holdMode = noHold;
    juce::Colour barColour = juce::Colours::white;
    juce::Colour backgroundColour = Palette::withAlpha (Palette::accent, 0x14);

private:
    void advanceHold();

    DecibelScale range { -48.0f, -12.0f };
    float level = 0.0f;
    int holdCounter = 0;
};
