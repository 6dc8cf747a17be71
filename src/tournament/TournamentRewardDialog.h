#pragma once

#include <array>
#include <vector>

#include "data/GameSaveData.h"
#include "frame/SimpleDialogBase.h"

namespace brisken {

class Light;
class Text;

// What a championship pays: opened by the bracket's reward button to explain it, and by the victory production to
// present it. After a national championship it offers, once each, the pages of the two tournament rackets.
class TournamentRewardDialog : public SimpleDialogBase {
public:
    using TournamentType = GameSaveData::TournamentType;

    struct PageObj {
        std::vector<Node> page;
    };
    struct RewardRacketAnchor {
        std::vector<Node> anchor;
    };

    static constexpr int EXPLAIN_LOCAL = 0, EXPLAIN_NATIONAL = 1, REWARD_LOCAL = 2, REWARD_NATIONAL = 3;
    static constexpr int NATIONAL_PAGES = 0, RACKET_PAGES = 1;
    static constexpr std::array<int, 3> REWARD_POINT{1000, 1500, 3000};              // by level
    static constexpr const char* PREF_RACKET_GET_DIALOG = "PREF_RACKET_GET_DIALOG";  // + "_" + racket number

    std::array<PageObj, 2> pageObjList;  // further national pages; the pages of rackets 50 and 51
    std::array<Node, 4> dialogList;
    Ref<Light> light;  // on while the dialog is up
    Node pageChange;
    int pageNo = 0;
    std::vector<Ref<Text>> pointText;
    std::vector<Ref<Text>> tournamentVictoryNumText;
    std::array<RewardRacketAnchor, 2> rewardRacketAnchor;  // for rackets 50 and 51
    bool isHelp = false;

    // Out of range levels read as the prefectural one.
    static int RewardPoint(TournamentType type);

    void Open(TournamentType type, bool help);
    void ClickPageChange();
    void CloseComp();
    static bool IsRacketGetDialog(int racketNo);
    static void SetRacketGetDialog(int racketNo);
    // The model of racket `no` at `anchor`, at the size of racket 0 adjusted by its own correction, in its first
    // colour. The participant card places its models the same way.
    static Node CreateRacket(int no, Node anchor);

    void OnCreate() override;

private:
    int victoryNum = 0;  // national championships, as the dialog was opened
};

}  // namespace brisken
