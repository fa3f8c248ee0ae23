#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A slider that is eight times finer while Shift is held, and that shows its value in its caption while the mouse is
    on it. No modifier key moves the value by itself. Message thread only.
*/
class FineTuneSlider : public juce::Slider
{
public:
    /** For RotaryVerticalDrag and RotaryHorizontalDrag. There is no text box. */
    explicit FineTuneSlider (SliderStyle style = RotaryVerticalDrag);

    /** The caption is a Label or a Button that outlives the slider's use, or null for none. Its present text is what it
        returns to.
    */
    void attachLabel (juce::Component* caption);

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void valueChanged() override;

    /** JUCE's own would move the mouse and the start of the drag as soon as a velocity drag's key is released. */
    void modifierKeysChanged (const juce::ModifierKeys&) override {}

private:
    void setFineMode (bool shouldBeFine);
    void continueDragFromCurrentValue (juce::Point<float> mouseDownPosition);
    void updateValueLabel();

    bool fineMode = false, velocityDrag = false;
    double proportionAtMouseDown = 0.0;
    juce::Point<float> lastMousePosition, dragOffset;

    juce::String captionText;
    juce::Label* attachedLabel = nullptr;
    juce::Button* attachedButton = nullptr;
};
