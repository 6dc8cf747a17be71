#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class Sprite;
class Text;

// The card of one entrant as stored for the tournament: title, name, gender, age, subject, club, prefecture, record
// and a model of the entrant's racket in its colour. It takes no layer; `Frame`, a full-screen touch area in front of
// the screen's buttons, stands behind it while it is up, and only its close button ends it.
class TournamentUser : public Component {
public:
    Ref<Text> textAchieve, textName, textGender, textAge, textSubject, textClub, textAddress, textBattle;
    int color = 0;
    Node selectPenAnchor;
    std::vector<Node> selectRacketObj;  // by racket number, made on first need
    Node onlineRewardEffect;
    Node dialog;
    Node Frame;
    Ref<Sprite> nameFrame;
    int kindRacket = 0;
    int penColor = 0;
    bool showFlg = false;
    bool deleteOkFlg = false;  // the card may be closed
    bool showOkFlg = true;     // a card may be opened

    void Show(int userNo);
    void ClickHide();
    void Hide();
    void ShowInvoke();
    void HideInvoke();
    void CreateSelectRacket();
    void HideSelectPen();

    void OnCreate() override;
    // The screen stays between visits: a card left up, or half open, is put away.
    void OnEnable() override;
};

}  // namespace brisken
