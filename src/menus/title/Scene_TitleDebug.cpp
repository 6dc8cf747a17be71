// The title's developer buttons, among them a chain of dialogs that tries the dialog service's layouts.
#include "data/GameSaveData.h"
#include "devtools/DebugManager.h"
#include "frame/DM.h"
#include "menus/MenuFlow.h"
#include "menus/title/Scene_Title.h"

namespace brisken {

// Leaves at once, without the help step that StartMode puts before a mode.
void Scene_Title::ClickDebugTutorial() {
    menu::GoTo(SceneType::TUTORIAL);
}

void Scene_Title::AddPoint() {
    // The dialog's text repeats this amount, so change both together. The points shown on the
    // title follow through OnUpdate.
    GameSaveData::AddHavePoint(100000);
    DM::Instance()->OpenDialog({DM::DIALOG_TEXT = "100000Pを\n獲得しました"});
}

void Scene_Title::ClickDebugOnOff() {
    if (DebugManager::Instance()->IsDebug()) DebugManager::Instance()->SetDebug(false);
}

// Starts the chain. Either answer leads through one placement test to LongTextTest. Going on from
// there runs ContinueTest, ReSizeTest, ShowPosHW and NoDialogTest in turn, while declining jumps
// straight to NoDialogTest.
void Scene_Title::YesDialogTest() {
    // Labels and callbacks pair up by position, so the first label must stay with TopShow.
    DM::Instance()->OpenDialog({DM::BUTTON_TEXT = {"上に出す", "下に出す"},
                                DM::CALL_BACK = {{this, &Scene_Title::TopShow}, {this, &Scene_Title::BottomShow}}});
}

void Scene_Title::TopShow() {
    DM::Instance()->OpenDialog(DialogKind::TRY_TOP, {DM::DIALOG_TEXT = "画面上に表示",
                                                     DM::CALL_BACK = {Action(this, &Scene_Title::LongTextTest)}});
}

void Scene_Title::BottomShow() {
    DM::Instance()->OpenDialog(DialogKind::TRY_BOTTOM, {DM::DIALOG_TEXT = "画面下に表示",
                                                        DM::CALL_BACK = {Action(this, &Scene_Title::LongTextTest)}});
}

void Scene_Title::LongTextTest() {
    // Lines are broken by hand at no more than twelve characters, eight lines in all, to show how
    // much text the dialog can hold.
    constexpr char MESSAGE[] =
        "長文テストを開始します\n文章が複数行の場合にどこ\nまで表示できるかのテスト\nここまで表示することは稀\n"
        "だがこれに対応できるのな\nらば問題はおそらくなくな\nると思われる\nテストをまだ続けますか？";
    DM::Instance()->OpenDialog({DM::DIALOG_TEXT = MESSAGE, DM::CALL_BACK = {{this, &Scene_Title::ContinueTest},
                                                                            {this, &Scene_Title::NoDialogTest}}});
}

// Again eight lines, but with one callback in place of two, so there is only one way on.
void Scene_Title::ContinueTest() {
    constexpr char MESSAGE[] =
        "長文テスト(ボタン無し)を\n開始します。文章が複数行\nの場合にどこまで表示でき\nるかのテスト、ここまで表\n"
        "示することは稀だがこれに\n対応できるのならば問題は\nおそらくなくなると思わ\nれる";
    DM::Instance()->OpenDialog({DM::DIALOG_TEXT = MESSAGE, DM::CALL_BACK = {Action(this, &Scene_Title::ReSizeTest)}});
}

void Scene_Title::ReSizeTest() {
    DM::Instance()->OpenDialog(DialogKind::TRY_LARGE, {DM::DIALOG_TEXT = "ダイアログリサイズテスト",
                                                       DM::CALL_BACK = {Action(this, &Scene_Title::ShowPosHW)}});
}

void Scene_Title::ShowPosHW() {
    // The text is only a label. The layout comes from the dialog kind, so a change to that kind's
    // shares needs this text edited too.
    DM::Instance()->OpenDialog(DialogKind::TRY_SHARES, {DM::DIALOG_TEXT = "HW(0.5f,0.3f)",
                                                        DM::CALL_BACK = {Action(this, &Scene_Title::NoDialogTest)}});
}

// Passes no callback, which ends the chain on both routes.
void Scene_Title::NoDialogTest() {
    DM::Instance()->OpenDialog({DM::DIALOG_TEXT = "ダイアログテストを\n終了します"});
}

}  // namespace brisken
