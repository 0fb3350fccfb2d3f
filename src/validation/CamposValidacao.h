#pragma once

#include <QList>
#include <QString>

// The columns a rule reads from a data row, each with the name the failure texts give it.
// These names are the validation's own and differ from the entry sheets' labels in places
// ("Sub-Total Receitas", "NUM de Pousos", "Ton.-Km Utilizadas total").
namespace CamposValidacao {

struct Campo {
    QString coluna; // as in dadoEconomicoDetalhe, outraOperacional or dadosEstatisticoDetalhe
    QString descricao;
};

// Every column: the economic accounts, the other operating results, the statistical items.
const QList<Campo>& Campos();

// Display name of a column (the name found without regard to case). Throws ErroValidacao for
// a column outside the list.
QString Descricao(const QString& coluna);

} // namespace CamposValidacao
