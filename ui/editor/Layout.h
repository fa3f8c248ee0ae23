#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Turns the pixels of the reference size into those of the editor as it is now. */
class Layout
{
public:
    static constexpr int referenceWidth = 500, referenceHeight = 685;

    /** For a component that is as wide as the editor. */
    explicit Layout (const juce::Component& component) : scale ((float) component.getWidth() / (float) referenceWidth)
    {}

    int operator() (float length) const { return juce::roundToInt (length * scale); }

    juce::Rectangle<int> operator() (float x, float y, float width, float height) const
    {
        return (juce::Rectangle (x, y, width, height) * scale).toNearestInt();
    }

    /** Scales the label's border with its font. A fixed border would leave a small caption no room for its text. */
    void setFont (juce::Label& label, float height, int styleFlags = juce::Font::plain) const
    {
        const auto vertical = (int) scale, horizontal = (int) (5.0f * scale);
        label.setFont ({ height * scale, styleFlags });
        label.setBorderSize ({ vertical, horizontal, vertical, horizontal });
    }

    const float scale;
};

inline void addCaption (juce::Component& parent, juce::Label& label, const juce::String& text,
                        juce::Justification justification = juce::Justification::centred)
{
    label.setText (text, juce::dontSendNotification);
    label.setJustificationType (justification);
    parent.addAndMakeVisible (label);
}
