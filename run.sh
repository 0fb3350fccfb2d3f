#!/usr/bin/env bash
# Builds the program and starts it on the database in build/Data (made from data/ when absent).
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")" && pwd)"
"$RAIZ/scripts/dependencias.sh"
"$RAIZ/scripts/compila.sh"
exec "$RAIZ/build/tabulor" "$@"
