/*
 * Binds the input, mix and output sliders to their parameters and shows the processor's levels
 * around them. updateMeters() pulls the peaks and the loudness difference, and keeps the opposite
 * of that difference in matchOffset. A click on the output caption runs matchLoudness(), which
 * spends the offset and asks the processor for a fresh measurement.
 */
#include "ui/editor/CommonControls.h"
#include "engine/ProductConstants.h"
#include "ui/editor/Layout.h"
#include "ui/look/Palette.h"

namespace
{
constexpr auto outputCaption = "OUTPUT";
} // namespace

// The attachments are the last members, so they are made after the sliders they bind and destroyed
// before them.
CommonControls::CommonControls (VantrelEffectProcessor& processor)
    : audioProcessor (processor),
      inputAttachment (*processor.valueTreeState.getParameter (FrameworkParameters::mainIn), inputSlider),
      outputAttachment (*processor.valueTreeState.getParameter (FrameworkParameters::mainOut), outputSlider),
      mixAttachment (*processor.valueTreeState.getParameter (FrameworkParameters::mix), mixSlider)
{
    addCaption (*this, inputLabel, "INPUT");
    addCaption (*this, mixLabel, "MIX");

    matchButton.setButtonText (outputCaption);
    matchButton.onClick = [this] { matchLoudness(); };
    // The caption reads MATCH while the mouse is over the button or holds it down, and OUTPUT
    // otherwise. The text set above covers the time before the first state change.
    matchButton.onStateChange = [this] {
        matchButton.setButtonText (matchButton.isMouseButtonDown() || matchButton.isMouseOver() ? "MATCH"
                                                                                                : outputCaption);
    };

    inputSlider.attachLabel (&inputLabel);
    outputSlider.attachLabel (&matchButton);
    inputSlider.setTextValueSuffix ("dB");
    outputSlider.setTextValueSuffix ("dB");

    inputSlider.setTooltip ("INPUT GAIN :  Controls the gain of the signal before any processing.");
    outputSlider.setTooltip ("OUTPUT GAIN :  Controls the gain of the signal after it is processed.");
    mixSlider.setTooltip ("MIX :  Controls the blend between the input signal and the output signal.");
    matchButton.setTooltip ("MATCH LOUDNESS :  Click to set the OUTPUT GAIN to a setting that tries to match the "
                            "output level to the input level.");

    // Later children lie on top. The meters and the loudness display share bounds with the
    // sliders, so they have to be added first to stay behind them.
    for (auto* child : std::initializer_list<Component*> { &loudnessDisplay, &inputMeter, &outputMeter, &matchButton,
                                                           &inputSlider, &outputSlider, &mixSlider })
        addAndMakeVisible (child);
}

void CommonControls::setMeterColour (juce::Colour colour)
{
    inputMeter.trackColour = outputMeter.trackColour = Palette::withAlpha (colour, 0x1a);
}

void CommonControls::updateMeters()
{
    inputMeter.setLevels (audioProcessor.inputPeakLeft, audioProcessor.inputPeakRight);
    outputMeter.setLevels (audioProcessor.outputPeakLeft, audioProcessor.outputPeakRight);

    // A host that has stopped processing leaves the last difference standing after a match, or after switching off.
    const auto isCurrent = audioProcessor.isSwitchedOn() && ! audioProcessor.loudnessResetRequested;
    const auto difference = isCurrent ? audioProcessor.loudnessDifference.load() : 0.0f;
    // If the output is 3 dB louder than the input, the offset is -3, and MATCH would move an
    // output gain of -2 dB to -5 dB.
    matchOffset = -difference;
    loudnessDisplay.setValue (difference);
}

void CommonControls::matchLoudness()
{
    // Wraps the change in a drag start and end, so that it counts as one complete gesture. The
    // synchronous notification below is delivered inside it.
    const juce::Slider::ScopedDragNotification gesture (outputSlider);
    // Taking the offset also clears it, so a second click before the next updateMeters() adds
    // nothing.
    outputSlider.setValue (outputSlider.getValue() + std::exchange (matchOffset, 0.0f), juce::sendNotificationSync);
    // While this flag stays set, updateMeters() shows 0 and leaves nothing to match.
    audioProcessor.loudnessResetRequested = true;
}

void CommonControls::resized()
{
    const Layout px (*this);

    px.setFont (inputLabel, 14.0f);
    inputLabel.setBounds (px (9), 0, px (45), getHeight());
    inputSlider.setBounds (px (54, 17, 107, 15));
    inputMeter.setBounds (inputSlider.getBounds());

    mixSlider.setBounds (getWidth() / 2 - px (32) / 2, 0, px (32), px (32));
    px.setFont (mixLabel, 14.0f);
    mixLabel.setBounds (px (230, 36, 40, 15));

    outputSlider.setBounds (px (331, 17, 107, 15));
    outputMeter.setBounds (outputSlider.getBounds());
    loudnessDisplay.setBounds (outputSlider.getBounds());
    matchButton.setBounds (outputSlider.getRight(), px (17), px (42), px (15));
}
