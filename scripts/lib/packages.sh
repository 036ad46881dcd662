# shellcheck shell=bash disable=SC2034 # the scripts that source this use its names
# Debian packages the build, the tests and the benchmarks use; sourced by the scripts.
# The program itself needs Qt Widgets alone; Qt SVG renders the art at build time
# and libimagequant reduces its colours.
build_packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev libimagequant-dev)
test_packages=(libgtest-dev libxcb1-dev xvfb xdotool xclip x11-utils strace desktop-file-utils appstream
    dpkg-dev file fonts-dejavu-core)
bench_packages=(libbenchmark-dev xvfb)
test_packages+=(lintian debootstrap)  # the Debian package: lintian, and its install on a fresh Debian 12
test_packages+=(at-spi2-core python3-pyatspi dbus-daemon xvfb)  # the screen reader test: AT-SPI buses, pyatspi, dbus-run-session
test_packages+=(xfce4-clipman parcellite trayer xfce4-settings dbus-daemon python3 python3-xlib)  # e2e paste and clipboard managers: the managers, a tray for clipman, a session bus, the X library for probes of selections, windows and drawing
test_packages+=(xfwm4 openbox metacity dbus-daemon wmctrl x11-utils weston qt6-wayland wl-clipboard x11-apps imagemagick)  # desktops tests: the window managers, a session bus, close requests; weston, Qt on Wayland, its clipboard, screenshots
test_packages+=(ccache)  # scripts/test: compiled objects kept from one run to the next
test_packages+=(qt6ct)  # a theme switched while the program runs: the Qt 6 configuration tool's platform theme and its colour schemes
windows_qt_packages=(g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools)  # a static Qt for Windows from Debian's qtbase source; the host's Qt tools
windows_packages=(nsis wine wine64 fonts-wine xvfb xdotool xclip python3-xlib x11-utils x11-xserver-utils x11-apps imagemagick icoutils)  # the installer; Wine on a private X display, driven and read as on Linux, screenshots; the resources read out of the .exe
windows_packages+=(fonts-liberation2 python3-fonttools)  # the Wine session's stand-in for Microsoft Sans Serif: Liberation Sans Regular, renamed
windows_packages+=(zip unzip python3-yaml python3-jsonschema python3-rfc3987)  # the portable zip, and unpacked again; the winget and Scoop manifests read and checked against their formats, URIs among them
# Signing the Windows files, or attaching published signatures: osslsigncode
# 2.9 from backports (2.5 writes and reads detached signatures in another
# form), PKCS#11 tokens through p11-kit and OpenSSL's engine; SHA256SUMS
# signed with gpg. The tests' throwaway keys: openssl, a softhsm2 token, gpg;
# signatures checked with gpgv and sqv.
signing_packages=(osslsigncode/backports p11-kit-modules libengine-pkcs11-openssl gnupg openssl)
signing_test_packages=(softhsm2 gpgv sqv)
windows_packages+=("${signing_packages[@]}" "${signing_test_packages[@]}")
screenshot_packages=(xvfb xdotool icewm imagemagick qt6ct)  # scripts/screenshot: a virtual display, a window manager for the title bars, the picture, the dark theme
reproducible_packages=(git diffoscope "${signing_packages[@]}" "${signing_test_packages[@]}")  # two builds of the last commit compared, a difference explained; one signed with throwaway keys, the other given its signatures
release_packages=(git python3 python3-jsonschema python3-license-expression)  # scripts/release-build: the program's source archive; the bill of materials, checked against SPDX's schema and licence list
licence_packages=(reuse)  # scripts/test: the licence of every file in the tree, checked with reuse lint
