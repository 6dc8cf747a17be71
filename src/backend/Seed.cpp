/*
 * Builds the changes that fill a new store: one ServerData record and a set of made-up players.
 * Nothing is written here; the changes carry no objectId, so applying them makes new records. A
 * player's fields are worked out from the prefecture number by modular arithmetic, so two runs
 * differ only in the random take-over codes and the given date.
 */
#include "backend/Seed.h"

#include <array>

#include "backend/RankingKeys.h"
#include "backend/Secrets.h"

namespace brisken::backend {
namespace {

constexpr int PICK_AT_RANDOM = -1;

// By prefecture; boys and girls take turns.
constexpr std::array RIVAL_NAMES = {
    "だいち",   "こはる", "そうた",   "ひより", "はると", "すず",   "りく",   "めい",   "かいと", "つむぎ",
    "みなと",   "ほのか", "れん",     "りこ",   "いつき", "ことね", "そら",   "かえで", "がく",   "わかな",
    "しおん",   "ちひろ", "たいが",   "もも",   "あさひ", "みやび", "げんき", "なつき", "やまと", "すみれ",
    "はやて",   "いずみ", "とうま",   "もみじ", "しんじ", "うた",   "かなた", "みかん", "りょう", "のどか",
    "てっぺい", "いろは", "こたろう", "つばき", "ごろう", "ひまり", "なぎと",
};
constexpr int PREFECTURES = 47;
// PracticeRival indexes the names with each address from 0 to 46, so a missing name would mean a
// read past the end.
static_assert(RIVAL_NAMES.size() == PREFECTURES);

// With one battle fewer than there are rivals, each number of wins from none to all falls to exactly one of them.
constexpr int BATTLES = PREFECTURES - 1;

// Their title reads "<prefecture>のライバル".
constexpr int TITLE_FIRST_PREFECTURE = 97;
// This and the next are the same for all rivals; only the first part moves, from 97 for address 0
// to 143 for address 46.
constexpr int TITLE_LINK_NO = 7;
constexpr int TITLE_RIVAL = 27;

// A value below `count` that changes from each prefecture to the next. `stride` shares no factor with `count`.
int Scatter(int address, int stride, std::size_t count) {
    return address * stride % static_cast<int>(count);
}

// The win ratio is stored as the latitude of a GeoPoint whose longitude is 0: 17 wins in 46
// battles give about 0.37.
Change PracticeRival(int address, Date now) {
    // Address 1 gets 17 wins and address 3 gets 51 % 47 = 4. The result stays within 0 to 46, so
    // the losses cannot become negative.
    const int wins = Scatter(address, 17, PREFECTURES);
    // Latitudes stay within -60 to 60 and longitudes within -180 to 179. Address 5 gives 145 % 121
    // - 60 = -36 and 685 % 360 - 180 = 145.
    const double latitude = Scatter(address, 29, 121) - 60.0;
    const double longitude = Scatter(address, 137, 360) - 180.0;
    return {.className = "UserData",
            .set = {
                {"userName", RIVAL_NAMES[address]},
                {"takeoverId", SecureCode(TAKEOVER_CODE_LENGTH)},
                {"userStatus", 0},
                {"kindPen", Scatter(address, 7, 41)},
                {"penColor", address % 3},
                {"gender", address % 2},
                {"age", 10 + Scatter(address, 4, 9)},
                {"subject", Scatter(address, 3, SUBJECT_KEYS.size())},
                {"club", Scatter(address, 5, CLUB_KEYS.size())},
                {"address", address},
                {"tactics", address / 2 % 4},
                {"achieve1", TITLE_FIRST_PREFECTURE + address},
                {"achieveLink", TITLE_LINK_NO},
                {"achieve2", TITLE_RIVAL},
                {"battleWin", wins},
                {"battleLose", BATTLES - wins},
                {"battleWinPercentage", GeoPoint{static_cast<float>(wins) / BATTLES, 0}},
                {"battleChallenged", 0},
                {"editableTime", now},
                {"loginTime", now},
                {"platform", 0},
                {"noBattle", 0},
                {"geoPoint", GeoPoint{latitude, longitude}},
            }};
}

}  // namespace

Change InitialServerData() {
    return {.className = "ServerData",
            .set = {
                {"android_status", 0},
                {"android_version", 1},
                {"android_message", ""},
                {"iOS_status", 0},
                {"iOS_version", 1},
                {"iOS_message", ""},
                {"appNum", PICK_AT_RANDOM},
                {"appTextNum", PICK_AT_RANDOM},
                {"nativeNum", PICK_AT_RANDOM},
                {"showAppData", ""},
                {"showNativeData", ""},
                {"field", 0},
            }};
}

std::vector<Change> PracticeRivals(Date now) {
    std::vector<Change> rivals;
    for (int address = 0; address < PREFECTURES; ++address) rivals.push_back(PracticeRival(address, now));
    return rivals;
}

}  // namespace brisken::backend
