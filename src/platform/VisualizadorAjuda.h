#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Opens the help file in the viewer, detached and owned by no window. Nothing is reported when
// the viewer or the file is missing (without the file the viewer is not started).
namespace VisualizadorAjuda {

// The help file name may carry a window name after ">", which the viewer does not take.
void abre(const QString& arquivo, std::optional<int> contexto);

// Tests replace the launch to see program and arguments.
using Lancador = std::function<void(const QString& programa, const QStringList& argumentos)>;
void defineLancador(Lancador lancador);

} // namespace VisualizadorAjuda
