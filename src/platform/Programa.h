#pragma once

#include <QString>
#include <functional>

// The program's folder and its end. Tests point the folder at a temporary one and turn the
// end into an exception, so a fatal stop can be observed without losing the test process.
namespace Programa {

QString pasta();
void definePasta(const QString& pasta);

// Ends the program at once, without running any window's close handling.
[[noreturn]] void encerra(int codigo = 0);
void defineEncerramento(std::function<void(int)> encerramento);

// Thrown by the test encerramento instead of leaving the process.
struct Encerrado {
    int codigo;
};

} // namespace Programa
