#pragma once

#include <juce_events/juce_events.h>

/** Starts JUCE for a console program that opens windows, and shuts it down again. */
class JuceRuntime
{
public:
    JuceRuntime()
    {
        // JUCE makes X errors harmless only in what it takes for an application. On a display without a window manager
        // it causes one with every window.
        juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
        juce::initialiseJuce_GUI();
    }

    ~JuceRuntime() { juce::shutdownJuce_GUI(); }
};
