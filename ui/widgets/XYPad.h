#pragma once

#include "ui/widgets/ValueAttachment.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A handle that is dragged around a square. Message thread only. */
class XYPad final : public juce::Component
{
public:
    /** In pixels at the reference width. */
    void setHandleRadius (float radius);
    void setHandleColour (juce::Colour colour);

    /** Moves the handle to a point of the component, or as near to it as it can go. */
    void pointToValues (juce::Point<float> point);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override { repaint(); }

    /** The handle's position, from 0 at the left and the bottom to 1 at the right and the top. */
    juce::Value xValue { juce::var (0.5) }, yValue { juce::var (0.5) };

    /** Puts a dark disc behind the handle, which keeps it visible over a busy background. */
    bool showGlow = false;

private:
    static constexpr float referenceWidth = 380.0f;

    float scale() const { return (float) getWidth() / referenceWidth; }

    /** Where the centre of the handle can be. */
    juce::Rectangle<float> padArea() const;
    juce::Rectangle<float> handleBounds() const;

    juce::Colour handleColour = juce::Colours::lightgoldenrodyellow;
    float handleRadius = 7.0f;
};

/** Binds one axis of a pad to a parameter, linearly in the parameter's normalised range. */
template <juce::Value XYPad::*axis>
class XYPadAttachment final : public ValueAttachment
{
public:
    XYPadAttachment (juce::RangedAudioParameter& parameter, XYPad& pad, juce::UndoManager* undoManager = nullptr)
        : ValueAttachment (
            parameter, pad.*axis,
            [&] (float newValue)
            {
                pad.*axis = (double) parameter.convertTo0to1 (newValue);
                pad.repaint();
            },
            [&] { return parameter.convertFrom0to1 ((pad.*axis).getValue()); }, undoManager)
    {}
};

using ParameterAttachmentX = XYPadAttachment<&XYPad::xValue>;
using ParameterAttachmentY = XYPadAttachment<&XYPad::yValue>;
