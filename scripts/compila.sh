#!/usr/bin/env bash
# Configures (once) and builds into build/.
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -f "$RAIZ/build/build.ninja" ]; then
  cmake -S "$RAIZ" -B "$RAIZ/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$RAIZ/build" -j "$(nproc)"
