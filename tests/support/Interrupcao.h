#pragma once

#include "platform/TrocaArquivos.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Work done in a child process that is killed (SIGKILL) half-way, as a power cut or a crash
// would end the program: no destructor, no handler runs. The child touches files and the
// database only.
namespace Interrupcao {

// Starts the child: it runs the work (after preparo) and ends without any handler of this process.
inline pid_t filho(const std::function<void()>& trabalho, const std::function<void()>& preparo = {})
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    if (preparo)
        preparo();
    try {
        trabalho();
    } catch (...) {
        ::_exit(2);
    }
    ::_exit(0);
}

// Runs the work in the child, killed at the first step of a file replacement for which morre
// answers true, given the step's number from 0 and its name. False when the work ended first.
inline bool noPasso(const std::function<bool(int, const char*)>& morre, const std::function<void()>& trabalho)
{
    int n = 0;
    const pid_t pid = filho(trabalho, [&] {
        TrocaArquivos::defineObservador([&](const char* nome) {
            if (morre(n++, nome))
                ::raise(SIGKILL);
        });
    });
    int situacao = 0;
    ::waitpid(pid, &situacao, 0);
    return WIFSIGNALED(situacao) && WTERMSIG(situacao) == SIGKILL;
}

// Runs the work in the child, killed after the delay unless it ended before. False when the
// work ended first.
inline bool aposAtraso(std::chrono::microseconds atraso, const std::function<void()>& trabalho)
{
    const auto limite = std::chrono::steady_clock::now() + atraso;
    const pid_t pid = filho(trabalho);
    int situacao = 0;
    while (::waitpid(pid, &situacao, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= limite) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &situacao, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    return WIFSIGNALED(situacao) && WTERMSIG(situacao) == SIGKILL;
}

} // namespace Interrupcao
