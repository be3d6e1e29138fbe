#!/usr/bin/env bash
# Installs every Debian 12 package that building Tandelo and running all of its tests needs.
# Safe to run again: when nothing is missing it returns at once without touching apt.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang-14 libclang-rt-14-dev python3
  # libraries
  qt6-base-dev qt6-base-dev-tools qt6-httpserver-dev qt6-l10n-tools qt6-translations-l10n
  qcoro-qt6-dev nlohmann-json3-dev libssl-dev libavahi-client-dev qtkeychain-qt6-dev libicu-dev
  libqrencode-dev libsmbclient-dev
  # the link share's HTTP request parser (Boost.Beast, header only)
  libboost-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  dbus dbus-x11 gnome-keyring libsecret-tools avahi-daemon avahi-utils iproute2 curl nginx-light
  libfontconfig1 fonts-dejavu-core
  # the transfer benchmark's baseline: scp to a private sshd
  openssh-server openssh-client
  # SFTP and SMB connections (libssh, libsmbclient) and their test servers and benchmark tools
  libssh-dev samba smbclient libsmbclient-dev
  # cloud drive tests: certificates for the stand-in, a real headless browser for the sign-in
  openssl chromium chromium-driver python3-selenium libnss3-tools
  # screens: fonts of the 20 languages, the icon font, a display and the accessibility bus for screen tests
  fonts-noto-core fonts-noto-cjk fonts-material-design-icons-iconfont xvfb xauth xdotool at-spi2-core python3-pyatspi
  # QR codes of the screens decoded from their grabs
  zbar-tools
  # a link between two test namespaces that drops every packet for a while (half-open)
  nftables
  # WebDAV servers of the network storage tests (two dialects)
  rclone apache2
  # the program's tests: a window manager under Xvfb that minimises, restores and raises windows
  openbox
  # the program's window: its title bar variant and launch id on X11
  libxcb1-dev
  # the sync benchmark's baseline
  rsync
  # the QR code tests decode a grab of the drawn code
  zbar-tools
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
