/*
 * Reads grid cells as numbers for the sheet calculations and sums a row across its equipment
 * columns.
 */
#include "entry/CelulasPlanilha.h"

#include "shell/Numeros.h"

#include <stdexcept>

std::optional<double> ValorCelula(const CelulasPlanilha& celulas, int linha, int coluna)
{
    const QString texto = celulas.TextMatrix(linha, coluna);
    // Only a truly empty text is absent; a text of spaces goes to LeNumero.
    if (texto.isEmpty())
        return std::nullopt;
    const auto valor = LeNumero(texto);
    if (!valor)
        throw std::invalid_argument("célula não numérica: " + texto.toStdString());
    return valor;
}

double SomaEquipamentos(const CelulasPlanilha& celulas, int linha)
{
    double soma = 0;
    for (int coluna = 1; coluna < celulas.Cols() - 1; ++coluna)
        soma += ValorCelula(celulas, linha, coluna).value_or(0);
    return soma;
}
