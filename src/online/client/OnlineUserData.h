#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameDataParams.h"
#include "engine/scene/Component.h"

namespace brisken {

// One profile as the online screens show and edit it, and, class-wide, the words that profiles are made of.
class OnlineUserData : public Component {
public:
    std::string name;
    int penColor = 0;
    int kindPen = 0;
    std::string editEraser;
    int gender = 0;
    int age = 0;
    int subject = 0;
    int club = 0;
    int address = 0;
    int win = 0;
    int lose = 0;
    int draw = 0;
    int tactics = 0;
    int achieve1 = 0;
    int achieve2 = 0;
    int achieveLink = 0;
    int noBattle = 0;  // 1: not offered to others as a rival

    // The vocabulary, indexed by the number that a profile stores.
    template <std::size_t N>
    using Words = std::array<std::string_view, N>;

    static constexpr Words<2> GenderList = {"男", "女"};
    static constexpr Words<11> SubjectList = {"国語", "数学", "社会", "英語", "理科", "音楽",
                                              "美術", "体育", "技術", "家庭", "道徳"};
    static constexpr Words<19> ClubList = {"野球部",       "サッカー部", "テニス部", "卓球部",   "陸上部",
                                           "柔道部",       "水泳部",     "バレー部", "バスケ部", "吹奏楽部",
                                           "美術部",       "演劇部",     "書道部",   "帰宅部",   "生徒会執行部",
                                           "漫画アニメ部", "情報処理部", "軽音部",   "剣道部"};
    // The order in which pickers list the clubs.
    static constexpr Words<19> ClubListSort = {"野球部",     "サッカー部",   "テニス部", "卓球部",      "陸上部",
                                               "柔道部",     "剣道部",       "水泳部",   "バレー部",    "バスケ部",
                                               "吹奏楽部",   "軽音部",       "美術部",   "演劇部",      "書道部",
                                               "情報処理部", "漫画アニメ部", "帰宅部",   "生徒会執行部"};
    static constexpr Words<47> AddressList = GameDataParams::PREFECTURE_SHORT_NAMES;
    // In the order of the CPU's play styles.
    static constexpr Words<4> TacticsList = {"バランスよく戦おう！", "ガンガン攻めよう！", "慎重に対処！",
                                             "テクニックで翻弄！"};
    static constexpr Words<17> AchiveLinkList = {"",   "か", "が", "で",   "と",   "な",   "に",   "の", "は",
                                                 "も", "や", "を", "から", "ほど", "より", "オブ", "&"};
    // The rows of AchiveList from which a new profile takes its first word.
    static constexpr std::array InitialAchiveListMale = {1, 11, 13, 15, 19, 21, 23, 25, 43, 44};
    static constexpr std::array InitialAchiveListFemale = {1, 12, 14, 16, 20, 22, 24, 25, 43, 44};

    // The title catalogue. A title is two of its words with a link between them; row 0 is no word.
    struct Achive {
        std::string_view word;
        std::string_view condition;
    };
    static constexpr int ACHIVE_COUNT = 243;
    static constexpr std::string_view OPEN_FROM_START = "[最初から選択可]";
    static const std::array<Achive, ACHIVE_COUNT> AchiveList;

    // The title picker's tabs.
    static constexpr std::span<const Achive> AchiveTag0{AchiveList.data(), 43};
    static constexpr std::span<const Achive> AchiveTag1{AchiveList.data() + 43, 35};
    static constexpr std::span<const Achive> AchiveTag2{AchiveList.data() + 78, 19};
    static constexpr std::span<const Achive> AchiveTag3{AchiveList.data() + 97, 58};
    static constexpr std::span<const Achive> AchiveTag4{AchiveList.data() + 155, 58};
    static constexpr std::span<const Achive> AchiveTag5{AchiveList.data() + 213, 30};

    // What a profile card shows: the default title for `win` when a word or the link is out of range.
    static std::string ComposeTitle(int achieve1, int achieve2, int achieveLink, int win);
    static int CheckDefaultAchieveWinNum(int win);

    // Families of consecutive rows that open at rising counts.
    enum class ACHIEVE_TYPE {
        OPEN_RACKET,
        ONLINE_BATTLE_NUM,
        ONLINE_BATTLE_WIN,
        ONLINE_BATTLE_LOSE,
        TOURNAMENT_PREFECTURES_CHAMPION,
        TOURNAMENT_NATIONAL_CHAMPION,
        TOURNAMENT_NATIONAL_CHAMPION_CONTINUITY,
    };

    static constexpr char ACHIEVE_OPEN[] = "ACHIEVE_OPEN";
    static constexpr char ACHIEVE_INT[] = "ACHIEVE_INT";
    static constexpr char NEW_ACHIEVE_FLG[] = "NEW_ACHIEVE_FLG";

    // Unless `defaultFlg`, a row that was closed joins newAchieveList.
    static void OpenAchieve(int index, bool defaultFlg);
    static bool CheckOpenAchieve(int index);
    static void DefaultOpenAchieve();
    static void AllOpenAchieve();
    static void OpenAchieveType(ACHIEVE_TYPE type, int index);
    static bool CheckOpenAchieveType(ACHIEVE_TYPE type, int index);

    static void SetAchieveInt(ACHIEVE_TYPE type, int num);
    static void PlusAchieveInt(ACHIEVE_TYPE type, int num);
    static int GetAchieveInt(ACHIEVE_TYPE type);

    // The rows to mark as new, in the order of opening. Emptied when the online client is set up.
    static inline std::vector<int> newAchieveList;
    static bool CheckNewAchieve() { return !newAchieveList.empty(); }
    static void SaveNewAchieve();
    static void LoadNewAchieve();
    static void DeleteNewAchieve();

    // Rows withheld from the title picker.
    static constexpr std::array<int, 0> nonUseAchive = {};
    static bool CheckNonUse(std::string_view achive);
    static bool CheckNonUse(int no);

private:
    // The family's first row.
    static int CheckIndexBase(ACHIEVE_TYPE type);
};

}  // namespace brisken
