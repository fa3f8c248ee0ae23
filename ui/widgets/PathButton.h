#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A button that is nothing but a filled shape. Message thread only. */
class PathButton : public juce::Button
{
public:
    explicit PathButton (const juce::String& name = {}) : Button (name) {}

    /** The first path that is set also stays the one that is shown while the button is held down. */
    void setPath (const juce::Path& path);

    /** The gap between the bounds and the shape, in pixels. */
    void setPadding (float newPadding);

    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

private:
    float padding = 0.0f;
    juce::Path normalPath, downPath;
};
