/*
 * Filters a text field against a fixed word list, in one pass from first to last. The array's
 * length is set by DEL_WORD_NUM: a word added without raising it does not compile, and a count set
 * too high leaves empty entries at the end.
 */
#include "online/screens/InputCheck.h"

#include "engine/core/Strings.h"
#include "engine/ui/TextField.h"

namespace brisken {

// Blanks first, then words that have no place in a name shown to other players.
const std::array<std::string_view, InputCheck::DEL_WORD_NUM> InputCheck::delWord = {
    "\n",           "\t",           " ",        "ばか",     "バカ",       "馬鹿",     "あほ",     "アホ",
    "阿呆",         "まぬけ",       "マヌケ",   "間抜け",   "くず",       "クズ",     "屑",       "ぶす",
    "ブス",         "きもい",       "キモい",   "キモイ",   "うざい",     "ウザい",   "ウザイ",   "低能",
    "池沼",         "ガイジ",       "がいじ",   "きちがい", "キチガイ",   "気違い",   "しね",     "シネ",
    "死ね",         "氏ね",         "タヒね",   "ころす",   "コロス",     "殺す",     "殺害",     "殺人",
    "さつじん",     "自殺",         "じさつ",   "ジサツ",   "首吊り",     "惨殺",     "虐殺",     "撲殺",
    "絞殺",         "しんでしまえ", "ちんこ",   "チンコ",   "ちんぽ",     "チンポ",   "まんこ",   "マンコ",
    "ま○こ",        "ち○こ",        "ち○ぽ",    "マ○コ",    "チ○コ",      "ま*こ",    "ち*こ",    "ちんk",
    "まんk",        "ちんp",        "うんこ",   "ウンコ",   "うんち",     "ウンチ",   "せっくす", "セックス",
    "SEX",          "sex",          "えっち",   "エッチ",   "おっぱい",   "オッパイ", "おなにー", "オナニー",
    "自慰",         "やりまん",     "ヤリマン", "ヤリチン", "やりちん",   "包茎",     "童貞",     "どうてい",
    "痴漢",         "ちかん",       "強姦",     "ごうかん", "レイプ",     "れいぷ",   "売春",     "ばいしゅん",
    "援交",         "えんこう",     "淫乱",     "いんらん", "変態",       "へんたい", "ヘンタイ", "射精",
    "勃起",         "ぼっき",       "ペニス",   "ぺにす",   "クリトリス", "fuck",     "FUCK",     "shit",
    "SHIT",         "bitch",        "pussy",    "porn",     "エロ",       "えろ",     "アナル",   "覚醒剤",
    "かくせいざい", "麻薬",         "まやく",   "大麻",     "シャブ",     "コカイン", "ヘロイン", "脱法ハーブ",
    "危険ドラッグ", "薬物",         "強盗",     "窃盗",     "万引き",     "まんびき", "詐欺",     "誘拐",
    "爆弾",         "ばくだん",     "テロ",     "暴力団",   "やくざ",     "ヤクザ",
};

void InputCheck::OnStart() {
    // Taken once, at the start: Check does not bring it up to date.
    if (text) defaultText = text->GetText();
}

void InputCheck::Check() {
    if (!text) return;
    std::string name = text->GetText();
    // Each word is searched for in what the words before it have left. The space goes early, so "テ
    // ロ" first becomes "テロ" and is then removed by its own entry. A name made up of nothing but
    // listed words ends as an empty string.
    for (const std::string_view word : delWord) name = strings::Replace(name, word, "");
    text->SetText(name);
}

}  // namespace brisken
