#pragma once

#include <QList>
#include <QString>
#include <optional>

struct DadosEquipamento {
    QString fabricante;
    QString modelo;
    QString icao;
};

// On a connection of each call's own. Failures throw.
namespace RepositorioEquipamento {

struct Linha {
    qint64 codigo;
    DadosEquipamento dados;
};

// Default: manufacturer, model, ICAO. A column's order sorts by that column alone, rows equal
// in it keeping the table's order.
enum class Ordem { Padrao, Fabricante, Modelo, Icao };

QList<Linha> lista(Ordem ordem);
// The list line: manufacturer in 22 characters, model in 26, ICAO in 10, two blanks between.
QString textoLinha(const DadosEquipamento& dados);
// The row of the code, or none when it is gone. A column without a value reads empty.
std::optional<DadosEquipamento> le(qint64 codigo);

enum class Gravacao { Gravado, Duplicado };
// With sondaIcao, an ICAO code that any row carries (letter case ignored) is refused.
// Updates the row of the code, or inserts one when there is no code.
Gravacao grava(std::optional<qint64> codigo, const DadosEquipamento& dados, bool sondaIcao);

enum class Exclusao { Excluido, EmUso };
// An equipment that a company's types name, or that economic or statistical rows carry, is kept.
Exclusao exclui(qint64 codigo);

} // namespace RepositorioEquipamento
