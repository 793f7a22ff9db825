/*
 * Serves the game and its config files over HTTP until interrupted, or carries out a single
 * administrative command on the server's store and exits. Parsing the command line fills one set
 * of options, and a command's work runs from within that parsing; serving starts only afterwards,
 * when no command was given. Both ways find the store through the same data folder, so a command
 * reaches the store that a server with the same --data uses. Errors from either come out in main
 * as a message and exit code 1.
 */
#include "engine/core/Engine.h"
#include "engine/host/WindowHost.h"
#include "engine/json/JsonMapper.h"
#include "local/server/ServerSecret.h"
#include "server/Listener.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

namespace qb::local {
namespace {

namespace fs = std::filesystem;

// The order matters: members are initialised from the top, and the default of `config` is built
// from `assets`.
struct Options {
    fs::path assets = EngineOptions::FolderBesideProgram("assets");
    fs::path data;
    fs::path config = assets / "cache";
    std::string host = "127.0.0.1";
    int port = 8470;

    std::string player;
    EMailResult mail{.form = "Quellbrook"};
    std::string version;
    bool lift = false;
};

fs::path DataFolder(const Options& options)
{
    return options.data.empty() ? WindowHost::UserDataFolder("quellbrook") : options.data;
}

// Handed to the game server as its clock, and also used to stamp mails, so both count in UTC.
DateTime Now()
{
    return DateTime::FromTicks(SystemClock().UtcTicks(), DateTimeKind::Utc);
}

void ReportDamage(const ServerStore& store)
{
    if (!store.SetAsideAs().empty())
        fmt::print(stderr, "warning: the store was damaged, and is kept as {}\n", store.SetAsideAs().string());
}

void Serve(const Options& options)
{
    // Blocked before any thread starts, so that only the wait below hears them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    // The listener keeps a reference to the server, so it is made after it and destroyed before
    // it.
    const fs::path data = DataFolder(options);
    fs::create_directories(data);
    const Settings settings = Settings::Read(options.assets / "settings.json").OverriddenBy(data / "settings.json");
    GameServer server(data / ServerStore::fileName, settings, ServerSecret::In(data), Now);
    ReportDamage(server.Store());
    const Listener listener(server, ConfigHost(options.config), options.host, options.port);
    fmt::print("Listening on {}\n", listener.Address());
    // Output to a pipe or file is held back in a buffer, and whoever started this with port 0
    // learns the port only from this line.
    std::fflush(stdout);

    // A blocked signal stays pending until it is taken here, so one that arrives during the start
    // is not lost. Returning then runs the destructors, which a signal's default action would
    // skip.
    int signal = 0;
    sigwait(&stops, &signal);
}

// Serving creates the data folder when there is none, but a command insists on an existing store,
// so that a mistyped --data ends in an error.
ServerStore OpenStore(const Options& options)
{
    const fs::path file = DataFolder(options) / ServerStore::fileName;
    if (!fs::exists(file))
        throw std::runtime_error(fmt::format("There is no {}; name its folder with --data", file.string()));
    ServerStore store(file);
    ReportDamage(store);
    return store;
}

void SendMail(const Options& options)
{
    // A copy, since the options are const here. The store is opened only once the mail is
    // complete, so a refused mail never gets that far.
    EMailResult mail = options.mail;
    // Refused here, rather than by the player's game.
    if (!mail.extra.empty())
        FromJson<EMailResultExtra>(mail.extra);
    mail.sendTime = Now();
    fmt::print("{}\n", OpenStore(options).SendMail(options.player, std::move(mail)));
}

void AddCommands(CLI::App& app, Options& options)
{
    // With fallthrough, the program's own options may also follow the command, as in "ban 123
    // --data folder". The callback runs during parsing, after the values are in `options`, which
    // it holds by reference and which must therefore outlive the parsing.
    const auto addCommand = [&](const char* name, const char* description, std::function<void()> run) {
        CLI::App* command = app.add_subcommand(name, description)->fallthrough()->callback(std::move(run));
        command->add_option("player", options.player, "The UID that the loading screen shows")->required();
        return command;
    };

    CLI::App* mail = addCommand("mail", "Send a player a mail, and print its id", [&] { SendMail(options); });
    mail->add_option("--title", options.mail.title, "The subject")->required();
    mail->add_option("--content", options.mail.content, "The text");
    mail->add_option("--from", options.mail.form, "The sender line");
    // One value for each --reward; otherwise the option would go on taking the words after it, the
    // player's UID among them.
    mail->add_option("--reward", options.mail.rewards, "A booster text; may be repeated")->allow_extra_args(false);
    mail->add_option("--extra", options.mail.extra, "Who is shown the mail, as a JSON object");

    addCommand("ban", "Ban a player", [&] {
        OpenStore(options).SetBanned(options.player, !options.lift);
    })->add_flag("--lift", options.lift, "Lift the ban instead");
    addCommand("force-update", "Stop a player's game until it is updated",
               [&] { OpenStore(options).ForceUpdate(options.player, options.version); })
        ->add_option("version", options.version, "The app version to stop; \"\" stops none")
        ->required();
    addCommand("expire", "End a player's session", [&] { OpenStore(options).ExpireSession(options.player); });
}

int Run(int argc, char** argv)
{
    Options options;
    CLI::App app("Quellbrook's game server and config host. Without a command it serves both until interrupted.");
    // Options and commands take these defaults over when they are added, so this must come before
    // them.
    app.option_defaults()->always_capture_default();
    app.add_option("--data", options.data, "The folder of server.db and settings.json; by default the game's");
    app.add_option("--config", options.config, "The folder of config files to serve")->check(CLI::ExistingDirectory);
    app.add_option("--host", options.host, "The address to listen on");
    app.add_option("--port", options.port, "The port; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.require_subcommand(0, 1);
    AddCommands(app, options);

    // On a bad command line or --help this returns from Run with the parser's own exit code. What
    // a command throws is no parse error and passes on to main.
    CLI11_PARSE(app, argc, argv);
    if (app.get_subcommands().empty())
        Serve(options);
    return 0;
}

} // namespace
} // namespace qb::local

int main(int argc, char** argv)
{
    try {
        return qb::local::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
