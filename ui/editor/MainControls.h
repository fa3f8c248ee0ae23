/*
 * Gathers the pad, a scope, two sets of four level meters with a ruler each, and their labels into
 * one component. The editor sets its colours by id while it is being built, then calls
 * updateDisplays from its 20 ms timer to bring the displays up to date. The processor is held by
 * reference and must outlive the component.
 */
#pragma once

#include "engine/PluginProcessor.h"
#include "ui/editor/PadBackground.h"
#include "ui/editor/RightClickMenu.h"
#include "ui/widgets/DecibelRuler.h"
#include "ui/widgets/LargeLevelMeter.h"
#include "ui/widgets/StereoScope.h"
#include "ui/widgets/XYPad.h"
#include "ui/widgets/XYValueDisplay.h"

#include <array>

/** The top panel: the pad over the scope, between the gain-reduction meters and the output meters. Message thread only.
 */
class MainControls final : public juce::Component
{
public:
    /* Based on size_t, so that an id can index customColours without a cast. */
    enum ColourID : size_t
    {
        padFillColourId,
        glowInnerColourId,
        glowOuterColourId,
        labelColourId,
        gridLineColourId,
        /* Must stay last. The ids count from 0 for padFillColourId to 4 for gridLineColourId, so
           this is 5, the size customColours needs to hold one colour per id. */
        numColourIds
    };

    explicit MainControls (VtxAudioProcessor& processor);

    void setCustomColour (ColourID id, juce::Colour colour);

    /** Shows what the processor has published since the last call. */
    void updateDisplays();

    void paint (juce::Graphics&) override;
    void resized() override;

    /* Public, as the editor colours the pad's handle and the display's dot directly and not
       through setCustomColour. */
    XYPad xyPad;
    XYValueDisplay xyValueDisplay;

private:
    /** Two pairs of a left and a right channel. */
    using Meters = std::array<LargeLevelMeter, 4>;

    enum class Side
    {
        left,
        right
    };

    void addPad();
    void addMeterCaptions();
    void addGainReductionMeters();
    void addOutputMeters();
    void addLoudnessWindowMenu();

    void updatePadPosition();
    void updateMeters();
    void updateScope();

    juce::Rectangle<float> meterArea (juce::Rectangle<float> column) const;
    void layOutMeters (juce::Rectangle<float> column, Meters& meters, DecibelRuler& ruler) const;
    void layOutMeterCaptions (juce::Rectangle<float> column, juce::Label& first, juce::Label& second,
                              juce::Label& title) const;
    void layOutPadLabels (juce::Rectangle<float> column, juce::Label& caption, juce::Label& value) const;
    void drawEdgeButtons (juce::Graphics&, juce::Rectangle<float> column, const juce::Path& icon, Side side) const;

    VtxAudioProcessor& audioProcessor;

    juce::Rectangle<float> padArea, leftColumn, rightColumn;
    std::array<juce::Colour, numColourIds> customColours;

    PadBackground padBackground;
    StereoScope stereoScope;
    std::unique_ptr<juce::Drawable> logo;

    juce::Label xCaptionLabel, yCaptionLabel, xValueLabel, yValueLabel;
    juce::Path xIconPath, yIconPath;
    /* Members are destroyed in reverse order, so both attachments go before the labels and the pad
       declared above them. */
    ParameterAttachmentX attachmentX;
    ParameterAttachmentY attachmentY;

    Meters gainReductionMeters, outputMeters;
    DecibelRuler gainReductionRuler, outputRuler;
    juce::Label compressorLabel, limiterLabel, reductionLabel, rmsLabel, peakLabel, outputLabel;
    RightClickMenu rightClickMenu;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainControls)
};
