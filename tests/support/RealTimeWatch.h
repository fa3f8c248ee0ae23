#pragma once

#include <functional>

/** Runs the function, and counts its calls that allocate, free, lock, yield or sleep.

    The program that links this takes the C library's functions of those names, so it catches what operator new and
    JUCE's buffers and locks do as well. It needs glibc, and cannot be combined with a sanitizer.
*/
int countRealTimeViolations (const std::function<void()>& function);
