#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "online/client/ReturnData.h"
#include "online/client/UserData.h"

namespace brisken {

class Button;
class OnlineMain;
class OnlineProfileUser;
class Scene_Online;
class TextField;
class Toggle;

// The profile page: a new player signs up here with a random profile to start from, and a registered one edits it.
// The name, gender, age, subject, club and prefecture are locked for a week after each save that changes one of them;
// the rest may change at any time. Its small dialogs are OnlineEditableDialog.
class OnlineProfile : public Component {
public:
    // The given names from which the random first profile takes its name; the tournament's made-up players too.
    static constexpr std::array<std::string_view, 40> BoyName = {
        "たろう",   "じろう",   "たかし",   "ひろし",     "おさむ",   "てつや", "つよし",   "まこと",
        "けんじ",   "だいすけ", "なおき",   "たくや",     "すすむ",   "しげる", "いちろう", "よしお",
        "ゆうと",   "しょうた", "つばさ",   "たくみ",     "けんじ",   "わたる", "ゆうた",   "けいすけ",
        "かずや",   "とものり", "こうへい", "りょうへい", "ひろゆき", "ゆうや", "ともや",   "きょうすけ",
        "けいいち", "えいじ",   "ひろと",   "あつし",     "かずき",   "ひろき", "けん",     "しゅんすけ"};
    static constexpr std::array<std::string_view, 40> GirlName = {
        "はなこ", "さちよ", "かずこ", "ようこ", "あけみ", "まゆみ", "まい",   "めぐみ", "あや",   "みほ",
        "さおり", "あい",   "みさと", "さくら", "あおい", "はるか", "あゆみ", "ひとみ", "ゆうこ", "ゆい",
        "あすか", "みどり", "みさき", "ゆみ",   "みき",   "あかね", "ゆり",   "あずさ", "かな",   "なな",
        "ちか",   "あかり", "かなこ", "しずか", "しほ",   "れいな", "ななこ", "えりか", "りか",   "えり"};

    Ref<Scene_Online> sceneOnline;
    Ref<OnlineMain> onlineMain;
    // The page's one form, by both of the names that its parts use.
    Ref<OnlineProfileUser> sceneProfileUser, profileUser;
    Node Frame;                   // the page is active while it is
    bool firstSignUpFlg = false;  // no profile is registered yet; decided at each opening
    // The racket panel, the form and the button bar, which slide in and out; they rest at (0, 0).
    Node eraserFrame, profileFrame, buttonFrame;
    bool editNoFlg = false;  // the last press of the save button found a locked field changed
    // The record's racket and colour when the page last opened from anywhere but the racket picker.
    int workEraser = 0, workColor = 0;
    // The controls whose interactable state the page switches.
    Ref<TextField> name;
    Ref<Toggle> boy, girl;
    Ref<TextField> age;
    Ref<Button> address, club, subject, tactics, achieve1, achieve2, achieveLink;
    Node deleteBt;  // for a registered player only
    bool firstGenderFlg = false;
    bool editOkFlg = true;   // the locked fields may be edited
    Node changeButtonFrame;  // covers the locked fields' controls while the lock holds

    void Show();
    void Hide(float time);
    bool IsActive() const;
    void Interactable(bool flg);
    // Decides editOkFlg afresh and returns it.
    bool CheckEdit();
    bool GetEditOkFlg() const { return editOkFlg; }

    void ClickEntry();
    void ClickReturn();
    void ClickSelect();
    void ClickDelete();
    void ChangeBt();
    void SePlay();
    // Silent the first time, when the form is first filled.
    void SePlayGender();

    // Commits the form and sends it: SignUp or UpdateData. OnlineProfileEntry.cpp.
    void Entry();
    void SignUp();
    void UpdateData();
    // After the second of two questions; it deletes nothing.
    void DeleteData();

    void RandomProfile();
    void SetData();
    void SetEraser();

    // The profile fields of the scene's record, kept while a save is under way.
    struct Record {
        std::string name;
        int penColor = 0, kindPen = 0, gender = 0, age = 0, subject = 0, club = 0, address = 0, tactics = 0;
        int achieve1 = 0, achieve2 = 0, achieveLink = 0, noBattle = 0;
    };

private:
    void Deactivate();
    bool IsHelpShown() const;
    void ShowBusy(bool show);  // the plain busy panel
    void SignUpResult(ReturnData data);
    void UpdateResult(ReturnData data);

    // What the backend and the scene held before the save under way, for a failure to put back.
    UserData sentBefore;
    Record recordBefore;
};

}  // namespace brisken
