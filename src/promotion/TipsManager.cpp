/*
 * Picks a playing tip at random and puts it in the text, on request or on a click. The index of
 * the last tip is kept so that the next one differs.
 */
#include "promotion/TipsManager.h"

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"

namespace brisken {
namespace {

constexpr const char* TIPS[] = {
    "画面をタッチ＆スライドで\nラケットを自在に動かそう！",
    "シャトルをタイミングよく打ち返そう！",
    "ラケットを左右に動かしながら打てば\nコースの打ち分けができるぞ！",
    "点数が偶数なら右側から、\n奇数の場合は左側からサーブをするぞ！",
    "ノーマルショットはネット上でゆっくり\nレシーブすると打つことができるぞ！",
    "スマッシュはネット上で素早く\nレシーブすると打つことができるぞ！",
    "ドロップはネット下でゆっくり\nレシーブすると打つことができるぞ！",
    "ハイクリアはネット下で素早く\nレシーブすると打つことができるぞ！",
    "勝ち抜きの通常戦は\n１ゲーム5ポイントマッチだ！",
    "勝ち抜きのボス戦は\n１ゲーム11ポイントマッチだ！",
    "ハイクリアは高い軌道で\nコート奥まで飛んでいく！",
    "ノーマルショットは低い軌道で\n素早く飛んでいく！",
    "強烈なスマッシュで\nシャトルをコートに叩き込もう！",
    "ドロップはネット際に\nふわりと落ちる！",
};
constexpr int TIP_COUNT = std::size(TIPS);

}  // namespace

void TipsManager::ChangeTips() {
    const int drawn = Random::Range(0, TIP_COUNT);
    // A repeated draw moves on to the next tip, and the remainder wraps the end: of 14 tips,
    // drawing 13 after 13 gives 0. The initial -1 matches no draw.
    befNum = drawn == befNum ? (drawn + 1) % TIP_COUNT : drawn;
    textUI->SetText(TIPS[befNum]);
}

void TipsManager::ClickTips() {
    PlayButtonSound();
    ChangeTips();
}

}  // namespace brisken
