#!/usr/bin/env bash
# Installs the Debian 12 packages that the project needs. Does nothing when all are there.
# With "measuring" it also installs the window manager that tools/measure.py needs on a virtual display.
set -euo pipefail

packages=(
    # building
    clang-19 lld-19 clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 cmake ninja-build ccache pkg-config
    # window, pictures and text
    libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libfreetype-dev libharfbuzz-dev libfontconfig-dev fonts-comfortaa fonts-wqy-microhei
    # physics and sound
    libbox2d-dev libopenal-dev libsndfile1-dev
    # saving and the network
    libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev libssl-dev ca-certificates
    # general libraries
    nlohmann-json3-dev libboost1.81-dev libglm-dev libfmt-dev libspdlog-dev libicu-dev libcli11-dev
    # tests and tools
    libgtest-dev libgmock-dev libbenchmark-dev python3 python3-numpy vorbis-tools xdotool xvfb xauth
)
measuring=(openbox)
if (($#)); then
    [[ $* == measuring ]] || { echo "usage: $0 [measuring]" >&2; exit 2; }
    packages+=("${measuring[@]}")
fi

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This system has no apt. The project needs what these Debian packages hold:" >&2
    printf '  %s\n' "${packages[@]}" >&2
    exit 0
fi

installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
