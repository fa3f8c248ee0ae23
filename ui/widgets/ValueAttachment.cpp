#include "ui/widgets/ValueAttachment.h"

ValueAttachment::ValueAttachment (juce::RangedAudioParameter& parameter, juce::Value& widgetValue,
                                  std::function<void (float)> showInWidget, std::function<float()> readFromWidget,
                                  juce::UndoManager* undoManager)
    : value (widgetValue),
      show (std::move (showInWidget)),
      read (std::move (readFromWidget)),
      attachment (
          parameter, [this] (float newValue) { parameterChanged (newValue); }, undoManager)
{
    attachment.sendInitialUpdate();
    value.addListener (this);
}

ValueAttachment::~ValueAttachment()
{
    value.removeListener (this);
}

void ValueAttachment::parameterChanged (float newValue)
{
    const juce::ScopedValueSetter<bool> guard (updating, true);
    show (newValue);

    // Left to itself the value would notify later, when the change could no longer be told from one of the user's.
    value.getValueSource().sendChangeMessage (true);
}

void ValueAttachment::valueChanged (juce::Value&)
{
    if (! updating)
        attachment.setValueAsCompleteGesture (read());
}
