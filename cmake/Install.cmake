# The plug-in looks in fixed places, so the install prefix plays no part; DESTDIR does. The places depend on who
# installs, which is why they are worked out by a script at install time.

get_target_property(ambrell_vst3_bundle VantrelAmbrell_VST3 JUCE_PLUGIN_ARTEFACT_FILE)

install(CODE "set(system [[${CMAKE_SYSTEM_NAME}]])")
install(CODE "set(source_dir [[${PROJECT_SOURCE_DIR}]])")
install(CODE "set(vst3_bundle [[$<GENEX_EVAL:${ambrell_vst3_bundle}>]])")
install(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/InstallScript.cmake")
