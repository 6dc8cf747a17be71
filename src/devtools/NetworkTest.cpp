/*
 * Drives the backend calls by hand from a test panel. Each button starts one ZedovNetwork call and
 * passes a callback that logs the outcome, with separate callbacks for the two rankings. The
 * records and the clock take another path: OnUpdate copies them from the network object into the
 * texts. The panel also registers itself as a layer, so that a layer close and its own close
 * button end in the same method.
 */
#include "devtools/NetworkTest.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "frame/SceneManager.h"
#include "online/client/OnlineUserData.h"

namespace brisken {
namespace {

using RESULT = ZedovNetwork::RESULT;

constexpr std::string_view SIGN_UP_NAME = "てすと";
constexpr int SIGN_UP_NUMBER_END = 999;  // the name's number is below it
constexpr std::string_view SHORT_DATE = "yyyy/MM/dd", LONG_TIME = "HH:mm:ss";
constexpr char MASK[] = "●";

constexpr const char* FAILED = "通信失敗";
constexpr const char* SUCCEEDED = "通信成功";

std::string_view PlatformName(ZedovNetwork::PLATFORM platform) {
    switch (platform) {
        case ZedovNetwork::PLATFORM::ANDROID: return "ANDROID";
        case ZedovNetwork::PLATFORM::iOS: return "iOS";
        default: return "OTHER";
    }
}

// One labelled line per field. The dates are formatted first and the platform is turned into a
// name, because the helper prints a value as it is.
std::string RecordText(const UserData& user) {
    std::string text;
    const auto add = [&text](std::string_view label, const auto& value) {
        text += fmt::format("{}{}\n", label, value);
    };
    add("名前:", user.userName);
    add("ペン:", user.kindPen);
    add("性別:", user.gender);
    add("年齢:", user.age);
    add("教科:", user.subject);
    add("部活:", user.club);
    add("住所:", user.address);
    add("作戦:", user.tactics);
    add("称号1:", user.achieve1);
    add("称号2:", user.achieve2);
    add("称号繋ぎ:", user.achieveLink);
    add("勝数:", user.battleWin);
    add("負数:", user.battleLose);
    add("引分:", user.battleDraw);
    add("ポイント:", user.battlePoint);
    add("試合数（離席）:", user.battleChallenged);
    add("編集時間:", user.editableTime.Format(SHORT_DATE));
    add("ログイン:", user.loginTime.Format(SHORT_DATE));
    add("機種:", PlatformName(user.platform));
    return text;
}

// A row that the backend numbers beyond the list is shown by its number.
template <size_t N>
std::string RowName(const std::array<std::string_view, N>& names, int index) {
    // The check comes before the lookup because the index is sent by the backend: with a list of 3
    // names, index 5 reads "#5".
    if (index < 0 || index >= static_cast<int>(N)) return fmt::format("#{}", index);
    return std::string(names[index]);
}

// The total goes on the first line, then one "name:count" line per row in the order received. The
// list must belong to the same ranking as the rows, or the counts appear under wrong names.
template <size_t N>
std::string RankingLines(int total, const std::vector<ProfileData>& rows,
                         const std::array<std::string_view, N>& names) {
    std::string text = fmt::format("全体数:{}\n", total);
    for (const ProfileData& row : rows) text += fmt::format("{}:{}\n", RowName(names, row.index), row.count);
    return text;
}

}  // namespace

void NetworkTest::ClickTime() {
    ZedovNetwork::Instance()->CallTime({this, &NetworkTest::LogFiveWay});
}

void NetworkTest::ClickSignUp() {
    // The random number makes a name such as てすと42, so repeated sign-ups seldom share one.
    const std::string name = fmt::format("{}{}", SIGN_UP_NAME, Random::Range(0, SIGN_UP_NUMBER_END));
    // Everything after the name is sent as zero.
    ZedovNetwork::Instance()->CallSignUp(name, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {this, &NetworkTest::LogFiveWay});
}

void NetworkTest::ClickLogin() {
    ZedovNetwork::Instance()->CallLogin({this, &NetworkTest::LogFiveWay});
}

void NetworkTest::ClickTakeOver() {
    // Sends the code last copied from the field by TypeTakeOver; without any typing it is the
    // member's present value.
    ZedovNetwork::Instance()->CallTakeOver(takeOverId, {this, &NetworkTest::LogFiveWay});
}

void NetworkTest::ClickUpdate() {
    ZedovNetwork::Instance()->CallUpdateUserData(true, {this, &NetworkTest::LogTwoWay});
}

void NetworkTest::ClickFindRival() {
    ZedovNetwork::Instance()->CallFindRival({this, &NetworkTest::LogTwoWay});
}

void NetworkTest::ClickBattleResult() {
    // The result sent is the member as it stands at the click.
    ZedovNetwork::Instance()->CallBattleResult(battleResult, {this, &NetworkTest::LogTwoWay});
}

void NetworkTest::ClickGetProfileRanking() {
    ZedovNetwork::Instance()->CallGetProfileRanking({this, &NetworkTest::LogProfileRanking});
}

void NetworkTest::ClickGetDailyRanking() {
    ZedovNetwork::Instance()->CallGetDailyRanking(true, {this, &NetworkTest::LogDailyRanking});
}

// NOT_FOUND has no line of its own, so a take-over of an unknown code reads as a success.
void NetworkTest::LogFiveWay(ReturnData data) {
    switch (data.result) {
        case RESULT::FALSE: Log::Info(FAILED); break;
        case RESULT::OLD_VERSION: Log::Info("バージョンが古い"); break;
        case RESULT::SERVER_INFO: Log::Info("メッセージを表示"); break;
        case RESULT::SERVER_STOP: Log::Info("ログインさせたくない"); break;
        default: Log::Info(SUCCEEDED); break;
    }
}

// Anything but FALSE logs a success here, even the version and server answers that LogFiveWay
// tells apart.
void NetworkTest::LogTwoWay(ReturnData data) {
    Log::Info(data.result == RESULT::FALSE ? FAILED : SUCCEEDED);
}

void NetworkTest::LogProfileRanking(ReturnData data) {
    // The ranking is read only after a success, so a failure logs a single line.
    if (data.result == RESULT::FALSE) {
        Log::Info(FAILED);
        return;
    }
    Log::Info(SUCCEEDED);
    const ReturnData::ProfileRanking& ranking = data.profileRanking;
    // Each of the three rankings is logged as its own message, paired with its own list of names.
    Log::Info(RankingLines(ranking.addressRankAll, ranking.addressRankArray, OnlineUserData::AddressList));
    Log::Info(RankingLines(ranking.subjectRankAll, ranking.subjectRankArray, OnlineUserData::SubjectList));
    Log::Info(RankingLines(ranking.clubRankAll, ranking.clubRankArray, OnlineUserData::ClubList));
}

void NetworkTest::LogDailyRanking(ReturnData data) {
    if (data.result == RESULT::FALSE) {
        Log::Info(FAILED);
        return;
    }
    Log::Info(SUCCEEDED);
    std::string text = "順位:\n";
    const std::vector<UserData>& players = data.dailyRanking.rankArray;
    // The place is the position in the array plus one, so the first entry reads "1:" and the
    // backend's order decides the ranking. With no players only the heading is logged.
    for (size_t i = 0; i < players.size(); ++i) text += fmt::format("{}:{}\n", i + 1, players[i].userName);
    Log::Info(text);
}

// Runs on each change of the field, which keeps the stored code and the mask in step.
void NetworkTest::TypeTakeOver() {
    takeOverId = takeOverField->GetText();
    ShowTakeOverMask();
}

void NetworkTest::ShowTakeOverMask() {
    if (!takeOverMask) return;
    std::string mask;
    // The code itself is not displayed here, only its length: a length of 4 gives ●●●●. MASK takes
    // several bytes in UTF-8, so it is appended as a string and not as a single char.
    for (int i = 0; i < strings::Length(takeOverId); ++i) mask += MASK;
    takeOverMask->SetText(takeOverId.empty() ? "引き継ぎコードなし" : mask);
}

void NetworkTest::ClickClose() {
    SceneManager& scenes = *SceneManager::Instance();
    // The layer is closed only while this panel's callback is on top, so another layer above it is
    // not closed by mistake. The callback must name the same object and method as the one
    // registered in OnEnable. The node is destroyed in either case.
    if (scenes.IsTopLayer({this, &NetworkTest::LayerEnd})) scenes.CloseComplete();
    node.Destroy();
}

void NetworkTest::LayerEnd(LayerCloseType) {
    ClickClose();
}

// Registers on every enabling, so a panel that is disabled and enabled again adds its callback
// once more.
void NetworkTest::OnEnable() {
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &NetworkTest::LayerEnd});
}

void NetworkTest::OnStart() {
    // The field is optional. The mask is drawn once right after, so that a code already stored
    // shows before any typing.
    if (takeOverField) takeOverField->onValueChanged.Add({this, &NetworkTest::TypeTakeOver});
    ShowTakeOverMask();
}

// Copies the current data on each update, so the log callbacks need not touch these texts. Each
// text may be absent and is then skipped.
void NetworkTest::OnUpdate() {
    const ZedovNetwork& network = *ZedovNetwork::Instance();
    // Names are what players wrote, so they are drawn literally.
    if (myDataText) myDataText->SetLiteral(RecordText(network.myData));
    if (rivalDataText) rivalDataText->SetLiteral(RecordText(network.rivalData));
    if (clockText) clockText->SetText(network.GetClock().Format(LONG_TIME));
}

}  // namespace brisken
