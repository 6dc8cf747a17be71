#pragma once

#include <array>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

class OnlineProfile;
class OnlineProfileUser;
class OnlineSetAchieveList;
class RecyclingList;
class Scene_Online;
class Text;

// The title picker: the 243 title words on six tabs, each with its condition, the locked ones refused and the new
// ones marked, opened on the tab and row of the current word. The empty word may stand for one word only while the
// other is not empty. It is made from its template when it opens and destroyed when it has closed; closing clears
// every "New" mark.
class OnlineAchieveList : public Component {
public:
    enum class ACHIEVE_TYPE { ACHIEVE1, ACHIEVE2 };  // the word being chosen
    enum class TAG_TYPE { TAG0, TAG1, TAG2, TAG3, TAG4, TAG5 };
    static constexpr int TAG_NUM = 6;

    ACHIEVE_TYPE StateType = ACHIEVE_TYPE::ACHIEVE1;
    TAG_TYPE TagType = TAG_TYPE::TAG0;
    std::array<Color, 3> ProfileColor;  // the frame of the current word's row, of another open one, of a locked one
    // Set by the form as soon as it has made the picker.
    Ref<Scene_Online> sceneOnline;
    Ref<OnlineProfile> onlineProfile;
    Ref<OnlineProfileUser> onlineProfileUser;
    Node dialog;  // opens to x scale 0.5 and leaves y alone, so the template is at twice the size, y scale 0.5
    Node Frame;   // the backdrop
    std::array<Ref<OnlineSetAchieveList>, TAG_NUM> achieveList;  // each tab's rows
    std::array<Ref<RecyclingList>, TAG_NUM> scroll;
    std::array<Node, TAG_NUM> tagList;    // each tab's page
    std::array<Node, TAG_NUM> tagObject;  // the tab buttons
    std::array<Ref<Text>, TAG_NUM> tagNewList;
    Ref<Text> titleText;
    std::array<std::string_view, 2> titleList{"称号を選んでください", "称号を選んでください"};

    void Show(int index);  // by ACHIEVE_TYPE
    void ChangeTag(int index);
    // Takes that title number for the word being chosen, and closes.
    void ClickList(int index);
    void Hide();
    // The shown tab's list is being dragged, or has just been: the finger's lifting picks no row.
    bool IsScrolling() const;

    void OnStart() override;

private:
    void Closed();

    bool closing = false;  // a second close while the first runs changes nothing
};

}  // namespace brisken
