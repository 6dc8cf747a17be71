/*
 * Gives a match racket the model, colour and AI that the selected game mode calls for.
 * CreateRacket drives it: SetNoEachMode must pick the numbers first, because the base builds the
 * model from them, and only a CPU racket goes on to InitCpu and, in single mode, to its entrance.
 * A mode without a case of its own keeps the previous model numbers and leaves the AI
 * uninitialised.
 */
#include <algorithm>

#include "data/GameSaveData.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "frame/AudioManager.h"
#include "match/LayoutManager.h"
#include "online/client/ZedovNetwork.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "rally/MainRacketManager.h"
#include "rally/ball/Ball.h"
#include "rally/cpu/CpuArtificialIntelligence.h"
#include "rally/racket/MainRacket.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

using GameSaveData::MainGameMode;

// The remainder keeps the index within AREA_NUM entries: if that were 10, area 12 would use entry
// 2 and area 10 entry 0.
int AreaEntry() {
    return CAC::MGM()->SingleAreaNum() % GameDataParams::AREA_NUM;
}

AiStrength AreaStrength() {
    // An area number equal to AREA_NUM still reads the table, at entry 0; the fixed strength
    // starts one area later.
    if (CAC::MGM()->SingleAreaNum() > GameDataParams::AREA_NUM) return AiStrength::GIVE_UP_NOW;
    return GameDataParams::arraySingleAreaAiStrength[AreaEntry()];
}

AiStrength ChosenStrength() {
    using enum AiStrength;
    constexpr std::array BY_OPTION{NOOB, VERY_WEAK, COMMON, MASTER, GIVE_UP_NOW};
    const int option = GameSaveData::GetCpuStrength();
    // Option 3 gives MASTER, while an option outside the list, such as -1 or 5, falls back to
    // COMMON.
    return option >= 0 && option < std::ssize(BY_OPTION) ? BY_OPTION[option] : COMMON;
}

}  // namespace

void MainRacket::CreateRacket() {
    // An entrance that was cut short would leave the model askew.
    Tween::Stop(rootModel);
    rootModel.SetLocalRotation({});

    SetNoEachMode();
    Racket::CreateRacket(selectNo, colorNo);
    if (playType != PlayType::Cpu) return;
    if (cpuAi) InitCpu();
    if (GameSaveData::CheckSelectMainGameMode(MainGameMode::SINGLE)) PlayEntrance();
}

void MainRacket::SetNoEachMode() {
    const auto take = [this](int no, int color) {
        selectNo = no;
        colorNo = color;
    };
    const auto takeFrom = [take](const UserData& user) { take(user.kindPen, user.color); };
    const bool isCpu = playType == PlayType::Cpu;

    switch (GameSaveData::GetSelectMainGameMode()) {
        case MainGameMode::SINGLE:
            if (isCpu) {
                take(GameDataParams::arraySingleModeCpuUseRacket[AreaEntry()],
                     GameDataParams::arraySingleModeCpuUseRacketColor[AreaEntry()]);
            } else {
                take(GameSaveData::GetSelectRacketNo(), GameSaveData::GetSelectRacketColor());
            }
            break;
        case MainGameMode::MULTI:
            take(GameSaveData::GetSelectRacketNo(racketNo), GameSaveData::GetSelectRacketColor(racketNo));
            break;
        case MainGameMode::NETWORK:
            // In a network match the racket of type Cpu stands for the rival, so it wears the
            // rival's choice.
            takeFrom(isCpu ? ZedovNetwork::Instance()->rivalData : ZedovNetwork::Instance()->myData);
            break;
        // Both sides come from the member data here, so the play type makes no difference.
        case MainGameMode::TOURNAMENT: takeFrom(GameSaveData::GetTournamentBattleMemberData(racketNo)); break;
        default: break;
    }
}

void MainRacket::InitCpu() {
    using AiType = CpuArtificialIntelligence::AiType;
    AiStrength strength = AiStrength::COMMON;
    // The boss type lasts only in SINGLE and MULTI, as the other two modes overwrite it below.
    AiType type = isBoss ? AiType::BOSS : AiType::NORMAL;
    AiTacticsType tactics = AiTacticsType::BALANCE;

    switch (GameSaveData::GetSelectMainGameMode()) {
        case MainGameMode::SINGLE: strength = AreaStrength(); break;
        case MainGameMode::MULTI: strength = ChosenStrength(); break;
        case MainGameMode::NETWORK:
            type = AiType::NETWORK;
            tactics = static_cast<AiTacticsType>(ZedovNetwork::Instance()->rivalData.tactics);
            break;
        case MainGameMode::TOURNAMENT:
            type = AiType::TOURNAMENT;
            // Spreads the five options over every second strength value: option 3 becomes 6, and
            // an option of 7 is clamped to 4 and becomes 8.
            strength = static_cast<AiStrength>(2 * std::clamp(GameSaveData::GetCpuStrength(), 0, 4));
            tactics = static_cast<AiTacticsType>(GameSaveData::GetCpuTactics());
            break;
        default: return;
    }
    cpuAi->Init(shuttle, this, CAC::MRM()->ArrayRacket()[MainRacketManager::MAIN_PLAYER_RACKET_NO], deskCourtSize,
                strength, type, tactics);
    // Taken back from the AI after Init, so the racket holds the strength that the AI itself
    // reports.
    aiStrength = cpuAi->GetStrength();
}

// The opponent twirls once the area's intro has cleared.
void MainRacket::PlayEntrance() {
    // The effect and the twirl share this delay and so begin together; the twirl then ends 4
    // seconds after the call, or 5 for a boss. A full turn brings the model back to the rotation
    // that CreateRacket reset.
    const float delay = isBoss ? 3 : 2;
    Tween::RotateBy(rootModel, {Y = 360.f, TIME = 2.f, DELAY = delay});
    WaitAfterExec(delay, {this, &MainRacket::ShowAppearEffect});
}

void MainRacket::ShowAppearEffect() {
    AudioManager::Instance()->SePlay(Se::SE_TRANSITION);
    Instantiate("AppearEffect", node.Position(), {}, CAC::LM()->RootEffect());
}

}  // namespace brisken
