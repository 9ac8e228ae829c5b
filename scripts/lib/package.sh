# Shared by the packaging scripts: what installing and packaging need on top of the run packages.

# rsvg-convert draws the PNG icons from the SVG.
ZELVO_INSTALL_PACKAGES=(librsvg2-bin)
# What checks the packages: the Debian package checker, the menu-entry and AppStream validators.
ZELVO_PACKAGE_CHECK_PACKAGES=(lintian desktop-file-utils appstream)
ZELVO_PACKAGE_DIR="$ZELVO_ROOT/build-package"
