#pragma once

#include "data/GameSaveData.h"
#include "engine/scene/Component.h"

namespace brisken {

class Text;

// Presents one prize: an enlarged copy of the object it is given, which a finger turns, with the prize's name and
// comment, a colour mark, a pop effect and a pulsing retry button. The frame spins in and flies away upward.
class GachaDialog : public Component {
public:
    static constexpr float PARK_Y = 1200;  // the frame's local height while closed
    static constexpr float PEN_SCALE = 350;

    Node backFrame;
    Node PenPos;    // holds the copy; a drag turns it
    Node hitCheck;  // a touch must pass over it to grab the prize
    Ref<Text> comment;
    Ref<Text> name;
    Node colorMark;  // for a prize in a colour other than the first
    Node PopEffect;
    Node retryButton;
    // The camera that draws the copy; the copy and what shows below it are moved onto its layer.
    Layer penLayer = Layer::Ui;

    Node createEraser;  // the copy shown, if any
    bool mTouchFlg = false;

    void OnStart() override;
    void OnUpdate() override;

    void Init();
    void Open();
    void Close();
    // Copies `obj` as the model of prize `_index` (0 to 21). A bad index or an empty object logs and shows nothing.
    void PopPen(Node obj, int _index, GameSaveData::RACKET_COLOR_TYPE _color);
    void DeleteEraser();
    void ShowEffect();
    void HideEffect();

private:
    void PlayOpenSe();
    void DragTurn();
};

}  // namespace brisken
