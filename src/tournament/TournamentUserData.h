#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/GameSaveData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Delegate.h"

namespace brisken {

class Sprite;
class Text;
class UiButtonController;
class UiSlicedController;

// One entrant's name plate, slot 0 to 7: the name, a caption with the prefecture or region above the prefectural
// level, grey once the entrant is out. When a bracket is drawn it spins like a flip board through the names still
// undecided and stops on its own entrant.
class TournamentUserData : public Component {
public:
    using TournamentType = GameSaveData::TournamentType;

    std::array<Ref<Text>, 2> userNameText;  // the front face's name, the back face's
    std::array<int, 2> userNo{};            // the slots of those two names
    std::string userName;
    Ref<UiButtonController> button;  // the plate, which turns
    Ref<Sprite> backPlate;           // the plate's back face, whose picture follows the plate's
    int btnNo = 0;
    Delegate<void(int)> clickCallBack;
    bool loseAnimation = false;
    float loseAnimationDelay = 0;
    bool isRouletteAnimation = false;
    std::vector<std::string> rouletteNameList;
    std::vector<int> rouletteNoList;
    static constexpr float ROULETTE_SPEED = 1.75f;  // turn units a second
    static constexpr float ROT_TIME = 0.5f;         // turn units a turn
    float rotTime = 0;
    float rotSeTime = 0;
    bool isRouletteChangeName = false;
    bool isRouletteChangeColor = false;
    int rouletteNum = 0;
    static constexpr float ROULETTE_DELAY_TIME = 0;
    float rouletteDelayTime = 0;
    int rouletteNo = 0;
    bool isInit = false;
    int ownPtNo = 0;
    Delegate<void(std::string)> OnStopRoulette;
    Ref<UiSlicedController> dataBack;  // the caption's strip
    Ref<Text> dataText;
    std::string data;

    // `rank` is not shown; `init` leaves the plate blank for the roulette.
    void SetData(int no, std::string userName, int prefecturesNo, int rank, Delegate<void(int)> clickCallBack,
                 Delegate<void(std::string)> onStopRoulette, bool own, bool init, TournamentType tournamentType);
    void Lose(bool animation, float delay);
    void StartLoseAnimation();
    void SetRouletteData(int ptNo, std::string schoolName, int rouletteNum, std::vector<std::string> nameList,
                         std::vector<int> noList);
    void StartRoulette();
    bool IsRouletteAnimation() const { return isRouletteAnimation; }
    void SetRouletteNameList(std::vector<int> rouletteNoList, std::vector<std::string> rouletteNameList);

    void OnUpdate() override;
    void OnDisable() override;

private:
    void Click();
    void ShowCaption(const std::string& caption);
    void SetWhite();
    void SetPlate(std::string_view picture);
    std::string_view PlateFor(int slot) const;
};

}  // namespace brisken
