#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Shows the tooltips of one editor, unless they are hidden. Message thread only. */
class ToggleableTooltipWindow final : public juce::TooltipWindow
{
public:
    explicit ToggleableTooltipWindow (const juce::Component& editorToServe) : editor (editorToServe) {}

    juce::String getTipFor (juce::Component& component) override
    {
        // Every tooltip window watches the whole desktop, and would also show the tips that another editor has hidden.
        return tooltipsHidden || ! editor.isParentOf (&component) ? juce::String()
                                                                  : TooltipWindow::getTipFor (component);
    }

    bool tooltipsHidden = false;

private:
    const juce::Component& editor;
};
