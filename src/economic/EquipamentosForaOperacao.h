#pragma once

#include "entry/ChaveLancamento.h"

#include <QStringList>

struct EquipamentoEmpresa;

// The equipment types marked out of operation for an economic entry, kept in the program's ini
// file: one section per entry key, the key "EQUIPAMENTOS" holding the names joined by ";".
// The economic save writes it, the sheet and the validation read it.
namespace EquipamentosForaOperacao {

// Name of an equipment type in the list and in the ini file: the ICAO code as stored (neither
// filled nor cut), a blank and the type ("B737 PAX").
QString Nome(const EquipamentoEmpresa& equipamento);

// The ini section of an entry: company code, month text, network code, area and line codes
// (only on the international network) and service code, joined without separators
// (company 5, 03/2007, network 1, service 2 give "503/200712").
QString Secao(const ChaveLancamento& chave);

// The names stored for the section, in their order; empty when there are none.
QStringList RetornaEquipamentosForaOperacao(const QString& secao);

// Stores the names joined by ";" (none after the last); no names removes the key.
// False when the file could not be written or the names would not read back as they are (the
// list is then not written), or when what was written does not read back as these names.
bool GravaEquipamentosForaOperacao(const QString& secao, const QStringList& nomes);

// What to store when the list showed only some of the entry's types: the stored names of the
// types it did not show stay, followed by its ticked names in its order.
QStringList Mescla(const QStringList& armazenados, const QStringList& mostrados, const QStringList& marcados);

} // namespace EquipamentosForaOperacao
