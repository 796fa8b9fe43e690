// velmora-server: the local stand-in of the game maker's server, on loopback,
// for development and end-to-end tests.
#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "server/Certificates.h"
#include "server/Clock.h"
#include "server/CodeKey.h"
#include "server/HttpsFrontend.h"
#include "server/Options.h"
#include "server/RandomBytes.h"
#include "server/ServerCore.h"
#include "server/ServerStore.h"

using namespace velmora::server;

int main(int argc, char** argv) {
    std::string error;
    auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "velmora-server: " << error << "\n" << usageText();
        return 2;
    }
    if (options->help) {
        std::cout << usageText();
        return 0;
    }

    // Signals are taken by sigwait below, not by whichever server thread they hit.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // Every connection holds a descriptor: as many as the system lets this process have.
    raiseDescriptorLimit();

    try {
        TlsFiles tls = ensureTlsFiles(options->dataDir);
        ServerStore store((tls.caFile.parent_path() / "server.db").string());
        SystemClock clock;
        OpenSslRandomBytes random;
        auto keyFile =
            options->codeKeyFile.empty() ? tls.caFile.parent_path() / "code-key" : options->codeKeyFile;
        CodeKeyFile codeKey = ensureCodeKey(keyFile, random);
        if (codeKey.created)
            std::cerr << "velmora-server: made a new code key in " << keyFile.string() << "\n";
        options->settings.codeKey = std::move(codeKey.key);
        ServerCore core(store, clock, random, options->settings);
        options->settings.codeKey.clear();
        for (auto& rule : options->faults) core.addFault(std::move(rule));

        // Connections log from threads of their own: one whole line at a time.
        std::mutex logMutex;
        HttpsFrontend frontend(core, tls, [&logMutex](std::string_view line) {
            std::string whole = std::string(line) + "\n";
            std::lock_guard lock(logMutex);
            std::cerr << whole << std::flush;
        });
        int port = frontend.bind(options->port);
        std::cout << listeningLine(port, tls) << std::endl;
        if (tls.created)
            std::cerr << "velmora-server: made new TLS files in " << tls.caFile.parent_path().string()
                      << "\n";

        std::thread serving([&] {
            frontend.run();
            // Serving ended by itself: wake the signal wait below so the program ends too.
            kill(getpid(), SIGTERM);
        });
        int received = 0;
        sigwait(&signals, &received);
        frontend.stop();
        serving.join();
    } catch (const std::exception& e) {
        std::cerr << "velmora-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
