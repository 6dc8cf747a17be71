// Times the game's requests against a real server on loopback whose store holds many players.
// usage: brisken-backend-bench [PLAYERS]

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "backend/Schema.h"
#include "backend/Secrets.h"
#include "backend/Seed.h"
#include "backend/Store.h"
#include "backend/Wire.h"
#include "backend/support/ServerProcess.h"
#include "support/TempFolder.h"

namespace {

using namespace brisken::backend;

constexpr int DEFAULT_PLAYERS = 100'000;
constexpr int SAMPLES = 300;
constexpr int PREFECTURES = 47;
constexpr int MOST_BATTLES = 60;
constexpr char MONTH[] = "2027/01";

std::mt19937 generator(1);

int Below(int count) {
    return std::uniform_int_distribution(0, count - 1)(generator);
}
double Between(double low, double high) {
    return std::uniform_real_distribution(low, high)(generator);
}
GeoPoint Anywhere() {
    return {Between(-90, 90), Between(-180, 180)};
}

Reply Checked(Reply reply) {
    if (!reply.IsOk()) throw std::runtime_error(reply.reason);
    return reply;
}

Change RandomPlayer() {
    static const std::vector<Change> models = PracticeRivals(Date::Now());
    Change player = models[Below(PREFECTURES)];
    const int battles = 1 + Below(MOST_BATTLES);
    const int wins = Below(battles + 1);
    player.set["takeoverId"] = SecureCode(TAKEOVER_CODE_LENGTH);
    player.set["battleWin"] = wins;
    player.set["battleLose"] = battles - wins;
    player.set["battleWinPercentage"] = GeoPoint{static_cast<float>(wins) / battles, 0};
    player.set["loginTime"] = Date{Date::Now().ticks - Below(30'000'000) * Date::TICKS_PER_SECOND};
    player.set["geoPoint"] = Anywhere();
    return player;
}

// Every player also gets a ranking row, with wins on about a quarter of the month's days, and every day of the month
// a profile ranking.
void Populate(Store& store, int players) {
    constexpr int BATCH = 10'000;
    for (int done = 0; done < players; done += BATCH) {
        std::vector<Change> batch(std::min(BATCH, players - done));
        std::ranges::generate(batch, RandomPlayer);
        std::vector<Change> rows;
        for (const Record& player : Checked(store.SaveAsOperator(batch)).records) {
            Fields& row = rows.emplace_back(Change{"DailyRanking"}).set;
            for (const Key& key : Schema::Named("DailyRanking").keys) {
                if (player.fields.contains(key.name)) row[key.name] = player.fields.at(key.name);
                if (key.role == KeyRole::Counter) row[key.name] = Below(4) == 0 ? 1 + Below(20) : 0;
            }
            row["userId"] = player.objectId;
            row["month"] = MONTH;
        }
        Checked(store.SaveAsOperator(rows));
    }
    std::vector<Change> days;
    for (int day = 1; day <= DAYS_IN_LONGEST_MONTH; ++day) {
        Fields& record = days.emplace_back(Change{"ProfileRanking"}).set;
        record["day"] = fmt::format("{}/{:02}", MONTH, day);
        for (const Key& key : Schema::Named("ProfileRanking").keys) {
            if (key.role == KeyRole::Counter) record[key.name] = Below(players);
        }
    }
    Checked(store.SaveAsOperator(days));
}

// `request` gives the number of records in its answer.
void Measure(const char* name, const std::function<std::size_t()>& request) {
    std::vector<double> milliseconds;
    std::size_t records = 0;
    for (int i = 0; i < SAMPLES; ++i) {
        const auto start = std::chrono::steady_clock::now();
        records += request();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    fmt::print("{:32}{:8}{:8.1f}{:8.1f}{:8.1f}\n", name, records / SAMPLES, milliseconds[SAMPLES / 2],
               milliseconds[SAMPLES * 99 / 100], milliseconds.back());
}

}  // namespace

int main(int argc, char** argv) try {
    const int players = argc > 1 ? std::stoi(argv[1]) : DEFAULT_PLAYERS;
    const brisken::TempFolder folder;
    {
        Store store(folder / "store");
        Populate(store, players);
    }
    const ServerProcess server(folder / "store");
    httplib::Client http(server.Url());
    http.set_tcp_nodelay(true);
    http.set_default_headers({{wire::KEY_HEADER, ServerProcess::APPLICATION_KEY},
                              {wire::INSTALLATION_HEADER, SecureCode(INSTALLATION_SECRET_LENGTH)}});
    const auto post = [&](const char* path, const auto& request) {
        const auto answer = http.Post(path, wire::Encode(request), wire::CONTENT_TYPE);
        return Checked(answer ? wire::DecodeReply(answer->status, answer->body) : Reply{Status::Failed, "no answer"});
    };
    const auto find = [&](const Query& query) { return post(wire::FIND_PATH, query).records.size(); };

    const std::string me = post(wire::SAVE_PATH, RandomPlayer()).records.at(0).objectId;
    const auto others = [&] { return Query("UserData").NotIn(OBJECT_ID, {me}); };
    const auto rivals = [&](double ratio, double window = 0.1) {
        Query query = others().Less("battleChallenged", 20).Equal("noBattle", 0).Descending("loginTime").Limit(50);
        return query.WithinBox("battleWinPercentage", {ratio - window, 0}, {ratio + window, 0});
    };
    const auto entrants = [&](int limit) { return others().Near("geoPoint", Anywhere()).Limit(limit); };

    fmt::print("{} players, {} requests each, in ms\n{:32}{:>8}{:>8}{:>8}{:>8}\n", players, SAMPLES, "", "records",
               "median", "99th", "worst");
    Measure("status and clock (find and save)", [&] {
        Record status = post(wire::FIND_PATH, Query("ServerData").Limit(1)).records.at(0);
        return post(wire::SAVE_PATH, Change{"ServerData", status.objectId, {{"field", 0}}}).records.size();
    });
    Measure("login (find and save)", [&] {
        find(Query("UserData").Equal(OBJECT_ID, me).Limit(1));
        const Change login{"UserData", me, {{"battleChallenged", 0}, {"loginTime", Date::Now()}}};
        return post(wire::SAVE_PATH, login).records.size();
    });
    Measure("take-over code", [&] { return find(Query("UserData").Equal("takeoverId", "noSuchCode").Limit(1)); });
    Measure("rival", [&] { return find(rivals(Between(0, 1))); });
    Measure("rival of a strong player", [&] { return find(rivals(Between(0.9, 1), 0.3).AtLeast("battleWin", 5)); });
    Measure("rival, when nobody fits", [&] { return find(rivals(5)); });
    Measure("prefectural entrants", [&] { return find(entrants(7).Equal("address", Below(PREFECTURES))); });
    Measure("regional entrant", [&] { return find(entrants(1).Equal("address", Below(PREFECTURES))); });
    Measure("national entrant", [&] { return find(entrants(1).In("address", {7, 8, 9, 10, 11, 12, 13, 18})); });
    Measure("profile ranking",
            [&] { return find(Query("ProfileRanking").Equal("day", "2027/01/31").Ascending(CREATE_DATE).Limit(1)); });
    Measure("own daily ranking row",
            [&] { return find(Query("DailyRanking").Equal("userId", me).Equal("month", MONTH).Limit(1)); });
    Measure("daily ranking", [&] {
        const std::string day = DayCounterKey(1 + Below(DAYS_IN_LONGEST_MONTH));
        return find(Query("DailyRanking").Equal("month", MONTH).NotEqual(day, 0).Descending(day).Limit(300));
    });
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "brisken-backend-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
