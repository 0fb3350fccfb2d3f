#pragma once

#include <QList>
#include <QString>

// What the validation screen's lists show, read from the database. Each call opens and closes
// a connection of its own and throws SQLite::Exception (or ErroValidacao) on failure.
namespace ListasPendencia {

struct Item {
    QString texto;
    int dado = 0; // the company code, or the month code (03/2007 gives 32007)
    bool operator==(const Item&) const = default;
};

// Every company by name, in Portuguese alphabetical order.
QList<Item> Empresas();

// The months in which the company has economic detail rows, and those in which it has only
// statistical ones, each once, in calendar order.
QList<Item> MesesAno(int codEmpresa);

// The company has at least one equipment type.
bool VerificaTipoEquipamento(int codEmpresa);

} // namespace ListasPendencia
