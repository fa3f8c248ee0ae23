#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A text button without a background, whose text fades with its state. Message thread only. */
class PureTextButton final : public juce::TextButton
{
public:
    using TextButton::TextButton;

    void paintButton (juce::Graphics&, bool highlighted, bool down) override;
};
