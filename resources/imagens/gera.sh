#!/usr/bin/env bash
# Renders the drawings into the PNG files the program embeds (Qt here reads no SVG).
set -euo pipefail
cd "$(dirname "$0")"
for f in *.svg; do
  convert -background none "$f" -depth 8 "${f%.svg}.png"
done
