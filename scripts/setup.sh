#!/usr/bin/env bash
# Installs, on Debian, whatever building and testing Worldial needs and the machine lacks.
set -euo pipefail

packages=(
  cmake ninja-build g++ googletest              # native build and unit tests
  clang-14 libclang-rt-14-dev                   # fuzz targets (libFuzzer, sanitizers)
  lld-14                                        # clang's Windows build, the second compiler
  clang-format-14                               # the format check
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64  # Windows build
  wine wine64 fonts-wine                        # running the Windows programs
  wine64-preloader                              # reserves Windows' fixed addresses before Linux lays out a
                                                # Wine process: without it a start now and then finds the
                                                # shared user data page (0x7ffe0000) taken and fails
  xvfb x11-utils imagemagick                    # a display for them, and screenshots
  faketime                                      # end-to-end tests with the clock moved
  nsis                                          # the installer
  python3                                       # the benchmark under Wine (bench/run-real.sh)
  python3-icalendar                             # reading the calendar files the planner saves
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
