// Times the game's requests against a real server on loopback whose store holds many players: each kind of request
// on its own, one after another, and then the online visit of many players at once.
// usage: brisken-backend-bench [PLAYERS [CLIENTS...]]

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "backend/RankingKeys.h"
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
// Used as the bound for random indexes into the practice rivals and ADDRESS_KEYS, so both need at
// least this many entries.
constexpr int PREFECTURES = 47;
constexpr int MOST_BATTLES = 60;
// A fixed month rather than the current one, so that the rows Populate writes and the queries made
// later agree whatever day the benchmark runs.
constexpr char MONTH[] = "2027/01";
// Visit also asks for the day before, so this must be at least 2 and lie within the days Populate
// fills.
constexpr int TODAY = 31;
// Applies to each number of clients separately, so the four default runs take at least 40 seconds
// together.
constexpr auto LOAD_DURATION = std::chrono::seconds(10);
constexpr int DEFAULT_CLIENTS[] = {1, 8, 32, 64};

using Clock = std::chrono::steady_clock;

// Each thread draws its own numbers.
std::atomic<unsigned> seeds = 1;
// The main thread draws first, while it fills the store, and so takes seed 1. Client threads take
// the next seeds as they first draw, so a later load run doesn't repeat the numbers of an earlier
// one.
thread_local std::mt19937 generator(seeds++);

// The distribution includes both ends, hence the minus one: Below(4) gives 0 to 3. The count must
// be at least 1, or the range is empty.
int Below(int count) {
    return std::uniform_int_distribution(0, count - 1)(generator);
}
double Between(double low, double high) {
    return std::uniform_real_distribution(low, high)(generator);
}
GeoPoint Anywhere() {
    return {Between(-90, 90), Between(-180, 180)};
}

// Turns a failed reply into an exception, so that a benchmark stops instead of reporting the time
// of a request that didn't work.
Reply Checked(Reply reply) {
    if (!reply.IsOk()) throw std::runtime_error(reply.reason);
    return reply;
}

// Builds on a copy of a random practice rival and replaces the fields the searches depend on, so
// that players differ in them. The models are built once, on the first call, and only read
// afterwards, so client threads can share them.
Change RandomPlayer() {
    static const std::vector<Change> models = PracticeRivals(Date::Now());
    Change player = models[Below(PREFECTURES)];
    // At least one battle, so the division for the percentage never has a zero divisor. Wins run
    // from 0 up to and including the number of battles.
    const int battles = 1 + Below(MOST_BATTLES);
    const int wins = Below(battles + 1);
    player.set["takeoverId"] = SecureCode(TAKEOVER_CODE_LENGTH);
    player.set["battleWin"] = wins;
    player.set["battleLose"] = battles - wins;
    // The win ratio is kept as the first coordinate of a point, with 0 as the second, because the
    // rival search selects a range of ratios with WithinBox. 15 wins in 60 battles give {0.25, 0}.
    // The cast keeps the division from being done in integers.
    player.set["battleWinPercentage"] = GeoPoint{static_cast<float>(wins) / battles, 0};
    // Spreads the logins over the last 30 million seconds, about 347 days, so that sorting by
    // login time has distinct values to work on.
    player.set["loginTime"] = Date{Date::Now().ticks - Below(30'000'000) * Date::TICKS_PER_SECOND};
    player.set["geoPoint"] = Anywhere();
    return player;
}

