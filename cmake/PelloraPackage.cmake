# The Debian package: cd build && cpack -G DEB gives pellora_<version>_amd64.deb, the system
# layout under /usr (see PelloraInstall.cmake). Its dependencies are the libraries the program
# links, as dpkg-shlibdeps finds them, and the two font families the window is drawn with.

set(CPACK_PACKAGE_NAME pellora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pellora developers")
set(CPACK_PACKAGE_CONTACT "${PELLORA_MAINTAINER}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PELLORA_WEBSITE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The packages of the table's faces (cmake/FontFaces.cmake); fontconfig is loaded when first
# needed rather than linked, so dpkg-shlibdeps cannot see it.
list(JOIN pellora_font_packages ", " font_packages)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${font_packages}, libfontconfig1")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "puzzle game: sort the rolls of tape onto the bottom rod
Up to fourteen numbered, coloured rolls of tape hang on three rods; a lift
at the right joins the upper and the lower row. With six arrow buttons you
move one tape at a time between a rod end and the lift, or up and down the
lift, until the bottom rod holds every tape in order, black on the left to
white on the right.
.
Each game allows a fixed number of clicks: run out and you lose, sort the
rod in time and you score by the clicks left. Ten levels deal five to
fourteen tapes, and winning a level unlocks the next.")

include(CPack)
