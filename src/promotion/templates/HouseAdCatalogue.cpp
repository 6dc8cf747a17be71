/*
 * Turns a fixed table of house ads into the AppData list that the promotion code works with. Each
 * row's position is its number: it has to match HouseAdType, and the Apple id is counted from it
 * as well. Package and picture names are built from the row's key, so a key has to agree with the
 * picture files. The LINE account's link comes from the platform's settings and is filled in after
 * the loop.
 */
#include <fmt/core.h>

#include "platform/Platform.h"
#include "promotion/HouseAdManager.h"
#include "promotion/templates/PromotionParts.h"

namespace brisken {
namespace {

// The values are bit flags, tested with &: BOTH is 3 and so passes the test for ICON as well as
// the one for CARD.
enum Pictures { NONE = 0, ICON = 1, CARD = 2, BOTH = ICON | CARD };

struct Row {
    const char* key;  // ends the package's and the pictures' names
    Pictures pictures;
    // An unreleased title still takes up its row, so the numbers after it do not shift.
    bool isReleased;
    const char* name;
    const char* description;
};

// The server and other screens refer to rows by number: never reorder them.
// clang-format off
constexpr Row ROWS[] = {
    {"eraser",   BOTH, true,  "けしピン大戦", "消しゴムをはじいて、机の上から\nライバルを落とそう！"},
    {"pencil",   BOTH, true,  "えんぴつダービー", "ころがした目で走り出す、\nえんぴつたちの大レース！"},
    {"ruler",    NONE, true,  "ものさしジャンプ", "ものさしをしならせて、どこまでも高くとぼう！"},
    {"band",     NONE, true,  "わごむスナイパー", "ねらいをさだめて、わごむで的をたおそう！"},
    {"clip",     NONE, true,  "クリップつり", "じしゃくの竿で大物クリップをつり上げよう！"},
    {"chalk",    NONE, true,  "こくばんラクガキ", "チョークで描いた線が道になるパズル！"},
    {"mop",      NONE, true,  "ぞうきんレース", "ろうかをピカピカにして一番のりをめざそう！"},
    {"marble",   NONE, true,  "ビー玉めいろ", "机をかたむけてビー玉をゴールへ運ぼう！"},
    {"plane",    BOTH, true,  "かみひこうき便", "風にのせて、となりの町まで\n手紙をとどけよう！"},
    {"milk",     BOTH, true,  "ぎゅうにゅうボウル", "給食のあとは、牛乳パックで\nストライクをねらえ！"},
    {"golf",     NONE, true,  "つくえでゴルフ", "文房具のコースでホールインワンをねらおう！"},
    {"stamp",    NONE, false, "はんこポンポン", "リズムにのって、はんこをおしまくれ！"},
    {"quillet",  ICON, true,  "Quillet", "指ではじいてシュート！机の上のサッカー！"},
    {"tape",     NONE, false, "テープころころ", "セロハンテープをころがして坂をくだろう！"},
    {"riceball", BOTH, true,  "おにぎりずもう", "トントンたたいて、\nおべんとう場所の横綱になろう！"},
    {"penguin",  BOTH, true,  "ペンギンすべり", "氷の上をすいすい！\nまんなかでピタッと止まれ！"},
    {"broom",    NONE, true,  "ほうきホッケー", "そうじの時間は、ほうきでゴールをきめろ！"},
    {"book",     NONE, true,  "きょうかしょドミノ", "ならべてたおして、教室をひとまわり！"},
    {"lunch",    NONE, false, "きゅうしょく当番", "こぼさず、すばやく、もりつけよう！"},
    {"yarvik",   ICON, true,  "Yarvik", "下じきでかっとばせ！机の上の野球！"},
    {"basket",   NONE, true,  "くずかごシュート", "まるめた紙で３ポイントをきめよう！"},
    {"top",      NONE, true,  "コンパスごま", "くるくる回して、最後までのこったら勝ち！"},
    {"friends",  CARD, true,  "やすみじかん工房 公式LINE", "友だち追加で1000ポイントプレゼント！\n新作のおしらせもとどくよ！"},
    {"bell",     NONE, false, "チャイムダッシュ", "チャイムが鳴りおわる前に席につけ！"},
    {"origami",  NONE, false, "おりがみどうぶつえん", "折ったどうぶつが動き出す！"},
    {"brisken",  NONE, true,  "Brisken", "シャトルを相手コートに叩き込め！"},
};
// clang-format on
static_assert(std::size(ROWS) == static_cast<size_t>(HouseAdManager::HouseAdType::MAX));

// The ids count up from here in row order: "eraser", row 0, gets 100000 and "quillet", row 12,
// gets 100012.
constexpr int FIRST_APPLE_ID = 100000;

}  // namespace

std::vector<AppData> HouseAdCatalogue() {
    std::vector<AppData> catalogue;
    for (const Row& row : ROWS) {
        // The size is read before the row is added, so it equals the row's own index. A picture
        // that the row lacks gets an empty name. Any row with an icon becomes APP_ICON; "friends"
        // has just a card and so becomes NATIVE_ONLY, as do the rows with no picture.
        catalogue.push_back({.appName = row.name,
                             .appDesc = row.description,
                             .packageId = fmt::format("com.example.quorvel.{}", row.key),
                             .appleId = std::to_string(FIRST_APPLE_ID + catalogue.size()),
                             .iconTex = row.pictures & ICON ? fmt::format("ad_icon_{}", row.key) : "",
                             .nativeAdTex = row.pictures & CARD ? fmt::format("ad_card_{}", row.key) : "",
                             .isReleased = row.isReleased,
                             .adType = row.pictures & ICON ? AppData::AdType::APP_ICON : AppData::AdType::NATIVE_ONLY});
    }
    // The enum value serves as the index here. The assert on ROWS compares only the counts, so a
    // new row must go to the same place in the enum and in the table.
    catalogue[static_cast<int>(HouseAdManager::HouseAdType::LINE_ACCOUNT)].otherURL =
        Platform::GetSettings().lineAccountUrl;
    return catalogue;
}

}  // namespace brisken
