/*
 * Draws only the button's text and tells its states apart by opacity: 0.6 when toggled on, else
 * 0.5 under the mouse and 0.3 at rest.
 */
#include "ui/widgets/PureTextButton.h"

void PureTextButton::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    const auto untoggledAlpha = highlighted ? 0.5f : 0.3f;

    g.setFont (getLookAndFeel().getTextButtonFont (*this, getHeight()));
    g.setColour (findColour (textColourOffId).withAlpha (getToggleState() ? 0.6f : untoggledAlpha));
    g.drawText (getButtonText(), getLocalBounds(), juce::Justification::centred, false);
}
