# The game finds its content in share/crownlane beside its own bin folder, whatever the prefix.
install(TARGETS crownlane crownlane-server RUNTIME DESTINATION bin)
install(DIRECTORY ${CROWNLANE_DATA_DIR}/ DESTINATION share/crownlane)
install(FILES packaging/crownlane.desktop DESTINATION share/applications)
install(FILES ${CROWNLANE_DATA_DIR}/sprites/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps
    RENAME crownlane.svg)
