#!/usr/bin/env bash
# Installs the Debian packages the build needs, if any is missing.
set -euo pipefail
PACKAGES=(g++ cmake make nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev libtweeny-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          libcurl4-openssl-dev libssl-dev
          clang-14 libclang-rt-14-dev)  # the fuzz targets
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y "${missing[@]}"
else
  echo "Missing packages; install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
