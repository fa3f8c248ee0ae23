#include "platform/FileNames.h"

namespace platform
{
bool isAbsolutePath (const juce::String& path)
{
#if JUCE_WINDOWS
    return path.startsWith ("\\\\") || path.substring (1).startsWith (":\\");
#else
    return path.startsWithChar ('/');
#endif
}
} // namespace platform
