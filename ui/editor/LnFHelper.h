#pragma once

#include "ui/look/VantrelLookAndFeel.h"

/** Makes the editor's look JUCE's default for as long as it lives. All open editors share one through a
    juce::SharedResourcePointer.
*/
class LnFHelper
{
public:
    LnFHelper() { juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel); }
    ~LnFHelper() { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    VantrelLookAndFeel lookAndFeel;
};
