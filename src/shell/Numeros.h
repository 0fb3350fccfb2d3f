#pragma once

#include <QString>
#include <optional>

// Numbers as the user types and sees them (Portuguese settings: decimal comma) and the month
// code of the month lists.

// A typed number: optional sign, digits, a decimal comma; a "." only as a thousands separator
// in its place ("1.500" is 1500, "1.234,5" is 1234.5, "1.5" is no number). Blanks around it are
// ignored. Nothing when the text is no number (or is blank).
std::optional<double> LeNumero(const QString& texto);

// The value format "#0.00": at least one integer digit, two decimals, decimal comma, no grouping.
QString FormataDecimal(double valor);
// The text read as a number and written in the value format; a blank text gives an empty one.
// Throws std::invalid_argument for a text that is no number.
QString FormataDecimal(const QString& texto);

// The whole-number format "0": rounded (a half away from zero), no grouping; a value that
// rounds to zero is shown without a sign.
QString FormataInteiro(double valor);
// The text read as a number and written as a whole number; a blank text gives an empty one.
// Throws std::invalid_argument for a text that is no number.
QString FormataInteiro(const QString& texto);

// Every "," turned into "." (a cell value as SQL text).
QString TrocaVirgulaPorPonto(const QString& texto);

// "03/2007" -> 32007: the month text's digits read as a whole number.
int CodigoMesAno(const QString& mesAno);
// A month code back to "MM/YYYY": a text holding "/" comes back as it is; five characters get
// a leading "0"; otherwise the first two, "/" and the last four (32007 -> "03/2007").
QString FormataMesAno(const QString& codigo);
QString FormataMesAno(int codigo);

// A complete month "MM/YYYY" (digits only, month 01 to 12).
bool MesAnoValido(const QString& texto);

// The month box's text ("__/____" with the digits typed so far) made whole: at least four
// digits, typed from the start; with four digits the last two are the year (00 to 29 are
// 2000 to 2029, 30 to 99 are 1930 to 1999), with five or six the last four. Nothing when the
// digits name no month.
std::optional<QString> MesAnoDigitado(const QString& textoCaixa);
