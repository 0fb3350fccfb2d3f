#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Holds the lock that tells a second start of the program that one is already running.
class InstanciaUnica {
public:
    // Default lock: "tabulor.lock" in the temporary folder.
    explicit InstanciaUnica(const QString& arquivoTrava = QString());
    // True when this process holds the lock (or got it now).
    bool adquire();
    static QString travaPadrao();

private:
    std::unique_ptr<QLockFile> m_trava;
};
