#!/usr/bin/env bash
# Sets up and builds Quorvel, then starts it on the desktop.
set -euo pipefail

cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec ./build/quorvel "$@"
