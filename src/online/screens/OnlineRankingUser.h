#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "online/client/UserData.h"

namespace brisken {

class Text;

// The daily ranking's card of one player: title, name, gender, age, subject, club, prefecture, record and rank, with
// the racket as a model in its colour. Numbers beyond their lists show the first word, a title beyond the catalogue
// the default title of the wins, and a racket beyond the table racket 0.
class OnlineRankingUser : public Component {
public:
    Ref<Text> textAchieve, textName, textGender, textAge, textSubject, textClub, textAddress, textBattle, textNum;
    Node selectPenAnchor;
    std::vector<Node> selectRacketObj;  // by racket number, kept for the dialog's life
    Node dialog;                        // the panel
    Node Frame;                         // the backdrop
    int kindRacket = 0;
    int penColor = 0;
    bool showFlg = false;      // open, from its panel's opening until its close is pressed
    bool deleteOkFlg = false;  // it may close: the racket shows
    bool showOkFlg = true;     // it may open

    // `index` is the rank less one.
    void Show(UserData user, int index);
    void ClickHide();
    void Hide();

    void OnCreate() override;

private:
    void OpenPanel();
    void ShowRacket();
    void Closed();
};

}  // namespace brisken
