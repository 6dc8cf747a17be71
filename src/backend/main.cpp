/*
 * Runs the record store from the command line. Without a subcommand it serves the store over HTTP
 * until SIGINT or SIGTERM arrives; with "status" it changes or prints the ServerData record and
 * exits. main parses the options into two settings structs and passes one of them to Serve or
 * SetStatus, which report failure by throwing; main prints the message and returns a failure code.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <future>
#include <optional>

#include "backend/Server.h"
#include "backend/Store.h"

namespace {

using namespace brisken::backend;

constexpr int DEFAULT_PORT = 8750;

struct ServeSettings {
    std::string host = "127.0.0.1";
    int port = DEFAULT_PORT;
    std::string applicationKey;
    bool noPracticeRivals = false;
};

struct StatusSettings {
    std::vector<std::string> platforms = {"android", "iOS"};
    Fields forEachPlatform;  // without the platform's prefix
    Fields shared;
};

// The callbacks keep references into settings, so it must outlive the parse.
void AddStatusOptions(CLI::App& command, StatusSettings& settings) {
    // Makes a callback that stores an option's value under the given key. It runs only for options
    // that were given, so the others never enter the change and their stored values stay as they
    // are.
    const auto into = [](Fields& fields, const char* key) {
        return [&fields, key](const auto& value) { fields[key] = value; };
    };
    const std::vector<std::pair<std::string, int>> statuses = {{"normal", 0}, {"info", 1}, {"stop", 2}};
    Fields& each = settings.forEachPlatform;
    Fields& shared = settings.shared;

    command.add_option_function<int>("--status", into(each, "status"), "info and stop both keep players offline")
        ->transform(CLI::CheckedTransformer(statuses).description("normal|info|stop"));
    command.add_option_function<int>("--version", into(each, "version"), "Builds below this are told to update");
    command.add_option_function<std::string>("--message", into(each, "message"), "Shown with info and stop");
    // The transform also rewrites the spelling to the listed one, so "ios" becomes "iOS". That
    // matters because SetStatus builds key names from it.
    command.add_option("--platform", settings.platforms, "Whom those three concern; desktops count as android")
        ->transform(CLI::IsMember({"android", "iOS"}, CLI::ignore_case));
    command.add_option_function<int>("--app-num", into(shared, "appNum"), "House ads: icon row, -1 for any");
    command.add_option_function<int>("--app-text-num", into(shared, "appTextNum"), "House ads: caption, -1 for any");
    command.add_option_function<int>("--native-num", into(shared, "nativeNum"), "House ads: panel row, -1 for any");
    command.add_option_function<std::string>("--show-app-data", into(shared, "showAppData"),
                                             "House ads: allowed icon rows, as ,0,3,12,");
    command.add_option_function<std::string>("--show-native-data", into(shared, "showNativeData"),
                                             "House ads: allowed panel rows, as ,0,3,12,");
}

Record OnlyRecord(const Reply& reply) {
    if (!reply.IsOk()) throw std::runtime_error(reply.reason);
    if (reply.records.empty()) throw std::runtime_error("the store holds no ServerData record");
    return reply.records.front();
}

int SetStatus(const std::string& path, const StatusSettings& settings) {
    // Otherwise a mistyped path would quietly configure a new store.
    if (access(path.c_str(), F_OK) != 0) throw std::runtime_error(fmt::format("there is no store at {}", path));
    Store store(path);
    Record record = OnlyRecord(store.Find(Query("ServerData").Limit(1)));

    // Naming the record's id makes this a change to the existing record, not a new one.
    Change change{"ServerData", record.objectId, settings.shared};
    for (const std::string& platform : settings.platforms) {
        // With "--status stop" and both platforms this sets android_status and iOS_status to 2.
        for (const auto& [key, value] : settings.forEachPlatform) change.set[platform + "_" + key] = value;
    }
    // Without any setting nothing is saved, and the command just prints the record as it stands.
    if (!change.set.empty()) record = OnlyRecord(store.SaveAsOperator({change}));

    for (const auto& [key, value] : record.fields) {
        if (const auto* number = std::get_if<int>(&value)) fmt::print("{} = {}\n", key, *number);
        if (const auto* text = std::get_if<std::string>(&value)) fmt::print("{} = \"{}\"\n", key, *text);
    }
    return EXIT_SUCCESS;
}

int Serve(const std::string& path, const ServeSettings& settings) {
    // Checked here and not by the parser, since the status command needs no key.
    if (settings.applicationKey.empty()) {
        throw std::runtime_error("choose an application key and give it in BRISKEN_APP_KEY or with --app-key");
    }
    // Blocked before any thread starts, so that only sigwait below sees them.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    // Threads started later inherit this mask. One that left these signals unblocked could take
    // them, and their default action ends the process.
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    Store store(path, {.practiceRivals = !settings.noPracticeRivals});
    Server server(store, settings.applicationKey);
    // Bind returns the port to announce, which matters when 0 was asked for.
    const int port = server.Bind(settings.host, settings.port);
    fmt::print("Listening on http://{}:{}\n", settings.host, port);
    // Output to a pipe or file is buffered, so without the flush a waiting reader might not see
    // the line while the server runs.
    std::fflush(stdout);

    auto serving = std::async(std::launch::async, [&] {
        const bool stopped = server.Run();
        // If Run ends by failure, nobody else would wake the main thread from sigwait, so the
        // process signals itself.
        if (!stopped) kill(getpid(), SIGTERM);
        return stopped;
    });
    int received = 0;
    sigwait(&endSignals, &received);
    // Asks again about every 10 ms until Stop succeeds or Run has returned by itself, as it has
    // after a failure.
    while (!server.Stop() && serving.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    }
    if (!serving.get()) throw std::runtime_error("the listening socket failed");
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    std::string path;
    ServeSettings serve;
    StatusSettings status;

    CLI::App app("Serves Brisken's online records to many players.", "brisken-backend");
    app.add_option("--db", path, "The record store; made when it is missing")->required()->type_name("FILE");
    app.add_option("--host", serve.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", serve.port, "0 takes any free port")->capture_default_str()->check(CLI::Range(0, 65535));
    app.add_option("--app-key", serve.applicationKey, "The key that clients must give")->envname("BRISKEN_APP_KEY");
    app.add_flag("--no-practice-rivals", serve.noPracticeRivals, "Leave the 47 made-up players out of a new store");
    CLI::App* statusCommand = app.add_subcommand("status", "Show or change the service's status, also while it runs");
    // The fallthrough lets the main options follow the subcommand, as in "status --db FILE".
    AddStatusOptions(*statusCommand->fallthrough(), status);
    // On --help or a parse error this macro returns from main with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);

    return *statusCommand ? SetStatus(path, status) : Serve(path, serve);
} catch (const std::exception& error) {
    fmt::print(stderr, "brisken-backend: {}\n", error.what());
    return EXIT_FAILURE;
}
