#!/bin/sh
# Installs the Debian packages the build needs, or says exactly what to run.
set -eu
PKGS="cmake ninja-build g++ clang libclang-rt-dev libgtest-dev libgmock-dev libbenchmark-dev libtinyxml-dev libpugixml-dev libcurl4-openssl-dev libcpp-httplib-dev default-jdk-headless libcairo2-dev libpango1.0-dev fonts-wqy-microhei"
missing=""
for p in $PKGS; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages; run as root:" >&2
  echo "  apt-get update && apt-get install -y$missing" >&2
  exit 1
fi
apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y$missing
