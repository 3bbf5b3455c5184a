#!/usr/bin/env bash
# Installs those of tools/packages.txt that are missing. Without apt it only lists them.
set -euo pipefail

mapfile -t wanted < <(grep -Ev '^(#|$)' "$(dirname "$0")/packages.txt")

if ! command -v apt-get >/dev/null; then
    echo "Catchfire needs your system's equivalents of these Debian packages: ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

echo "Installing ${missing[*]}" >&2
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
