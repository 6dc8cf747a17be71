/*
 * Shows what winning a tournament level pays, either as an explanation or as the presentation of a
 * reward. Open chooses the panel, decides whether there are further pages and fills in the texts
 * before the base dialog opens. ClickPageChange then swaps panels in place, guided by the isHelp,
 * pageNo and victoryNum that Open left behind. CloseComp undoes the light and the page button once
 * the dialog has closed.
 */
#include "tournament/TournamentRewardDialog.h"

#include <fmt/format.h>

#include "data/GameDataParams.h"
#include "data/PrefsAccess.h"
#include "engine/render/Light.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "rally/racket/RacketListManager.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

// The card and the dialog show a racket a little smaller than the racket list, whose size the table's poses suit.
constexpr float RACKET_SCALE = 0.83f;

std::string RacketKey(int racketNo) {
    return fmt::format("{}_{}", TournamentRewardDialog::PREF_RACKET_GET_DIALOG, racketNo);
}

// The two tournament rackets, in the order of their thresholds: racket 50 at 5 national titles, 51 at 10.
struct TournamentRacket {
    int racketNo = 0;
    int needNum = 0;
};

// Takes the first two rows of the table; a missing row leaves zeros. The position matters beyond
// this function: entry 0 belongs to page 0 and anchor group 0, entry 1 to page 1 and anchor group
// 1.
std::array<TournamentRacket, 2> TournamentRackets() {
    std::array<TournamentRacket, 2> rackets{};
    auto row = GameDataParams::RACKET_TOURNAMENT_UNLOCK_NEED_NUM.begin();
    for (TournamentRacket& racket : rackets) {
        if (row == GameDataParams::RACKET_TOURNAMENT_UNLOCK_NEED_NUM.end()) break;
        racket = {row->first, row->second};
        ++row;
    }
    return rackets;
}

void SetActive(Node node, bool active) {
    if (node) node.SetActive(active);
}

void ShowPage(Node page) {
    if (!page) return;
    // A page is swapped in without going through Open, so its full scale is set here.
    page.SetLocalScale(math::ONE);
    page.SetActive(true);
}

}  // namespace

int TournamentRewardDialog::RewardPoint(TournamentType type) {
    const int level = static_cast<int>(type);
    return REWARD_POINT[level >= 0 && level < std::ssize(REWARD_POINT) ? level : 0];
}

bool TournamentRewardDialog::IsRacketGetDialog(int racketNo) {
    return Prefs::GetInt(RacketKey(racketNo)) == 1;
}

void TournamentRewardDialog::SetRacketGetDialog(int racketNo) {
    // Only sets the value; no save is requested here.
    Prefs::SetInt(RacketKey(racketNo), 1);
}

