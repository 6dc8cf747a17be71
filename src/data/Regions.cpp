/*
 * Maps a zero-based prefecture number to its full name and its region, both through
 * FindPrefecture. That search compares the number's short name with the rows of
 * REGIONAL_DATA_LIST, where the row index is the region number.
 */
#include "data/GameDataParams.h"

namespace brisken::GameDataParams {

// REGIONAL_LIST is indexed by these row numbers, so a reordered row would change the region name
// returned.
const std::array<std::vector<std::string_view>, 8> REGIONAL_DATA_LIST = {{
    {"北海道", "青森県", "岩手県", "宮城県", "秋田県", "山形県", "福島県"},
    {"茨城県", "栃木県", "群馬県", "埼玉県", "千葉県", "東京都", "神奈川県", "山梨県"},
    {"富山県", "石川県", "福井県", "長野県", "新潟県"},
    {"愛知県", "岐阜県", "三重県", "静岡県"},
    {"大阪府", "京都府", "兵庫県", "奈良県", "滋賀県", "和歌山県"},
    {"鳥取県", "島根県", "岡山県", "広島県", "山口県"},
    {"徳島県", "香川県", "愛媛県", "高知県"},
    {"福岡県", "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県", "沖縄県"},
}};

namespace {

struct Prefecture {
    int region = 0;
    std::string_view fullName = REGIONAL_DATA_LIST[0][0];
};

// A number out of range, or a short name without a match, gives region 0 and 北海道.
Prefecture FindPrefecture(int no) {
    const auto& shortNames = PREFECTURE_SHORT_NAMES;
    if (no < 0 || no >= std::ssize(shortNames)) return {};
    for (int region = 0; region < std::ssize(REGIONAL_DATA_LIST); ++region) {
        for (std::string_view fullName : REGIONAL_DATA_LIST[region]) {
            // Matching from the start matters: 京都 also occurs inside 東京都, which stands in an
            // earlier row.
            if (fullName.starts_with(shortNames[no])) return {region, fullName};
        }
    }
    return {};
}

}  // namespace

std::string GetRegionalName(int prefecturalNo) {
    return std::string(REGIONAL_LIST[CheckRegional(prefecturalNo)]);
}

std::string GetPrefecturalFullName(int prefecturalNo) {
    return std::string(FindPrefecture(prefecturalNo).fullName);
}

int CheckRegional(int prefecturalNo) {
    return FindPrefecture(prefecturalNo).region;
}

}  // namespace brisken::GameDataParams
