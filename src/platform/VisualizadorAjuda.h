#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Opens the help file in the viewer, detached and owned by no window. The result of the launch
// is not looked at: no viewer or no file is reported nowhere, as the original ignored it.
namespace VisualizadorAjuda {

// The help file name may carry a window name after ">", which the viewer does not take.
void abre(const QString& arquivo, std::optional<int> contexto);

// Tests replace the launch to see program and arguments.
using Lancador = std::function<void(const QString& programa, const QStringList& argumentos)>;
void defineLancador(Lancador lancador);

} // namespace VisualizadorAjuda
