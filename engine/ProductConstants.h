#pragma once

#include "platform/Locations.h"

#include <juce_core/juce_core.h>

#include <array>

namespace product
{
inline constexpr auto productName = "Vantrel Ambrell";
inline constexpr auto fileName = "VantrelAmbrell";
inline constexpr auto version = "1.0.0";
inline constexpr auto presetExtension = ".vtpr";
} // namespace product

/** IDs of the parameters that every product of the family has. */
namespace FrameworkParameters
{
inline constexpr auto mainOn = "mainOn";
inline constexpr auto mainIn = "mainIn";
inline constexpr auto mix = "mix";
inline constexpr auto mainOut = "mainOut";

inline constexpr std::array parameterIds { mainOn, mix, mainIn, mainOut };
} // namespace FrameworkParameters

/** IDs of the parameters that shape this product's chain. */
namespace Parameters
{
inline constexpr auto comp = "comp";
inline constexpr auto boost = "boost";
inline constexpr auto dirty = "dirty";
inline constexpr auto mode = "mode";
inline constexpr auto clip = "clip";
inline constexpr auto width = "width";
inline constexpr auto tone = "tone";
inline constexpr auto emph = "emph";

inline constexpr std::array parameterIds { comp, boost, width, dirty, mode, clip, tone, emph };

inline constexpr auto xParameterID = comp;
inline constexpr auto yParameterID = boost;
inline constexpr auto xParameterName = "comp";
inline constexpr auto yParameterName = "boost";

inline constexpr float maximumBoostDecibels = 24.0f;

/** The factory preset that a new instance starts with, if it is installed. */
inline juce::File defaultPreset()
{
    return platform::factoryPresetFolder (product::productName).getChildFile ("Master/Clarity and Glue.vtpr");
}
} // namespace Parameters

/** Keys of the per-user settings file. */
namespace Settings
{
inline constexpr auto tipsHidden = "tipsHidden";
} // namespace Settings
