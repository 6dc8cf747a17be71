#pragma once

#include <array>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

class OnlineProfile;
class OnlineProfileUser;
class OnlineSetProfileList;
class Scene_Online;
class Text;

// The list picker of the profile's prefecture, club, subject, tactics or title link: made from its template when it
// opens and destroyed when it has closed. Clubs show in their display order and are stored by their stored number.
class OnlineProfileList : public Component {
public:
    enum class LIST_TYPE { ADDRESS, CLUB, SUBJECT, TACTICS, ACHIEVELINK };

    LIST_TYPE StateType = LIST_TYPE::ADDRESS;
    std::array<Color, 2> ProfileColor;  // the frame of the current entry's row, and of every other
    // Set by the form as soon as it has made the picker.
    Ref<Scene_Online> sceneOnline;
    Ref<OnlineProfile> onlineProfile;
    Ref<OnlineProfileUser> onlineProfileUser;
    Node dialog;  // opens to x scale 0.5 and leaves y alone, so the template is at twice the size, y scale 0.5
    Node Frame;   // the backdrop
    Ref<OnlineSetProfileList> profileList;
    Ref<Text> titleText;
    std::array<std::string_view, 5> titleList{"出身地を選んでください", "部活を選んでください",
                                              "好きな教科を選んでください", "作戦を選んでください",
                                              "助詞を選んでください"};

    void Show(int index);       // by LIST_TYPE
    void ClickList(int index);  // the entry's stored number
    void Hide();

    void OnStart() override;

    // The content's local y that shows display row `row` of `count` on opening.
    static float ScrollTarget(int row, int count);

private:
    void ScrollToCurrent();
    void Closed();

    bool closing = false;  // a second close while the first runs changes nothing
};

}  // namespace brisken
