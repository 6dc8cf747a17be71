#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/AiTypes.h"
#include "data/Define.h"
#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

// The game's tables and limits.
namespace brisken::GameDataParams {

inline constexpr int MAX_HAVE_POINT = 9999999;
inline constexpr int MAX_SINGLE_AREA_NUM = 999;
inline constexpr int MAX_PLAYER_NUM = 2;
inline constexpr Vec3 BASE_GRAVITY{0, -9.81f, 0};
inline constexpr float BGM_VOLUME = 0.3f;
inline constexpr char SOUND_ON_TEX_NAME[] = "btn_sound_on";
inline constexpr char SOUND_OFF_TEX_NAME[] = "btn_sound_off";
inline constexpr int DESK_NUM = 12;
inline constexpr int VIDEO_AD_POINT = 100;
inline constexpr int TOURNAMENT_PT_USERS_NUM = 8;
inline constexpr int TOURNAMENT_BATTLE_NUM = 3;

enum class DeskType { NORMAL, SCIENCE, CRAFT, PINGPONG_TABLE, MAX };
// The fields of a suspended match, in their saved order.
enum class SuspendDataDefine {
    AREA_NUM,
    PLAYER_POINT,
    CPU_POINT,
    PLAYER_GAUGE,
    CPU_GAUGE,
    PLAYER_RACKET_NO,
    PLAYER_RACKET_COLOR
};

// Rackets

enum class SuperShotType { SMASH, ROB, DROP, SLICE, MAX };
enum class ReceiveSeType { NORMAL, LIGHT, HEAVY, WOOD, METAL };
enum class Rarity { NORMAL, RARE, SUPER_RARE };
enum class BallTrailColorType {
    RED,
    WHITE,
    PURPLE,
    GREEN,
    YELLOW,
    BLUE,
    BROWN,
    LIGHT_BLUE,
    PINK,
    ORANGE,
    RAINBOW,
    THREE
};
enum class RacketRotType { STANDARD, UPSIDE_DOWN, BACK_SIDE, UPSIDE_DOWN_BACK_SIDE };

// The arrays are indexed by the racket's colour.
struct RacketData {
    std::array<float, 3> power{};
    std::array<float, 3> control{};
    std::array<float, 3> charge{};
    SuperShotType superShotType{};
    float offsetY = 0;  // of the model above its anchor
    ReceiveSeType seType{};
    Rarity rarity{};
    std::string_view name;
    Vec3 mainScale{0, 0, 0};  // of the model in play
    std::array<BallTrailColorType, 3> ballTrailColor{};
    Vec3 buttonOffset{0, 0, 0};  // these three pose the model outside play
    float showSizeCorr = 0;
    Vec3 eulerAngles{0, 0, 0};
    int hitEffect = 0;
};

inline constexpr float MAX_PARAM_VALUE = 2;  // the top of the scale of power, control and charge
inline constexpr Vec3 RacketRotTemplate[] = {{130, -75, 130}, {310, -75, 40}, {130, -75, 310}, {310, -75, 220}};
inline constexpr Vec3 RacketBtnSizeStd{55, 55, 55};
inline constexpr Vec3 RacketSelectSizeStd{126, 126, 126};

inline constexpr std::array RACKET_DEFAULT_NUM{0, 1, 2, 3};
// Reward rackets by number: the online wins or national championships that they take, and the hints that say so.
extern const std::map<int, int> RACKET_UNLOCK_NEED_NUM;
extern const std::map<int, std::string> RACKET_UNLOCK_DESC;
extern const std::map<int, int> RACKET_TOURNAMENT_UNLOCK_NEED_NUM;
extern const std::map<int, std::string> RACKET_TOURNAMENT_UNLOCK_DESC;

int GetRacketNum();
RacketData GetRacketData(int no);  // an empty record outside the table
RacketData GetPlayerRacketData(int no);

// The single-player run: an area's entry is its number modulo AREA_NUM.

inline constexpr int AREA_NUM = 56;
extern const std::array<int, AREA_NUM> arraySingleModeCpuUseRacket;
extern const std::array<int, AREA_NUM> arraySingleModeCpuUseRacketColor;
extern const std::array<AiStrength, AREA_NUM> arraySingleAreaAiStrength;
inline constexpr std::array arraySingleModeCourtNo{0, 0, 1, 1, 2, 2, 3, 4, 5, 6, 7, 8};  // by block of five areas

// The CPU's rackets in a two-participant match

std::vector<int> GetRarityRacketNumList(Rarity rarity);  // without the plain tennis rackets and the rewards
std::vector<int> GetCpuRacketNumNoob();
std::vector<int> GetCpuRacketNumWeak();
std::vector<int> GetCpuRacketNumCommon();
std::vector<int> GetCpuRacketNumStrong();
std::vector<int> GetCpuRacketNumVeryStrong();
const std::array<std::vector<int>, 5>& CPU_CLUB_LIST();  // by GameSaveData::CpuStrength

// For each CPU player a racket number and a colour, drawn from those that the player owns.
std::vector<std::array<int, 2>> GetRandomCpuClub(int cpuNum, int strength);
int GetRandomCpuClubColor();

// Match options

inline constexpr std::array GAME_NUM{1, 3};
inline constexpr std::array GAME_POINT{5, 11, 21};
inline constexpr std::array MAX_SCORE{11, 15, 30};  // paired with GAME_POINT

constexpr int GetSetWinGetNum(int set) {
    return set / 2 + 1;
}

// "1" for a person in that slot, "cpu_1_0" for the first CPU player.
std::string GetPlayerRelaTexName(int i);

// Regions. An unknown prefecture counts as the first one.

inline constexpr std::array<std::string_view, 8> REGIONAL_LIST{"東北", "関東", "北信越", "東海",
                                                               "近畿", "中国", "四国",   "九州"};
extern const std::array<std::vector<std::string_view>, 8> REGIONAL_DATA_LIST;
// The short names in the standard order; a stored prefecture number indexes them, and each full name above begins with
// its short name. The profile's vocabulary lists the same words.
inline constexpr std::array<std::string_view, 47> PREFECTURE_SHORT_NAMES{
    "北海道", "青森",   "岩手", "宮城", "秋田", "山形",   "福島", "茨城", "栃木", "群馬",   "埼玉", "千葉",
    "東京",   "神奈川", "新潟", "富山", "石川", "福井",   "山梨", "長野", "岐阜", "静岡",   "愛知", "三重",
    "滋賀",   "京都",   "大阪", "兵庫", "奈良", "和歌山", "鳥取", "島根", "岡山", "広島",   "山口", "徳島",
    "香川",   "愛媛",   "高知", "福岡", "佐賀", "長崎",   "熊本", "大分", "宮崎", "鹿児島", "沖縄"};

std::string GetRegionalName(int prefecturalNo);
std::string GetPrefecturalFullName(int prefecturalNo);
int CheckRegional(int prefecturalNo);

// Tags and layers

inline constexpr char TAG_BALL[] = "Ball";
inline constexpr char TAG_BALL_CLONE[] = "BallClone";
inline constexpr char TAG_NET[] = "Net";
inline constexpr char TAG_DESK[] = "Desk";
inline constexpr char TAG_FLOOR[] = "Floor";
inline constexpr char TAG_TARGET[] = "Target";
inline constexpr char TAG_OBJECT[] = "Object";
inline constexpr char TAG_RACKET[] = "Racket";
inline constexpr char TAG_DROP_CHECK[] = "DropCheck";
inline constexpr char TAG_RALLY_OBJECT[] = "RallyObject";
inline constexpr char TAG_OUTER_OBJECT[] = "OuterObject";
inline constexpr char TAG_UNDER_NET[] = "UnderNet";

inline constexpr Layer LAYER_BALL{8};
inline constexpr Layer LAYER_FLOOR{9};
inline constexpr Layer LAYER_CHECK_COLLIDER{10};
inline constexpr Layer LAYER_OBJECT{11};
inline constexpr Layer LAYER_CHECK_TOUCH_POS{12};
inline constexpr Layer LAYER_BALL_CLONE{13};

int ConvertLayerNo(std::string_view layerName);  // -1 for an unknown name
LayerMask ConvertLayerMask(std::string_view layerName);
bool IsLayer(int layer, std::string_view layerName);

}  // namespace brisken::GameDataParams
