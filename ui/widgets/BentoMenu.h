#pragma once

#include "ui/widgets/ValueAttachment.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** One cell of a BentoMenu. */
class BentoMenuItem final : public juce::Button
{
public:
    enum RoundedCornerFlags
    {
        noCorners = 0,
        topLeft = 1,
        topRight = 2,
        bottomLeft = 4,
        bottomRight = 8
    };

    BentoMenuItem (int roundedCornerFlags, juce::Path icon, juce::StringRef tooltip);

    /** A further inset of the icon in pixels, up to an eighth of its height. */
    void setIconPadding (float padding);

    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

private:
    int cornerFlags;
    juce::Path iconPath;
    float iconPadding = 0.0f;
};

/** A grid of icon cells of which one is lit. Message thread only. */
class BentoMenu final : public juce::Component
{
public:
    void addItem (int roundedCornerFlags, juce::Path icon, juce::StringRef tooltip);

    /** Null for an index that has no cell. */
    BentoMenuItem* getItem (int index) const { return items[index]; }
    int getNumItems() const { return items.size(); }

    /** Lights the nearest cell that exists, without calling onSelectionChange. */
    void setSelectedIndex (int index);

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Called after every click on a cell. */
    std::function<void()> onSelectionChange;

    /** The index of the lit cell, or -1. */
    juce::Value selectedValue { juce::var (-1) };

    int rows = 1;
    bool squareBottomCorners = false;

    /** Given to the cells that are added from now on. */
    float iconPadding = 0.0f;

private:
    juce::OwnedArray<BentoMenuItem> items;
};

/** Binds a choice parameter to a menu that has one cell for each choice. */
class BentoMenuAttachment final : public ValueAttachment
{
public:
    BentoMenuAttachment (juce::RangedAudioParameter& parameter, BentoMenu& menu,
                         juce::UndoManager* undoManager = nullptr);
};