void TournamentRewardDialog::Open(TournamentType type, bool help) {
    // Switching panels under a dialog that is up would strand the one on show.
    if (IsOpen() || IsDialogAnimation()) return;
    const int level = static_cast<int>(type);
    // Corrected once here, so that the panel and the points below agree on the level.
    if (level < 0 || level >= std::ssize(REWARD_POINT)) type = TournamentType::PREFECTURAL_COMPE;
    const bool national = type == TournamentType::NATIONAL_COMPE;
    isHelp = help;
    pageNo = 0;
    // This is the national count whatever the level. ClickPageChange uses the same number, so the
    // pages match what was offered on opening.
    victoryNum = GameSaveData::GetTournamentVictoryNum(TournamentType::NATIONAL_COMPE);

    bool showPageButton = false;
    if (help) {
        SetDialog(dialogList[national ? EXPLAIN_NATIONAL : EXPLAIN_LOCAL]);
        showPageButton = national && !pageObjList[NATIONAL_PAGES].page.empty();
    } else {
        SetDialog(dialogList[national ? REWARD_NATIONAL : REWARD_LOCAL]);
        const auto [first, second] = TournamentRackets();
        // At 5 national titles the first racket's page is offered. At 10, with the first already
        // marked, the second's is offered and pageNo 1 leads the click straight to it. The mark is
        // set on offering, so closing without turning the page does not bring the offer back.
        if (national && victoryNum >= first.needNum && !IsRacketGetDialog(first.racketNo)) {
            SetRacketGetDialog(first.racketNo);
            pageNo = 0;
            showPageButton = true;
        } else if (national && victoryNum >= second.needNum && !IsRacketGetDialog(second.racketNo)) {
            pageNo = 1;
            SetRacketGetDialog(second.racketNo);
            showPageButton = true;
        }
    }
    // Set on every opening, so that the button's state from an earlier visit does not remain.
    SetActive(pageChange, showPageButton);

    const std::string points = fmt::format("{}P", RewardPoint(type));
    for (const Ref<Text>& text : pointText) {
        if (text) text->SetText(points);
    }
    if (light) light->SetOn(true);
    const std::string count = fmt::format("{}回", victoryNum);
    for (const Ref<Text>& text : tournamentVictoryNumText) {
        if (text) text->SetText(count);
    }
    // Comes last, when the panel and its texts are ready to be seen.
    SimpleDialogBase::Open();
}

void TournamentRewardDialog::ClickPageChange() {
    if (!TakesPress(IsBtnActive()) || !pageChange || !pageChange.IsActiveSelf()) return;
    PlayButtonSound();
    // The old panel has to be hidden before SetDialog replaces it as the current one.
    SetActive(GetDialog(), false);
    if (isHelp) {
        const std::vector<Node>& pages = pageObjList[NATIONAL_PAGES].page;
        if (pageNo >= 0 && pageNo < std::ssize(pages)) {
            SetDialog(pages[pageNo]);
            ShowPage(pages[pageNo]);
        }
        // Here pageNo is the next page to show. With two pages the first click shows page 0 and
        // keeps the button; the second shows page 1, reaches 2 and hides it.
        ++pageNo;
        if (pageNo >= std::ssize(pages)) SetActive(pageChange, false);
        return;
    }
    const std::vector<Node>& pages = pageObjList[RACKET_PAGES].page;
    const auto page = [&](int no) { return no < std::ssize(pages) ? pages[no] : Node(); };
    // Open sets 1 when only the second racket is offered, and the first racket's page below sets
    // it when the second is to follow.
    if (pageNo != 0) {
        SetDialog(page(1));
        ShowPage(page(1));
        SetActive(pageChange, false);
        return;
    }
    SetDialog(page(0));
    ShowPage(page(0));
    // With 5 titles the first racket's page is the last one; with 10 the button stays for the
    // second.
    if (victoryNum >= TournamentRackets()[1].needNum) {
        pageNo = 1;
    } else {
        SetActive(pageChange, false);
    }
}

void TournamentRewardDialog::CloseComp() {
    if (light) light->SetOn(false);
    SetActive(pageChange, false);
}

Node TournamentRewardDialog::CreateRacket(int no, Node anchor) {
    if (!anchor) return {};
    if (no < 0 || no >= GameDataParams::GetRacketNum()) no = 0;
    return RacketListManager::Instance()->PlaceModel(no, anchor, GameDataParams::RacketSelectSizeStd, RACKET_SCALE,
                                                     RACKET_SCALE, 0, 0);
}

void TournamentRewardDialog::OnCreate() {
    // Bound to the end of closing, so the light stays on until the dialog has gone.
    OnCloseComplete = {this, &TournamentRewardDialog::CloseComp};
    if (light) light->SetOn(false);
    const auto rackets = TournamentRackets();
    for (int i = 0; i < std::ssize(rackets); ++i) {
        // The models are placed once, at creation; later openings only switch the pages.
        for (const Node& anchor : rewardRacketAnchor[i].anchor) CreateRacket(rackets[i].racketNo, anchor);
    }
}

}  // namespace brisken
