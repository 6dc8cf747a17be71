/*
 * Holds the tutorial's script as compile-time tables. In arrayText, runs of spoken lines lead up
 * to an entry that has only a phase, and the run after it begins with praise. The six phases come
 * in the order of the titles at 1 to 6 of themeDesc, with the farewell at 7, so a lesson that is
 * moved or added needs both tables changed together. The texts are views of string literals, which
 * live as long as the program.
 */
#pragma once

#include <optional>
#include <string_view>

#include "frame/SoundIndex.h"
#include "match/CharacterManager.h"
#include "practice/tutorial/TutorialPhase.h"

namespace brisken::TutorialTextData {

using Face = CharacterManager::FaceType;

// UNCHANGED is the default of a Line, so an entry that names no demonstration asks for no switch;
// only the lines on touching and on sliding name one.
enum class Demonstration { UNCHANGED, TOUCH, SLIDE };

// Something that the navigator says, or else a phase for the player to achieve.
struct Line {
    // The order of the fields matters: most spoken lines are written by position, as text, face,
    // voice, so a new field belongs after these. Phase entries name their field and leave the text
    // empty. Only the first text has a {} to be filled in.
    std::string_view text;
    Face face = Face::NORMAL;
    std::optional<GirlVoice> voice;
    Demonstration demonstration = Demonstration::UNCHANGED;
    TutorialPhase phase = TutorialPhase::NONE;
};

// The banner's titles: the welcome, then one for each phase.
inline constexpr std::string_view themeDesc[] = {
    "チュートリアルへようこそ！",       "移動してみよう！",           "サーブしてみよう！",
    "ノーマルショットを打ってみよう！", "スマッシュを打ってみよう！", "ドロップを打ってみよう！",
    "ハイクリアを打ってみよう！",       "お疲れ様でした！",
};

// The first line takes the game's title.
inline constexpr Line arrayText[] = {
    {"初めまして！\n「{}」を\n遊んでくれてありがとう！", Face::SP_1},
    {"今から基本的な\n遊び方を\n説明していきます"},
    {.text = "まずは、画面をタッチ\nするとラケットが\n指の位置に移動します", .demonstration = Demonstration::TOUCH},
    {.text = "そのまま指をスライド\nすると、ラケットも\n合わせて移動します", .demonstration = Demonstration::SLIDE},
    {"では、一度実際に\n操作してみましょう", Face::SP_1, GirlVoice::TUTORIAL_9},
    {.phase = TutorialPhase::BASIC_MOVE},

    {"その調子です！\n移動はばっちりですね", Face::SP_1, GirlVoice::TUTORIAL_2},
    {"では次に、\nサーブの説明です", Face::NORMAL, GirlVoice::TUTORIAL_10},
    {"サーブはシャトルに\n当てるようにラケットを\n移動させて打ちます"},
    {"赤く光っている\n相手コートにシャトルを\n入れましょう"},
    {"ゆっくり当てても\nサーブを打てます", Face::SP_0},
    {"ラケットを一定以上\n引くとシャトルの位置を\n固定できます"},
    {"では、実際にサーブを\n試してみましょう", Face::SP_1, GirlVoice::TUTORIAL_9},
    {.phase = TutorialPhase::SERVE},

    {"いい感じです！", Face::SP_1, GirlVoice::TUTORIAL_3},
    {"次は打ち方の\n説明をします", Face::NORMAL, GirlVoice::TUTORIAL_10},
    {"ラケットを操作して、\nシャトルをタイミング良く\n打ち返しましょう", Face::SP_0},
    {"あまり強く\n打ち返したり\n逆に弱すぎると、"},
    {"コート外やネットに\nなってしまうので\n気をつけてください", Face::SP_3},
    {"左右への打ち分けは\nその方向へラケットを\nスライドさせながら、"},
    {"シャトルを打ち返す\nことで調整できます", Face::SP_0},
    {"次に\nノーマルショットの\n打ち方の説明です", Face::NORMAL, GirlVoice::TUTORIAL_10},
    {"ノーマルショットは\nネットより上のシャトルを\nゆっくり打つと打てます"},
    {"それでは、試しに\nノーマルショットを\n打ってみましょう", Face::SP_1, GirlVoice::TUTORIAL_9},
    {.phase = TutorialPhase::NORMAL},

    {"ばっちりですね！", Face::SP_1, GirlVoice::TUTORIAL_4},
    {"次はスマッシュです。\nネットより上のシャトルを\n速く打つと打てます"},
    {"それでは、試しに\nスマッシュを\n打ってみましょう", Face::SP_1, GirlVoice::TUTORIAL_9},
    {.phase = TutorialPhase::SMASH},

    {"その調子です！\n操作には慣れて\nきたでしょうか？", Face::SP_1, GirlVoice::TUTORIAL_2},
    {"次はドロップです。\nネットより下のシャトルを\nゆっくり打つと打てます"},
    {"それでは、試しに\nドロップを\n打ってみましょう", Face::SP_1, GirlVoice::TUTORIAL_9},
    {.phase = TutorialPhase::DROP},

    {"いい感じです！", Face::SP_1, GirlVoice::TUTORIAL_3},
    {"最後はハイクリアです。\nネットより下のシャトルを\n速く打つと打てます"},
    {"それでは、試しに\nハイクリアを\n打ってみましょう", Face::SP_1, GirlVoice::TUTORIAL_9},
    {.phase = TutorialPhase::HIGH_CLEAR},

    {"ばっちりですね！", Face::SP_1, GirlVoice::TUTORIAL_4},
    {"以上で、基本操作の\n説明は終わりです"},
    {"では、\n勝ち抜き戦\n頑張ってね！", Face::SP_1},
};

}  // namespace brisken::TutorialTextData