// Every player also gets a ranking row, with wins on about a quarter of the month's days, and every day of the month
// a profile ranking.
std::vector<std::string> Populate(Store& store, int players) {
    // Bounds the size of one save. 25,000 players go in as batches of 10,000, 10,000 and 5,000.
    constexpr int BATCH = 10'000;
    std::vector<std::string> ids;
    for (int done = 0; done < players; done += BATCH) {
        std::vector<Change> batch(std::min(BATCH, players - done));
        std::ranges::generate(batch, RandomPlayer);
        std::vector<Change> rows;
        // The players are saved before their rows are built because the rows need the object ids
        // from the reply. Checked returns by value, which lets the loop keep the whole reply alive
        // while it walks the records; a returned reference to its parameter would dangle.
        for (const Record& player : Checked(store.SaveAsOperator(batch)).records) {
            ids.push_back(player.objectId);
            Fields& row = rows.emplace_back(Change{"DailyRanking"}).set;
            // Copies into the row whatever the ranking's schema shares with the player, then gives
            // each counter its own number: 0 three times in four, otherwise 1 to 20. User and
            // month are set after this loop so that they replace anything copied under those
            // names.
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
        // The day is padded to two digits, as in 2027/01/05. Visit builds its day the same way,
        // and the two must match for its search to find the record.
        record["day"] = fmt::format("{}/{:02}", MONTH, day);
        for (const Key& key : Schema::Named("ProfileRanking").keys) {
            if (key.role == KeyRole::Counter) record[key.name] = Below(players);
        }
    }
    Checked(store.SaveAsOperator(days));
    return ids;
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Needs a non-empty vector in ascending order. 300 times at 99 percent give index 297; the minimum
// keeps 100 percent on the last element.
double Percentile(std::vector<double>& sorted, int percent) {
    return sorted[std::min(sorted.size() - 1, sorted.size() * percent / 100)];
}

// One installation of the game, speaking to the server as the online client does.
class Device {
public:
    explicit Device(const std::string& url) : http(url) {
        // Turns off the delay that gathers small packets, which would otherwise add waiting to the
        // measured times.
        http.set_tcp_nodelay(true);
        // Set once for all requests of this client. Each Device draws its own installation secret,
        // so the simulated clients appear as separate installations.
        http.set_default_headers({{wire::KEY_HEADER, ServerProcess::APPLICATION_KEY},
                                  {wire::INSTALLATION_HEADER, SecureCode(INSTALLATION_SECRET_LENGTH)}});
    }

    Reply Post(const char* path, const std::string& body) {
        const auto answer = http.Post(path, body, wire::CONTENT_TYPE);
        // The result is empty when no HTTP response arrived. That case becomes a failed reply, so
        // Checked throws for it just as for an error the server reports.
        return Checked(answer ? wire::DecodeReply(answer->status, answer->body) : Reply{Status::Failed, "no answer"});
    }
    std::vector<Record> Find(const Query& query) { return Post(wire::FIND_PATH, wire::Encode(query)).records; }
    Record Save(const Change& change) { return Post(wire::SAVE_PATH, wire::Encode(change)).records.at(0); }

private:
    httplib::Client http;
};

// The times of each kind of request, in ms, from every client.
class Timings {
public:
    // Each client calls this once, after its last visit, so waiting for the lock doesn't enter the
    // measured times.
    void Add(const std::map<std::string, std::vector<double>>& someone) {
        const std::scoped_lock lock(mutex);
        for (const auto& [kind, times] : someone) all[kind].insert(all[kind].end(), times.begin(), times.end());
    }
    // Read without the lock, which is only right once all client threads have been joined.
    std::map<std::string, std::vector<double>> all;

private:
    std::mutex mutex;
};

// A player's visit to the online scene: the status and clock, the login, a rival search, a battle's upload with its
// rankings, the charts and the daily ranking of today and of the day before.
void Visit(Device& device, const std::string& me, const std::vector<std::string>& players,
           std::map<std::string, std::vector<double>>& times) {
    // Runs a request, files its time under the kind and hands on its result, since later steps
    // need ids from earlier ones. The time covers encoding, the round trip and decoding. A request
    // that throws leaves no time behind.
    const auto timed = [&](const char* kind, const auto& request) {
        const auto start = Clock::now();
        auto result = request();
        times[kind].push_back(Milliseconds(Clock::now() - start));
        return result;
    };
    const Record status = timed("status", [&] { return device.Find(Query("ServerData").Limit(1)).at(0); });
    timed("clock", [&] { return device.Save({"ServerData", status.objectId, {{"field", 0}}}); });
    timed("login find", [&] { return device.Find(Query("UserData").Equal(OBJECT_ID, me).Limit(1)); });
    timed("login save", [&] {
        return device.Save({"UserData", me, {{"battleChallenged", 0}, {"loginTime", Date::Now()}}});
    });

    // A ratio of 0.5 searches from 0.4 to 0.6. The second coordinate is 0 on both sides, matching
    // how RandomPlayer stores the percentage.
    const double ratio = Between(0, 1);
    const auto rivals = timed("rival search", [&] {
        return device.Find(Query("UserData")
                               .NotIn(OBJECT_ID, {me})
                               .Less("battleChallenged", 20)
                               .Equal("noBattle", 0)
                               .WithinBox("battleWinPercentage", {ratio - 0.1, 0}, {ratio + 0.1, 0})
                               .Descending("loginTime")
                               .Limit(50));
    });
    // When no rival fits, any player from the populated store stands in, so that the visit still
    // makes all its requests. That list doesn't contain this client's own player, which was
    // created later through the server.
    const std::string rival = rivals.empty() ? players[Below(static_cast<int>(players.size()))]
                                             : rivals[Below(static_cast<int>(rivals.size()))].objectId;

    const bool won = Below(2) == 0;
    // The set of names marks counters and carries no values, so the client needn't know the
    // present totals. The rival gets the opposite result below.
    timed("upload own result", [&] { return device.Save({"UserData", me, {}, {won ? "battleWin" : "battleLose"}}); });
    timed("upload rival's result", [&] {
        return device.Save({"UserData", rival, {}, {won ? "battleLose" : "battleWin"}});
    });
    const std::string day = fmt::format("{}/{:02}", MONTH, TODAY);
    const auto profiles = timed("profile ranking find", [&] {
        return device.Find(Query("ProfileRanking").Equal("day", day).Ascending(CREATE_DATE).Limit(1));
    });
    timed("profile ranking save", [&] {
        // One counter each for a random address, subject and club, all sent in a single save.
        const std::set<std::string> counters = {std::string(ADDRESS_KEYS[Below(PREFECTURES)]),
                                                std::string(SUBJECT_KEYS[Below(static_cast<int>(SUBJECT_KEYS.size()))]),
                                                std::string(CLUB_KEYS[Below(static_cast<int>(CLUB_KEYS.size()))])};
        return device.Save({"ProfileRanking", profiles.at(0).objectId, {}, counters});
    });
    const std::string winner = won ? me : rival;
    const auto row = timed("daily row find", [&] {
        return device.Find(Query("DailyRanking").Equal("userId", winner).Equal("month", MONTH).Limit(1));
    });
    const std::string counter = DayCounterKey(TODAY);
    timed("daily row save", [&] {
        // Players from Populate already have a row for the month, but a client's own player starts
        // without one. Its first win therefore creates a row with a count of 1, and later wins
        // raise the counter in the row found.
        if (!row.empty()) return device.Save({"DailyRanking", row.at(0).objectId, {}, {counter}});
        return device.Save({"DailyRanking", "", {{"userId", winner}, {"month", MONTH}, {counter, 1}}});
    });
    timed("charts",
          [&] { return device.Find(Query("ProfileRanking").Equal("day", day).Ascending(CREATE_DATE).Limit(1)); });
    // Both days are filed under the same kind, so this one adds two times per visit.
    for (const int shown : {TODAY, TODAY - 1}) {
        timed("daily ranking", [&] {
            const std::string key = DayCounterKey(shown);
            // Leaves out players without a win on that day, about three quarters of the populated
            // rows.
            return device.Find(Query("DailyRanking").Equal("month", MONTH).NotEqual(key, 0).Descending(key).Limit(300));
        });
    }
}

// Every client repeats the visit until the time is up.
void MeasureLoad(const std::string& url, const std::vector<std::string>& players, int clients) {
    Timings timings;
    std::atomic<bool> failed = false;
    std::atomic<long> requests = 0;
    // Shared by all clients and taken before they start, so creating their devices and players
    // uses up part of the duration.
    const auto start = Clock::now();
    {
        // The threads join when this block ends. Everything they capture by reference is declared
        // outside it and so outlives them, and the results below are read only after the last
        // client has finished.
        std::vector<std::jthread> threads;
        for (int client = 0; client < clients; ++client) {
            threads.emplace_back([&] {
                // An exception that left a thread would end the whole process at once. It is
                // reported here and flagged, and the caller throws after the join.
                try {
                    Device device(url);
                    const std::string me = device.Save(RandomPlayer()).objectId;
                    // Kept per client so that the visits need no lock; merged once at the end.
                    std::map<std::string, std::vector<double>> times;
                    while (Clock::now() - start < LOAD_DURATION) Visit(device, me, players, times);
                    long count = 0;
                    for (const auto& [kind, each] : times) count += static_cast<long>(each.size());
                    requests += count;
                    timings.Add(times);
                } catch (const std::exception& error) {
                    fmt::print(stderr, "brisken-backend-bench: {}\n", error.what());
                    failed = true;
                }
            });
        }
    }
    if (failed) throw std::runtime_error("a client failed");
    // Clients look at the clock only between visits, so the last ones run past the limit. The rate
    // uses the time that really passed: 12,000 requests in 10.4 seconds are about 1,154 a second.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    fmt::print("\n{} client{} at once: {:.0f} requests a second\n{:24}{:>8}{:>8}{:>8}{:>8}\n", clients,
               clients == 1 ? "" : "s", requests / seconds, "", "count", "median", "99th", "worst");
    // Not const because the times are sorted in place, which Percentile and the worst value at the
    // end rely on. A kind exists only once it has a time, so no vector is empty.
    for (auto& [kind, times] : timings.all) {
        std::ranges::sort(times);
        fmt::print("{:24}{:8}{:8.1f}{:8.1f}{:8.1f}\n", kind, times.size(), Percentile(times, 50), Percentile(times, 99),
                   times.back());
    }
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
    // The records column is a whole-number average, so 299 records over 300 requests show as 0.
    // With 300 samples the median is index 150 and the 99th percentile index 297.
    fmt::print("{:32}{:8}{:8.1f}{:8.1f}{:8.1f}\n", name, records / SAMPLES, milliseconds[SAMPLES / 2],
               milliseconds[SAMPLES * 99 / 100], milliseconds.back());
}

}  // namespace

