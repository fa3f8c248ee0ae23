#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look of the whole editor: dark, slate-grey text, one accent, one typeface. Message thread only. */
class VantrelLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    VantrelLookAndFeel();

    /** Answers every request with the embedded typeface. */
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;
    juce::Path getTickShape (float height) override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool highlighted,
                               bool down) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;

    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;

    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    juce::Font getPopupMenuFont() override;
    int getPopupMenuBorderSize() override { return 0; }

    void drawComboBox (juce::Graphics&, int width, int height, bool, int, int, int, int, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    juce::Label* createComboBoxTextBox (juce::ComboBox&) override;

    /** Draws a knob for a slider that is dragged vertically, and a horizontal pill for any other. */
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float startAngle,
                           float endAngle, juce::Slider&) override;

    juce::Rectangle<int> getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

    /** The editor's width over its reference width. Fonts and main strokes follow it; corners and hairlines do not. */
    float scale = 1.0f;

private:
    float textHeight() const;
    juce::TextLayout layOutTooltip (const juce::String& text) const;

    void drawPopupMenuMark (juce::Graphics&, juce::Rectangle<int>& row, float size, const juce::Drawable* icon,
                            bool isTicked);
    void drawKnobArcs (juce::Graphics&, juce::Rectangle<float> square, juce::Range<float> travel, float angle,
                       const juce::Slider&) const;
    void drawKnobBody (juce::Graphics&, juce::Rectangle<float> square, float angle, const juce::Slider&) const;
    void drawPill (juce::Graphics&, juce::Rectangle<float> area, juce::Slider&) const;
};
