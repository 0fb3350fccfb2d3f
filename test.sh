#!/usr/bin/env bash
# Builds everything and runs every test through ctest.
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")" && pwd)"
"$RAIZ/scripts/dependencias.sh"
"$RAIZ/scripts/compila.sh"
cd "$RAIZ/build"
ctest --output-on-failure -j "$(nproc)" "$@"
