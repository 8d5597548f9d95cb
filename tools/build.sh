#!/bin/sh
# Installs the packages that are missing, then builds everything into build/release.
set -eu
cd "$(dirname "$0")/.."

missing=
for package in $(grep -v '^#' packages.txt); do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing="$missing $package"
done
if [ -n "$missing" ]; then
    echo "Installing the missing packages:$missing"
    as_root=
    [ "$(id -u)" = 0 ] || as_root=sudo
    $as_root apt-get update
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi

[ -f build/release/build.ninja ] || cmake --preset release
cmake --build --preset release
