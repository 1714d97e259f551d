# The programs look for their content in ../share/outpace, so these folders are fixed below the prefix.
install(TARGETS outpace outpace-server DESTINATION bin)
install(DIRECTORY ${OUTPACE_CONTENT_DIR} DESTINATION share)
install(FILES packaging/outpace.desktop DESTINATION share/applications)
install(FILES ${OUTPACE_CONTENT_DIR}/Art/Brand/AppIcon.png DESTINATION share/icons/hicolor/512x512/apps RENAME outpace.png)
