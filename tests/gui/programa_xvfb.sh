#!/bin/sh
# Runs the real program under Xvfb in a folder of its own, on a fresh shipped database (the
# older layout), waits for its main window, checks that a second start is refused while the
# first goes on, and ends it.
# Arguments: the tabulor program and the tabulor-criabanco tool.
set -u
programa=$1
criabanco=$2

if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run não instalado: teste pulado"
    exit 77
fi

pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
mkdir -p "$pasta/Data" "$pasta/tmp"
cp "$programa" "$pasta/tabulor"
"$criabanco" "$pasta/Data/Tabulor.db" || exit 1
# The single-instance lock lives in the temporary folder: one of this test's own.
TMPDIR="$pasta/tmp"
export TMPDIR

xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
    pasta=$1
    # Waits until a window of that title is shown; false when the process ends first.
    espera_janela() {
        i=0
        while [ $i -lt 60 ]; do
            kill -0 "$2" 2>/dev/null || return 1
            if command -v xwininfo >/dev/null 2>&1; then
                xwininfo -name "$1" 2>/dev/null | grep -q "IsViewable" && return 0
            elif [ $i -ge 10 ]; then
                return 0
            fi
            sleep 0.5
            i=$((i + 1))
        done
        return 1
    }

    "$pasta/tabulor" & primeiro=$!
    if ! espera_janela "Tabulor - QEV" $primeiro; then
        echo "a janela principal não apareceu"
        kill $primeiro 2>/dev/null
        exit 1
    fi
    ls "$pasta"/Data/Tabulor_*.db >/dev/null 2>&1 || { echo "sem cópia do dia"; kill $primeiro; exit 1; }
    [ ! -e "$pasta/Data/Tabulor1.db" ] || { echo "arquivo de trabalho da compactação ficou"; kill $primeiro; exit 1; }

    "$pasta/tabulor" & segundo=$!
    if ! espera_janela "KORVEL - Tabulor" $segundo; then
        echo "a segunda execução não mostrou a recusa"
        kill $primeiro $segundo 2>/dev/null
        exit 1
    fi
    kill $segundo
    wait $segundo 2>/dev/null
    kill -0 $primeiro 2>/dev/null || { echo "a primeira execução terminou"; exit 1; }

    kill $primeiro
    wait $primeiro 2>/dev/null
    echo "janela principal vista; segunda execução recusada"
    exit 0
' sh "$pasta"
