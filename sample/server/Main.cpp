// The sample's server: its CDN folder over HTTP, byte ranges included, and its game server over TCP,
// both on one address. It runs until SIGINT or SIGTERM.

#include <pthread.h>

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>

#include "CdnServer.h"
#include "GameServer.h"
#include "Listener.h"

int main(int argumentCount, char** arguments) {
    std::string cdnFolder, address = "127.0.0.1";
    int httpPort = 0, gamePort = 0;
    CLI::App line("The sample's CDN and game server");
    line.add_option("--cdn", cdnFolder, "The folder that the CDN serves")
        ->required()
        ->check(CLI::ExistingDirectory);
    line.add_option("--address", address, "The IPv4 address of both; 127.0.0.1 by default");
    line.add_option("--http-port", httpPort, "The CDN's port; a free one by default");
    line.add_option("--game-port", gamePort, "The game server's port; a free one by default");
    try {
        line.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& error) {
        return line.exit(error) == 0 ? 0 : 2;
    }

    // The signals wait for sigwait below; every thread inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try {
        const std::string folder = std::filesystem::absolute(cdnFolder).string();
        std::atomic<int> travellers = 0;
        const Listener cdn(address, httpPort, [&folder](int socket) { ConverseAsCdn(socket, folder); });
        const Listener game(address, gamePort,
                            [&travellers](int socket) { ConverseAsGameServer(socket, travellers); });
        fmt::print("cdn http://{}:{} game {}:{}\n", address, cdn.Port(), address, game.Port());
        std::fflush(stdout);
        int signal = 0;
        sigwait(&signals, &signal);
    } catch (const std::exception& error) {
        fmt::print(stderr, "orvalen-sample-server: {}\n", error.what());
        return 1;
    }
    return 0;
}