// The function-level try also covers arguments that std::stoi can't read. Locals are destroyed
// before the handler runs, so the server and folder are gone by the time the error is printed.
int main(int argc, char** argv) try {
    const int players = argc > 1 ? std::stoi(argv[1]) : DEFAULT_PLAYERS;
    std::vector<int> clientCounts(std::begin(DEFAULT_CLIENTS), std::end(DEFAULT_CLIENTS));
    if (argc > 2) {
        clientCounts.clear();
        for (int i = 2; i < argc; ++i) clientCounts.push_back(std::stoi(argv[i]));
    }
    // Populate and Visit draw random numbers below the number of players, which needs at least
    // one.
    if (players < 1 || std::ranges::any_of(clientCounts, [](int clients) { return clients < 1; })) {
        throw std::runtime_error("give at least one player and one client");
    }
    // Declared before the server so that it is destroyed after it.
    const brisken::TempFolder folder;
    std::vector<std::string> ids;
    {
        // The inner block closes this store before the server process starts on the same folder.
        // Filling it directly also avoids sending every player over HTTP.
        Store store(folder / "store");
        ids = Populate(store, players);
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
    // The ratios in the store lie between 0 and 1, so rivals(5), which searches from 4.9 to 5.1,
    // finds nobody. A strong player's wider window takes 0.95 to a search from 0.65 to 1.25.
    const auto rivals = [&](double ratio, double window = 0.1) {
        Query query = others().Less("battleChallenged", 20).Equal("noBattle", 0).Descending("loginTime").Limit(50);
        return query.WithinBox("battleWinPercentage", {ratio - window, 0}, {ratio + window, 0});
    };
    // Picks a new place on each call, so the samples don't repeat one search.
    const auto entrants = [&](int limit) { return others().Near("geoPoint", Anywhere()).Limit(limit); };

    fmt::print("{} players, {} requests each, in ms\n{:32}{:>8}{:>8}{:>8}{:>8}\n", players, SAMPLES, "", "records",
               "median", "99th", "worst");
    // Both requests count as one sample, and the records column shows only those of the save. The
    // save needs the id from the find.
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
    // The day is MONTH and TODAY written out, so it has to change along with them.
    Measure("profile ranking",
            [&] { return find(Query("ProfileRanking").Equal("day", "2027/01/31").Ascending(CREATE_DATE).Limit(1)); });
    Measure("own daily ranking row",
            [&] { return find(Query("DailyRanking").Equal("userId", me).Equal("month", MONTH).Limit(1)); });
    Measure("daily ranking", [&] {
        const std::string day = DayCounterKey(1 + Below(DAYS_IN_LONGEST_MONTH));
        return find(Query("DailyRanking").Equal("month", MONTH).NotEqual(day, 0).Descending(day).Limit(300));
    });
    // The load runs come last because they change wins and rankings. Each run starts from the
    // store the one before it left.
    for (const int clients : clientCounts) MeasureLoad(server.Url(), ids, clients);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "brisken-backend-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
