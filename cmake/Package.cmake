# The files that the game loads. The build tree is laid out like an installation, so that the program finds them in
# the same place in both: share/brisel, beside its own bin.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(BRISEL_PACKAGE_DIR share/brisel)

find_file(BRISEL_GENERAL_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)
find_file(BRISEL_DEVICE_FONT LiberationSans-Bold.ttf
          PATHS /usr/share/fonts/truetype/liberation /usr/share/fonts/truetype/liberation2 REQUIRED)

set(package "${PROJECT_BINARY_DIR}/${BRISEL_PACKAGE_DIR}")
file(COPY "${BRISEL_GENERAL_FONT}" "${BRISEL_DEVICE_FONT}" DESTINATION "${package}/fonts" FOLLOW_SYMLINK_CHAIN)
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets" "${package}/assets" SYMBOLIC)

install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets" "${package}/fonts" DESTINATION ${BRISEL_PACKAGE_DIR})
install(FILES "${PROJECT_SOURCE_DIR}/assets/icon.png" DESTINATION share/icons/hicolor/256x256/apps RENAME brisel.png)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/brisel.desktop" DESTINATION share/applications)
