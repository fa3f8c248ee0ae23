set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Everything ends up in a module that shares its process with other plug-ins and their copies of JUCE.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")

find_program(AMBRELL_CCACHE ccache)
if(AMBRELL_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${AMBRELL_CCACHE}")
endif()

if(MSVC)
    set(ambrell_warning_flags /W4)
    set(warnings_as_errors_flag /WX)
else()
    set(ambrell_warning_flags -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
    set(warnings_as_errors_flag -Werror)
endif()

if(AMBRELL_WARNINGS_AS_ERRORS)
    list(APPEND ambrell_warning_flags ${warnings_as_errors_flag})
endif()

add_library(ambrell_warnings INTERFACE)
target_compile_options(ambrell_warnings INTERFACE ${ambrell_warning_flags})

if(AMBRELL_SANITIZERS)
    add_compile_options(-fsanitize=${AMBRELL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${AMBRELL_SANITIZERS})
endif()
