#pragma once

#include <juce_events/juce_events.h>

#if JUCE_LINUX
#include <dlfcn.h>
#endif

/** Starts JUCE for a console program that opens windows, and shuts it down again. */
class JuceRuntime
{
public:
    JuceRuntime()
    {
#if JUCE_LINUX
        // JUCE unloads Xlib as it shuts down, and the leak checker would then report Xlib's global tables as lost.
        dlopen ("libX11.so.6", RTLD_LAZY | RTLD_NODELETE);
#endif

        // JUCE makes X errors harmless only in what it takes for an application. On a display without a window manager
        // it causes one with every window.
        juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };
        juce::initialiseJuce_GUI();
    }

    ~JuceRuntime()
    {
        juce::shutdownJuce_GUI();
    }
};
