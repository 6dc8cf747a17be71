#include <array>
#include <span>

#include "data/GameSaveData.h"
#include "online/client/OnlineUserData.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/Scene_Online.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

using ACHIEVE_TYPE = OnlineUserData::ACHIEVE_TYPE;
using GameSaveData::TournamentType;

// The counts at which a family's titles open, by the title's place in its family.
constexpr std::array RACKET_THRESHOLDS = {5, 10, 20, 30, 40};
constexpr std::array WIN_THRESHOLDS = {10, 30, 60, 100, 300, 600, 777, 1000, 3000, 5000, 10000};
constexpr std::array LOSE_THRESHOLDS = {10, 30, 60, 100, 300, 600, 1000};
constexpr std::array BATTLE_THRESHOLDS = {10, 50, 100, 200, 500, 1000, 3000, 5000, 10000};
constexpr std::array PREFECTURAL_THRESHOLDS = {1};
constexpr std::array NATIONAL_THRESHOLDS = {1, 5, 10, 15, 20, 50};
// The last of these titles says five championships in a row, and so it opens at five.
constexpr std::array NATIONAL_RUN_THRESHOLDS = {2, 3, 5};

// Profile titles: the prefecture's and the subject's follow their numbers from these rows.
constexpr int FIRST_PREFECTURE_TITLE = 97;
constexpr int FIRST_SUBJECT_TITLE = 213;
// The club's titles by the club's stored number; one club has two.
constexpr std::array<std::array<int, 2>, 19> CLUB_TITLES = {{
    {224, -1}, {225, -1}, {226, -1}, {227, -1}, {228, -1}, {229, -1},  {230, -1}, {231, -1}, {232, -1}, {233, -1},
    {219, -1}, {234, -1}, {235, -1}, {236, -1}, {237, -1}, {238, 239}, {240, -1}, {241, -1}, {242, -1},
}};

// Reaching a threshold opens every lower title of the family too.
void OpenFamily(ACHIEVE_TYPE type, std::span<const int> thresholds, int count) {
    for (int index = 0; index < static_cast<int>(thresholds.size()); ++index) {
        if (count < thresholds[index]) return;
        OnlineUserData::OpenAchieveType(type, index);
    }
}

void OpenTitle(int index) {
    if (index >= 0 && index < OnlineUserData::ACHIVE_COUNT) OnlineUserData::OpenAchieve(index, false);
}

}  // namespace

void OnlineMain::CheckAchieve(bool firstFlg) {
    if (checkAchieveFlg) return;
    if (!firstFlg) checkAchieveFlg = true;
    OnlineUserData::LoadNewAchieve();

    const OnlineUserData& record = *sceneOnline->myData;
    OpenFamily(ACHIEVE_TYPE::OPEN_RACKET, RACKET_THRESHOLDS, GameSaveData::GetNumUnlockRacket());
    OpenFamily(ACHIEVE_TYPE::ONLINE_BATTLE_WIN, WIN_THRESHOLDS, record.win);
    OpenFamily(ACHIEVE_TYPE::ONLINE_BATTLE_LOSE, LOSE_THRESHOLDS, record.lose);
    // Draws count for no family.
    OpenFamily(ACHIEVE_TYPE::ONLINE_BATTLE_NUM, BATTLE_THRESHOLDS, record.win + record.lose);
    OpenFamily(ACHIEVE_TYPE::TOURNAMENT_PREFECTURES_CHAMPION, PREFECTURAL_THRESHOLDS,
               GameSaveData::GetTournamentVictoryNum(TournamentType::PREFECTURAL_COMPE));
    OpenFamily(ACHIEVE_TYPE::TOURNAMENT_NATIONAL_CHAMPION, NATIONAL_THRESHOLDS,
               GameSaveData::GetTournamentVictoryNum(TournamentType::NATIONAL_COMPE));
    OpenFamily(ACHIEVE_TYPE::TOURNAMENT_NATIONAL_CHAMPION_CONTINUITY, NATIONAL_RUN_THRESHOLDS,
               GameSaveData::GetTournamentContinuityVictoryBestNum(TournamentType::NATIONAL_COMPE));

    if (!firstFlg) {
        // A number beyond its table, as a damaged record may hold, opens nothing.
        if (record.address >= 0 && record.address < static_cast<int>(OnlineUserData::AddressList.size()))
            OpenTitle(FIRST_PREFECTURE_TITLE + record.address);
        if (record.subject >= 0 && record.subject < static_cast<int>(OnlineUserData::SubjectList.size()))
            OpenTitle(FIRST_SUBJECT_TITLE + record.subject);
        if (record.club >= 0 && record.club < static_cast<int>(CLUB_TITLES.size())) {
            for (const int title : CLUB_TITLES[record.club]) OpenTitle(title);
        }
    }
    OnlineUserData::SaveNewAchieve();
}

}  // namespace brisken
