# What `cmake --install` (and `make install`) puts where, the manual page, and
# the Debian package `make package` makes with CPack. Nothing else is needed at
# run time: the content is built into the executable and SQLite is the system's.
include(GNUInstallDirs)

set(KV_INSTALL_GAMESDIR "games" CACHE STRING
    "Where the executable is installed, relative to the install prefix")
set(KV_INSTALL_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/korvanthellis")
set(KV_MAINTAINER "Korvanthellis developers <maintainers@korvanthellis.example.org>" CACHE STRING
    "Maintainer named in the Debian package and its changelog")

# Installing or packaging needs only the game and its manual page, not the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The manual page: written by hand in doc/, with the version and date filled in,
# and compressed as Debian wants it (gzip -9n: no name, no time stamp).
set(KV_MANUAL ${CMAKE_BINARY_DIR}/korvanthellis.6)
configure_file(${PROJECT_SOURCE_DIR}/doc/korvanthellis.6.in ${KV_MANUAL} @ONLY)
add_custom_command(
  OUTPUT ${KV_MANUAL}.gz
  COMMAND gzip -9n -c ${KV_MANUAL} > ${KV_MANUAL}.gz
  DEPENDS ${KV_MANUAL}
  COMMENT "Compressing the manual page")

# Debian's copyright file and changelog for the package's documentation folder.
set(KV_DEBIAN_DIR ${CMAKE_BINARY_DIR}/debian-doc)
configure_file(${PROJECT_SOURCE_DIR}/doc/copyright.in ${KV_DEBIAN_DIR}/copyright @ONLY)
execute_process(
  COMMAND date -u -d "${KV_RELEASE_DATE}" "+%a, %d %b %Y 00:00:00 +0000"
  OUTPUT_VARIABLE KV_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${PROJECT_SOURCE_DIR}/doc/changelog.in ${KV_DEBIAN_DIR}/changelog @ONLY)
add_custom_command(
  OUTPUT ${KV_DEBIAN_DIR}/changelog.gz
  COMMAND gzip -9n -c ${KV_DEBIAN_DIR}/changelog > ${KV_DEBIAN_DIR}/changelog.gz
  DEPENDS ${KV_DEBIAN_DIR}/changelog
  COMMENT "Compressing the Debian changelog")
add_custom_target(manual ALL DEPENDS ${KV_MANUAL}.gz ${KV_DEBIAN_DIR}/changelog.gz)

install(TARGETS korvanthellis RUNTIME DESTINATION ${KV_INSTALL_GAMESDIR})
install(FILES ${KV_MANUAL}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
              ${KV_DEBIAN_DIR}/copyright ${KV_DEBIAN_DIR}/changelog.gz
        DESTINATION ${KV_INSTALL_DOCDIR})

# The Debian package: korvanthellis_<version>_<arch>.deb, its dependency on the
# SQLite runtime library worked out by dpkg-shlibdeps.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "korvanthellis")
set(CPACK_PACKAGE_VERSION "${KV_VERSION}")
set(CPACK_PACKAGE_CONTACT "${KV_MAINTAINER}")
set(CPACK_PACKAGE_VENDOR "Korvanthellis developers")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based space combat and trading game for the terminal")
set(CPACK_PACKAGE_DESCRIPTION "Korvanthellis is a single-player space game played entirely in a text
console. Create a pilot, pick a starting ship and weapons, travel to the
planets and stations near you, fight turn-based ship battles, assault
planets, trade and store goods at stations, repair your ship, take on
missions and save your progress.

The game content is built into the executable; the game keeps its save,
its backups and its log in the folder it is started from, or in the one
named by --dir or KORVANTHELLIS_DIR.")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_COMPRESSION_TYPE "xz")
set(CPACK_OUTPUT_FILE_PREFIX "${CMAKE_BINARY_DIR}/package")
include(CPack)
