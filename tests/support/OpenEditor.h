#pragma once

#include "tests/support/TestHost.h"
#include "tests/support/Window.h"
#include "ui/editor/PluginEditor.h"

/** A processor's editor in a window, opened the way a host opens it. Its timer ticks only when the test says so. */
struct OpenEditor
{
    static VtxProcessorEditor& withTimerStopped (VtxProcessorEditor& editor)
    {
        editor.stopTimer();
        return editor;
    }

    explicit OpenEditor (TestHost& host)
        : owned (dynamic_cast<VtxProcessorEditor*> (host.processor.createEditorIfNeeded()))
    {}
    ~OpenEditor() { editor.processor.editorBeingDeleted (&editor); }

    template <typename Type = juce::Component>
    Type& find (const juce::String& tooltipStart = {}) const
    {
        return ::find<Type> (editor, tooltipStart);
    }

    void click (const juce::String& tooltipStart) { window.click (find (tooltipStart)); }
    void tick() { editor.timerCallback(); }

    /** The texts of the labels that can be seen. */
    Texts labels() const
    {
        Texts texts;

        for (const auto* label : findAll<juce::Label> (editor))
            if (label->isShowing())
                texts.push_back (label->getText());

        return texts;
    }

    std::unique_ptr<VtxProcessorEditor> owned;
    const int ownTimerIntervalMs = owned->getTimerInterval();
    VtxProcessorEditor& editor = withTimerStopped (*owned);
    Window window { editor };
};
