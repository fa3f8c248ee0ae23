# JUCE's module targets compile their sources into every target that links them. This library compiles them once
# for the whole project. With JUCE 7.0.12, though not with 7.0.5, juce_add_plugin compiles eight of the modules again,
# which costs only time.

# JUCE builds juceaide in a child CMake that is not given our deployment target, and JUCE 7 does not compile for
# macOS 15 or later.
if(APPLE)
    set(ENV{MACOSX_DEPLOYMENT_TARGET} "${CMAKE_OSX_DEPLOYMENT_TARGET}")
endif()

if(AMBRELL_JUCE_SOURCE_DIR)
    add_subdirectory("${AMBRELL_JUCE_SOURCE_DIR}" juce EXCLUDE_FROM_ALL)
else()
    find_package(JUCE CONFIG REQUIRED)
endif()

add_library(ambrell_juce STATIC)
target_link_libraries(ambrell_juce PRIVATE juce::juce_audio_utils juce::juce_dsp)

target_compile_definitions(ambrell_juce
    PRIVATE
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_USE_CURL=0
        JUCE_USE_FLAC=0
        JUCE_USE_OGGVORBIS=0
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_WEB_BROWSER=0
        # The tests and the stand-in host run the message loop by hand.
        JUCE_MODAL_LOOPS_PERMITTED=1
        # On Windows this makes JUCE's windows pass unused keys on to the host.
        JUCE_MODULE_AVAILABLE_juce_audio_plugin_client=1
    INTERFACE
        $<TARGET_PROPERTY:ambrell_juce,COMPILE_DEFINITIONS>)

target_include_directories(ambrell_juce SYSTEM INTERFACE $<TARGET_PROPERTY:ambrell_juce,INCLUDE_DIRECTORIES>)

# Debian removes JUCE's private copies of these libraries.
if(NOT EXISTS "${JUCE_MODULES_DIR}/juce_graphics/image_formats/pnglib")
    find_package(PNG REQUIRED)
    find_package(JPEG REQUIRED)
    target_link_libraries(ambrell_juce PRIVATE PNG::PNG JPEG::JPEG)
endif()
