# Runs at install time. These places must agree with platform/Locations.cpp. The user's own presets are not among them.

set(product "Quorvantic/Vantrel Ambrell")

# Reads the file that JUCE reads, with the same fallback.
function(find_xdg_documents_folder result)
    set(${result} "$ENV{HOME}/Documents" PARENT_SCOPE)
    set(config "$ENV{HOME}/.config/user-dirs.dirs")

    if(EXISTS "${config}")
        file(STRINGS "${config}" line REGEX "^ *XDG_DOCUMENTS_DIR" ENCODING UTF-8 LIMIT_COUNT 1)
        string(REGEX REPLACE "^[^=]*= *\"?([^\"]*)\"?.*" "\\1" folder "${line}")
        string(REPLACE "$HOME" "$ENV{HOME}" folder "${folder}")

        if(IS_DIRECTORY "${folder}")
            set(${result} "${folder}" PARENT_SCOPE)
        endif()
    endif()
endfunction()

if(system STREQUAL "Windows")
    if(NOT CMAKE_HOST_WIN32 AND NOT DEFINED ENV{DESTDIR})
        message(FATAL_ERROR "To install a cross-build, set DESTDIR to the folder that stands for drive C:")
    elseif(CMAKE_HOST_WIN32)
        set(drive "C:")
    endif()

    set(plugin_folder "${drive}/Program Files/Common Files/VST3")
    set(data_folder "${drive}/ProgramData")
    set(documentation_folder "${drive}/Program Files")
elseif(system STREQUAL "Darwin")
    set(plugin_folder "/Library/Audio/Plug-Ins/VST3")
    set(data_folder "/Library/Application Support")
    set(documentation_folder "$ENV{HOME}/Documents")
else()
    set(plugin_folder "$ENV{HOME}/.vst3")
    set(data_folder "$ENV{XDG_DATA_HOME}")
    find_xdg_documents_folder(documentation_folder)

    if(NOT data_folder MATCHES "^/")
        set(data_folder "$ENV{HOME}/.local/share")
    endif()
endif()

file(INSTALL "${vst3_bundle}" DESTINATION "${plugin_folder}" USE_SOURCE_PERMISSIONS)
file(INSTALL "${source_dir}/presets/" DESTINATION "${data_folder}/${product}/Presets")
file(INSTALL "${source_dir}/docs/Manual.md" DESTINATION "${documentation_folder}/${product}")
