# One Debian package with all four programs: cpack -G DEB in the build folder.
# Its dependencies come from the shared libraries the programs link
# (dpkg-shlibdeps), plus what the linker cannot see: the font the look falls
# back to. The X11 platform plugin comes with libqt6gui6.
set(CPACK_PACKAGE_NAME kartentisch)
set(CPACK_PACKAGE_VENDOR "Kartentisch-Team")
# The Maintainer field (packaging/maintainer.cmake).
set(CPACK_PACKAGE_CONTACT "${KT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "four small card and number programs with German captions")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The debug information goes to a package of its own, kartentisch-dbgsym
# (a .ddeb, as Debian names them), found by the programs' build IDs; CPack
# strips the programs as it takes it out.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_OBJCOPY_EXECUTABLE ${CMAKE_CURRENT_LIST_DIR}/cpack-objcopy)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpack-mend-dbgsym.cmake)
# Read when cpack runs: the archives' times from the build's fixed time
# where SOURCE_DATE_EPOCH is not set then.
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack-options.cmake.in ${PROJECT_BINARY_DIR}/packaging/cpack-options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/packaging/cpack-options.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Three of the four programs are card games, installed in /usr/games; the
# number list beside them is no game and stays in /usr/bin (see the lintian
# overrides).
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The long description; the summary above becomes its first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Kartentisch is a card game for four players at one screen: a deal of five cards
from a deck of forty, the private viewing and exchange of cards seat by seat,
and a betting round with a growing bet.

Kartenrichter and Kartengeber deal four hands from a stock counted by rank and
show one hand at a time; Kartenrichter also names the best hand.

Zahlenliste keeps a list of ten whole numbers and shows its mean, the three
largest values, the minimum, the even numbers and the sorted list.]=])
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Native windows on a Wayland desktop (without it the programs run through
# XWayland), and the toolkit's own texts (context menus, the error box's
# button) in the desktop's language (without them they stay English).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
