#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Templates.h"

namespace brisken {

class OnlineAchieveList;
class OnlineProfile;
class OnlineProfileList;
class Scene_Online;
class Text;
class TextField;
class Toggle;
class UiSlicedController;

// The profile page's form: name, gender, age, the pickers' buttons for prefecture, club, subject, tactics, the title's
// two words and its link, the switch that refuses battles against the stored profile, and the racket's preview. It
// keeps its entries until the page commits them into the scene's record. A name is valid with 1 to 7 characters of
// which one at least is not white space.
class OnlineProfileUser : public Component {
public:
    Ref<OnlineProfile> onlineProfile;
    Ref<TextField> textName;
    Ref<Toggle> toggleBoy, toggleGirl;
    Ref<TextField> textAge;
    // The texts on the pickers' buttons.
    Ref<Text> textSubject, textClub, textAddress, textTactics, textAchieve1, textAchieve2, textAchieveLink;
    std::string name;  // as last set into the form
    int pen = 0;
    int penColor = 0;
    int gender = 0;  // 0 the boy, 1 the girl
    int age = 0;
    int subject = 0, club = 0, address = 0, tactics = 0;
    int achieve1 = 0, achieve2 = 0, achievelink = 0;
    int noBattle = 0;  // 1: battles against the stored profile are refused
    // The fields' live text and number, read every frame.
    std::string workName;
    int workAge = 0;
    Ref<Scene_Online> sceneOnline;
    std::vector<Node> selectPenObj;  // the racket previews by number, each made on first need
    Node selectPenAnchor;
    bool textErrorFlg = false;   // the name is invalid
    float seInterval = 0;        // the pickers' closing sound waits this long between two
    Template onlineProfileList;  // the list picker
    Ref<OnlineProfileList> profileList;
    Template onlineAchieveList;  // the title picker
    Ref<OnlineAchieveList> achieveList;
    Node listParent;  // where both pickers are made
    // The no-battle switch, with the labels' colour while battles are accepted and while they are refused.
    Ref<UiSlicedController> noBattleButton;
    Ref<Text> noBattleTextSentence, noBattleTextOnOff;
    Color noBattleOnMat, noBattleOffMat;

    void Init();
    void SetName(std::string_view _name);
    void SetGender(int _gender);
    void SetAge(int _age);
    // These and the two words replace a number beyond their table by 0.
    void SetSubject(int _subject);
    void SetClub(int _club);         // by stored number
    void SetAddrress(int _address);  // whose table has abroad one past the prefectures
    void SetTactics(int _tactics);
    void SetAchieveLink(int _achieve);
    void SetAchieve1(int _achieve);
    void SetAchieve2(int _achieve);
    void SetPen(int _eraser, int _color);
    void SetNoBattle(int _noBattle);
    // The preview at once, and CommitInvoke, which writes every value into the controls, 0.1 s later.
    void Commit();
    void CommitInvoke();
    void CommitEraser();
    void CreateSelectPen(int _no);
    void NameCheck();
    // Commits the form into the scene's record, all but the racket, which the racket picker writes.
    void SetMyData();
    // A picker folding away: the closing sound, no more than once in a short while, and the dialog scaled to nothing
    // with its frame gone.
    void FoldPicker(Node dialog, Node frame);
    // The age field holds a whole number; an empty one does not, and nothing may be sent with it.
    bool IsAgeReadable() const;
    void ShowList(int index);  // by OnlineProfileList::LIST_TYPE
    void HideList();
    void ShowAchieveList(int index);  // by OnlineAchieveList::ACHIEVE_TYPE
    void HideAchieveList();
    void ClickNoBattleButton();

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace brisken
