include_guard(GLOBAL)

# One static library compiles the JUCE modules once; everything of ours links it and sees
# JUCE's headers as system headers. The module definitions and include folders are
# re-exported by hand because the modules are linked privately (so that their sources are
# not compiled again into every consumer).
add_library(tsb_juce STATIC)
target_link_libraries(tsb_juce
    PRIVATE
        juce::juce_core
        juce::juce_events
        juce::juce_data_structures
        juce::juce_graphics
        juce::juce_gui_basics
        juce::juce_audio_basics
        juce::juce_audio_formats
        juce::juce_audio_processors
    PUBLIC
        juce::juce_recommended_config_flags
        juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
target_compile_definitions(tsb_juce
    PUBLIC
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_USE_FLAC=0
        JUCE_USE_OGGVORBIS=0
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_REPORT_APP_USAGE=0
        JUCE_STANDALONE_APPLICATION=0
        JUCE_MODAL_LOOPS_PERMITTED=1)
target_compile_definitions(tsb_juce INTERFACE $<TARGET_PROPERTY:tsb_juce,COMPILE_DEFINITIONS>)
target_include_directories(tsb_juce SYSTEM INTERFACE $<TARGET_PROPERTY:tsb_juce,INCLUDE_DIRECTORIES>)

# The framework's graphics and user-interface modules never run in a fuzz target; compiled without
# the fuzz build's instrumentation they take a third of the time (the instrumented code around them
# works with them unchanged).
if(TSB_FUZZ)
    foreach(module juce_graphics juce_gui_basics juce_gui_extra)
        set_source_files_properties("${JUCE_MODULES_DIR}/${module}/${module}.cpp"
            TARGET_DIRECTORY tsb_juce PROPERTIES COMPILE_OPTIONS "-fno-sanitize=all")
    endforeach()
endif()
