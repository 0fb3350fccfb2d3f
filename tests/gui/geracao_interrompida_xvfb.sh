#!/bin/sh
# Runs the real program under Xvfb on the generation's worked example, over an older pair of
# report files in its folder: "Pendências" passes the month, "Gerar" starts, and the program is
# killed as it renames the second file over its name (the first one already renamed). Started
# again, it reaches its main window with the older pair back, whole, and nothing else of the run
# in the folder or beside the database.
# Arguments: the tabulor program and the tabulor-exemplo tool.
set -u
programa=$1
exemplo=$2

for c in xvfb-run xdotool strace sqlite3 cmp; do
    command -v $c >/dev/null 2>&1 || { echo "$c não instalado: teste pulado"; exit 77; }
done

# strace stops the program at the rename; a machine that forbids tracing cannot run this test.
strace -qq -o /dev/null true 2>/dev/null || { echo "strace não pode rastrear aqui: teste pulado"; exit 77; }

pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
mkdir -p "$pasta/Data" "$pasta/tmp" "$pasta/novos"
cp "$programa" "$pasta/tabulor"
"$exemplo" "$pasta/Data/Tabulor.db" --arquivos "$pasta/novos" 2>/dev/null || exit 1
printf 'RO1 anterior\r\n' > "$pasta/anterior_RO1"
printf 'RO2 anterior\r\n' > "$pasta/anterior_RO2"
cp "$pasta/anterior_RO1" "$pasta/ABC032007_RO1.txt"
cp "$pasta/anterior_RO2" "$pasta/ABC032007_RO2.txt"
# The single-instance lock lives in the temporary folder: one of this test's own.
TMPDIR="$pasta/tmp"
export TMPDIR

xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
    pasta=$1
    cd "$pasta"
    falha() { echo "$1"; kill $2 2>/dev/null; exit 1; }
    # Waits until a window of that title shows and prints its id; false when the process ends first.
    espera() {
        i=0
        while [ $i -lt 120 ]; do
            kill -0 "$2" 2>/dev/null || return 1
            w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
            [ -n "$w" ] && { echo "$w"; return 0; }
            sleep 0.25
            i=$((i + 1))
        done
        return 1
    }
    clica() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.5; }
    # Opens a drop-down list and takes its first item.
    escolhe() { clica "$@"; xdotool key Down Return; sleep 0.5; }
    menu() { xdotool windowfocus --sync "$1"; xdotool key "$2"; }

    # The run renames the record twice, then RO1, then RO2: the fourth rename kills the program.
    strace -f -qq -o /dev/null -e trace=rename -e inject=rename:signal=SIGKILL:when=4 ./tabulor &
    p=$!
    j=$(espera "Tabulor - QEV" $p) || falha "a janela principal não apareceu" $p
    menu "$j" alt+p
    v=$(espera "Verificar Pend" $p) || falha "Pendências não abriu" $p
    escolhe "$v" 268 155
    escolhe "$v" 210 179
    clica "$v" 532 140
    espera "KORVEL - Tabulor" $p >/dev/null || falha "a validação não respondeu" $p
    xdotool key Return
    sleep 0.5
    clica "$v" 532 172
    menu "$j" alt+g
    g=$(espera "Gerar Arquivo Texto" $p) || falha "Gerar não abriu" $p
    escolhe "$g" 335 133
    escolhe "$g" 240 167
    clica "$g" 533 102
    i=0
    while kill -0 $p 2>/dev/null && [ $i -lt 40 ]; do sleep 0.25; i=$((i + 1)); done
    kill -0 $p 2>/dev/null && falha "o programa não foi interrompido na geração" $p
    # Right after the kill: a new RO1 beside the older RO2, the run recorded.
    cmp -s ABC032007_RO1.txt novos/ABC032007_RO1.txt || { echo "RO1 não foi trocado antes da interrupção"; exit 1; }
    cmp -s ABC032007_RO2.txt anterior_RO2 || { echo "RO2 mudou antes da interrupção"; exit 1; }
    [ -e Data/GeracaoEmCurso.json ] || { echo "a geração não deixou seu registro"; exit 1; }

    ./tabulor &
    p=$!
    espera "Tabulor - QEV" $p >/dev/null || falha "a janela principal não apareceu depois da interrupção" $p
    kill $p
    wait $p 2>/dev/null

    cmp -s ABC032007_RO1.txt anterior_RO1 || { echo "RO1 anterior não voltou"; exit 1; }
    cmp -s ABC032007_RO2.txt anterior_RO2 || { echo "RO2 anterior não ficou"; exit 1; }
    sobras=$(ls -A | grep "^ABC" | grep -v "^ABC032007_RO[12]\.txt$")
    [ -z "$sobras" ] || { echo "sobraram arquivos da geração: $sobras"; exit 1; }
    [ ! -e Data/GeracaoEmCurso.json ] || { echo "o registro da geração ficou"; exit 1; }
    linhas=$(sqlite3 Data/Tabulor.db "SELECT COUNT(*) FROM dadoEconomico_Versao" 2>/dev/null || echo 0)
    [ "$linhas" = 0 ] || { echo "linha de versão sem arquivos: $linhas"; exit 1; }
    echo "interrompida com RO1 novo e RO2 anterior; o início seguinte devolveu o par anterior"
    exit 0
' sh "$pasta"
