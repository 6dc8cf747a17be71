#pragma once

#include "engine/render/MeshRenderer.h"

namespace brisken {

class RacketScript;
class Sprite;
class UiButtonController;

// One cell of the racket grid. It draws the catalogue's shared mesh and holds no model of its own.
class RacketSelectButton : public Component {
public:
    using ButtonCallBack = Delegate<void(int no, int racketNo)>;

    Ref<UiButtonController> frame;
    Node lockObjBack;
    Ref<Sprite> lockObj;
    Ref<Sprite> objOtherColorMark;
    Ref<MeshRenderer> racketShowData;
    float racketScaleCorr = 1;  // fits the table's size to the cell

    // `no` is the place in the grid.
    void SetData(int no, int racketNumber, Ref<RacketScript> racket, SharedMesh mesh, const Material& material,
                 ButtonCallBack callBack, bool unlock, int unlockOtherColorNum);
    void SetUnlockData(bool unlock, int unlockOtherColorNum);

    void Unlock() { lockObjBack.SetActive(false); }
    bool IsUnlock() const { return !lockObjBack.IsActiveSelf(); }
    bool IsUnlockOtherColor() const { return isOtherColor; }
    int RacketNo() const { return racketNo; }
    Ref<UiButtonController> Button() const { return frame; }

    void ClickRacket(int racketNumber);

private:
    void PoseRacket(float length);

    int buttonNo = 0, racketNo = 0;
    bool isOtherColor = false;
    ButtonCallBack buttonCallBack;
};

}  // namespace brisken
