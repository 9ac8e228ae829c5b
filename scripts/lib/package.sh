# Shared by the packaging scripts: what installing, packaging and checking the packages need on top
# of the run packages.

# rsvg-convert draws the PNG icons from the SVG.
ZELVO_INSTALL_PACKAGES=(librsvg2-bin)
# dpkg-shlibdeps gives the package's dependencies; dpkg-buildflags Debian's hardening flags.
ZELVO_PACKAGE_PACKAGES=(dpkg-dev)
# The Debian package checker, the menu-entry and the AppStream validators.
ZELVO_PACKAGE_CHECK_PACKAGES=(lintian desktop-file-utils appstream)
ZELVO_PACKAGE_DIR="$ZELVO_ROOT/build-package"
