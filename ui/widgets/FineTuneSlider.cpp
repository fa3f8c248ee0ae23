#include "ui/widgets/FineTuneSlider.h"

namespace
{
constexpr int coarsePixelsForFullRange = 250;
constexpr int finePixelsForFullRange = 2000;

/** With one of these keys held, JUCE moves a slider by the speed of the mouse instead of its distance. */
bool isVelocityDrag (const juce::MouseEvent& event)
{
    return event.mods.testFlags (juce::ModifierKeys::ctrlAltCommandModifiers);
}
} // namespace

FineTuneSlider::FineTuneSlider (SliderStyle style) : Slider (style, NoTextBox) {}

void FineTuneSlider::attachLabel (juce::Component* caption)
{
    attachedLabel = dynamic_cast<juce::Label*> (caption);
    attachedButton = dynamic_cast<juce::Button*> (caption);

    if (attachedLabel != nullptr)
        captionText = attachedLabel->getText();
    else if (attachedButton != nullptr)
        captionText = attachedButton->getButtonText();
}

void FineTuneSlider::mouseEnter (const juce::MouseEvent& event)
{
    updateValueLabel();
    Slider::mouseEnter (event);
}

void FineTuneSlider::mouseExit (const juce::MouseEvent& event)
{
    updateValueLabel();
    Slider::mouseExit (event);
}

void FineTuneSlider::mouseDown (const juce::MouseEvent& event)
{
    setFineMode (event.mods.isShiftDown());
    velocityDrag = isVelocityDrag (event);
    proportionAtMouseDown = valueToProportionOfLength (getValue());
    lastMousePosition = event.position;
    dragOffset = {};

    Slider::mouseDown (event);
}

void FineTuneSlider::mouseDrag (const juce::MouseEvent& event)
{
    const auto wasFine = fineMode;
    const auto wasVelocityDrag = std::exchange (velocityDrag, isVelocityDrag (event));
    setFineMode (event.mods.isShiftDown());

    // A velocity drag goes by the step from the last position, and would take a change of the offset for one.
    if (! velocityDrag && (wasVelocityDrag || wasFine != fineMode))
        continueDragFromCurrentValue (event.mouseDownPosition);

    lastMousePosition = event.position;
    Slider::mouseDrag (event.withNewPosition (event.position + dragOffset));
}

void FineTuneSlider::valueChanged()
{
    if (isMouseOverOrDragging())
        updateValueLabel();
}

void FineTuneSlider::setFineMode (bool shouldBeFine)
{
    fineMode = shouldBeFine;
    setMouseDragSensitivity (fineMode ? finePixelsForFullRange : coarsePixelsForFullRange);
}

void FineTuneSlider::continueDragFromCurrentValue (juce::Point<float> mouseDownPosition)
{
    // JUCE measures a drag from where it began, so a new sensitivity would rescale the whole distance, and a velocity
    // drag would be undone. From here on it is shown the mouse where the mouse would have had to go, at this
    // sensitivity, to reach the current value.
    const auto travelled = valueToProportionOfLength (getValue()) - proportionAtMouseDown;
    const auto pixels = (float) (travelled * getMouseDragSensitivity());

    dragOffset = mouseDownPosition.translated (pixels, -pixels) - lastMousePosition;
}

void FineTuneSlider::updateValueLabel()
{
    const auto text = isMouseOverOrDragging() ? juce::String (getValue(), 1) + getTextValueSuffix() : captionText;

    if (attachedLabel != nullptr)
        attachedLabel->setText (text, juce::dontSendNotification);
    else if (attachedButton != nullptr)
        attachedButton->setButtonText (text);
}
