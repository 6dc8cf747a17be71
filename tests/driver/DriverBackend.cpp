/*
 * Changes the service's status for a script by writing to the backend's store file, without a
 * request from the running game. The words of the command become field names and values first,
 * then the store's path is worked out, and last the fields are saved into the ServerData record
 * found there. A line that cannot be read throws before the store is opened.
 */
#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "backend/Store.h"
#include "driver/Driver.h"
#include "driver/ScriptLine.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "platform/Platform.h"
#include "platform/backend/BackendClient.h"

namespace brisken {
namespace {

using backend::Fields;

constexpr std::pair<std::string_view, int> STATUSES[] = {{"normal", 0}, {"info", 1}, {"stop", 2}};

// The service's settings as `brisken-backend status` takes them: those of the platforms named (both by default).
Fields TakeStatusSettings(ScriptLine& line) {
    // Settings gather here without a platform, because --platform may come after the options that
    // it applies to.
    Fields forEach;
    std::vector<std::string> platforms = {"android", "iOS"};
    while (!line.IsEmpty()) {
        const std::string option = line.TakeWord();
        if (line.IsEmpty()) throw DriveError(fmt::format("{} needs a value", option));
        const std::string value = line.TakeWord();
        if (option == "--status") {
            const auto* status = std::ranges::find(STATUSES, value, &std::pair<std::string_view, int>::first);
            if (status == std::end(STATUSES)) throw DriveError("--status takes normal, info or stop");
            forEach["status"] = status->second;
        } else if (option == "--message") {
            forEach["message"] = value;
        } else if (option == "--version") {
            const std::optional<int> version = strings::ParseInt(value);
            if (!version) throw DriveError(fmt::format("{} is no version number", value));
            forEach["version"] = *version;
        } else if (option == "--platform") {
            if (value != "android" && value != "iOS") throw DriveError("--platform takes android or iOS");
            // This replaces the list, so of two --platform options the last one counts.
            platforms = {value};
        } else {
            throw DriveError(
                fmt::format("backend status takes --status, --message, --version or --platform, not {}", option));
        }
    }
    // Each setting is written once per platform under a prefixed name: `--status stop` gives
    // android_status = 2 and iOS_status = 2, and with `--platform iOS` just the latter. A
    // --platform alone leaves the set empty.
    Fields set;
    for (const std::string& platform : platforms) {
        for (const auto& [key, value] : forEach) set[platform + "_" + key] = value;
    }
    return set;
}

}  // namespace

// The first case that fits decides. Offline is checked before the configured path, so a given
// store does not help an offline game. A server address without a store path is an error, because
// the file in the data folder would not be that server's.
std::string Driver::BackendStorePath() const {
    if (Platform::Options().isOffline) throw DriveError("an offline game has no backend");
    if (!backendStore.empty()) return backendStore;
    if (!Platform::Options().backendUrl.empty()) {
        throw DriveError("the store of the server at --backend is unknown: give it with --backend-store");
    }
    return Platform::Options().dataFolder + "/" + BackendClient::STORE_FILE;
}

void Driver::SetBackendStatus(ScriptLine& line) {
    const Fields set = TakeStatusSettings(line);
    if (set.empty()) throw DriveError("backend status takes at least one setting");
    const std::string path = BackendStorePath();
    // A server's store must be there already; the game's own is made, as its first request would make it.
    if (!backendStore.empty() && !std::filesystem::exists(path)) {
        throw DriveError(fmt::format("there is no store at {}", path));
    }
    // IDs count up from driver0000000001. The count lives in the lambda, so it starts again with
    // each command.
    backend::Store store(path, {.clock = [] { return backend::Date{Time::UtcNow().Ticks()}; },
                                .newId = [count = 0]() mutable { return fmt::format("driver{:010}", ++count); }});
    // The record is looked up for its objectId, which tells the save below what to change.
    const backend::Reply found = store.Find(backend::Query("ServerData").Limit(1));
    if (!found.IsOk() || found.records.empty()) throw DriveError("the store holds no ServerData record");
    const backend::Reply saved = store.SaveAsOperator({{"ServerData", found.records.front().objectId, set}});
    if (!saved.IsOk()) throw DriveError(fmt::format("the status was not saved: {}", saved.reason));
}

}  // namespace brisken
