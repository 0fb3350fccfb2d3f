#!/bin/sh
# Runs the real program under Xvfb on a database whose upgrade fails (types of a company that
# does not exist), leaves "Não foi possível carregar o sistema." open past the splash's 2 s,
# then answers it: the program must end with its own code, never crash, never show the main
# window, and leave the database file exactly as it was (same bytes, same mode).
# Arguments: the tabulor program and the tabulor-criabanco tool.
set -u
programa=$1
criabanco=$2

for ferramenta in xvfb-run xdotool xwininfo sqlite3; do
    if ! command -v $ferramenta >/dev/null 2>&1; then
        echo "$ferramenta não instalado: teste pulado"
        exit 77
    fi
done

pasta=$(mktemp -d)
trap 'chmod -R u+w "$pasta"; rm -rf "$pasta"' EXIT
mkdir -p "$pasta/Data" "$pasta/tmp"
cp "$programa" "$pasta/tabulor"
"$criabanco" "$pasta/Data/Tabulor.db" || exit 1
sqlite3 "$pasta/Data/Tabulor.db" \
    "CREATE TABLE EmpresaEquipamentoTipo (CodEmpresa INTEGER, CodEquipamento INTEGER, Tipo TEXT);
     INSERT INTO EmpresaEquipamentoTipo VALUES (5, 1, 'PAX');" || exit 1
chmod 0444 "$pasta/Data/Tabulor.db"
antes=$(cksum <"$pasta/Data/Tabulor.db")
TMPDIR="$pasta/tmp"
export TMPDIR

xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
    pasta=$1
    visivel() { xwininfo -name "$1" 2>/dev/null | grep -q "IsViewable"; }

    "$pasta/tabulor" & programa=$!
    i=0
    until visivel "KORVEL - Tabulor"; do
        kill -0 $programa 2>/dev/null || { echo "o programa terminou sem a mensagem"; exit 1; }
        i=$((i + 1))
        [ $i -lt 60 ] || { echo "a mensagem não apareceu"; kill $programa; exit 1; }
        sleep 0.5
    done
    # Past the splash'\''s 2 s: the message and the program must still be there.
    sleep 3
    kill -0 $programa 2>/dev/null || { echo "o programa terminou com a mensagem aberta"; exit 1; }
    visivel "KORVEL - Tabulor" || { echo "a mensagem sumiu sem resposta"; kill $programa; exit 1; }
    if visivel "Tabulor - QEV"; then
        echo "a janela principal apareceu com a mensagem aberta"
        kill $programa
        exit 1
    fi

    caixa=$(xwininfo -name "KORVEL - Tabulor" | awk '\''/Window id:/ { print $4 }'\'')
    xdotool windowfocus --sync "$caixa" 2>/dev/null
    xdotool key --window "$caixa" Return
    i=0
    while kill -0 $programa 2>/dev/null; do
        i=$((i + 1))
        [ $i -lt 40 ] || { echo "o programa não terminou depois da resposta"; kill $programa; exit 1; }
        sleep 0.25
    done
    wait $programa
    codigo=$?
    [ $codigo -eq 1 ] || { echo "o programa terminou com o código $codigo"; exit 1; }
    exit 0
' sh "$pasta" || exit 1

depois=$(cksum <"$pasta/Data/Tabulor.db")
[ "$antes" = "$depois" ] || { echo "o arquivo do banco mudou"; exit 1; }
[ "$(stat -c %a "$pasta/Data/Tabulor.db")" = 444 ] || { echo "o modo do arquivo do banco mudou"; exit 1; }
[ ! -e "$pasta/Data/Tabulor1.db" ] || { echo "arquivo de trabalho da compactação ficou"; exit 1; }
echo "mensagem respondida depois do splash; programa encerrado; banco intacto"
exit 0
