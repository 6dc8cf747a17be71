#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class Text;

// A profile card of the lobby, the player's or the rival's: title, name, gender, age, subject, club, prefecture,
// record and tactics, and the racket as a model in its colour. Numbers beyond their word lists show the first word;
// a rival abroad shows abroad.
class OnlineUser : public Component {
public:
    Ref<Text> textAchieve, textName, textGender, textAge, textSubject, textClub, textAddress, textBattle;
    Ref<Text> textTactics;  // optional
    std::string achieve;    // the title as shown
    std::string name;
    int pen = 0;
    int penColor = 0;
    int gender = 0, age = 0, subject = 0, club = 0, address = 0;
    int win = 0, lose = 0, draw = 0;
    int tactics = 0;
    std::vector<Node> selectRacketObj;  // by racket number, each made on first need
    Node selectPenAnchor;               // the child "PenAnchor"
    Node frame, lobbyFrame;             // the reveal's frame and the lobby's
    // The title's numbers as set; the shown title is composed from them and the shown record's wins.
    int achieve1 = 0, achieve2 = 0, achieveLink = 0;

    // The title that a record shows: its two words and link, or the default title for its wins when a number is out
    // of range or both words are 0.
    static std::string TitleText(int achieve1, int achieve2, int achieveLink, int win);
    // A stored prefecture number as a word: one past the prefectures is abroad, anything else beyond them the first.
    static bool IsAddress(int address);
    static std::string_view AddressText(int address);

    // Each but SetClubPen writes its text at once; Commit shows the racket and writes all texts again.
    void SetAchieve(int _achieve1, int _achieve2, int _achieveLink);
    void SetName(std::string_view _name);
    void SetClubPen(int _pen, int _color);
    void SetGender(int _gender);
    void SetAge(int _age);
    void SetSubject(int _subject);
    void SetClub(int _club);
    void SetAddrress(int _address);
    void SetBattle(int _win, int _lose, int _draw);
    void SetTactics(int _tactics);
    void Commit();

    void OnCreate() override;

private:
    void WriteTexts();
    void ShowRacket();
};

}  // namespace brisken
