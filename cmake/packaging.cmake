# What `cmake --install` puts where, and the Debian package `make package` builds from it. The programs go
# to bin/, the files they ship to share/tombolix/, where an installed program finds them (the user's own
# copies in the data folder win).
include(GNUInstallDirs)

foreach(program IN ITEMS tombolix tombolix-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
  endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/yippee.wav DESTINATION ${CMAKE_INSTALL_DATADIR}/tombolix COMPONENT program)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/land DESTINATION ${CMAKE_INSTALL_DATADIR}/tombolix COMPONENT program)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/Script DESTINATION ${CMAKE_INSTALL_DATADIR}/tombolix COMPONENT program)

# The package's documentation folder: the copyright file as it is, the changelog compressed (gzip -n: the
# same bytes from every build), where the packaging tools and the user look for them.
find_program(TOMBOLIX_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
                   COMMAND ${TOMBOLIX_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/assets/doc/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
                   DEPENDS ${PROJECT_SOURCE_DIR}/assets/doc/changelog)
add_custom_target(tombolix_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/assets/doc/copyright ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tombolix COMPONENT program)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tombolix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tombolix developers")
set(CPACK_PACKAGE_CONTACT "Tombolix developers <tombolix@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lottery tips, statistics and evaluation for the 5 of 50 + 2 game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Keeps the draw history, charts its statistics, calculates tip rows under many conditions, evaluates tips\n"
       "and winnings, back-tests settings, keeps tip lists and files, prints, and hands tips to online portals.\n"
       "German and English interface; a command-line front for every feature.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries the programs link come from dpkg-shlibdeps; Qt's platform plugins are a package of their own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
