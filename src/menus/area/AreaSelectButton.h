#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class Thumbnail;
class UiButtonController;

// Stands for a course of five areas. Its object is named NAME_PREFIX and the number of the area that it starts at.
class AreaSelectButton : public Component {
public:
    static constexpr std::string_view NAME_PREFIX = "ButtonArea";

    Ref<Thumbnail> thumbnail;
    Ref<UiButtonController> frame;
    Node lockObj;  // without one it is never locked
    Node NewObj;

    void SetData(int course);
    bool IsUnlock() const { return !lockObj || !lockObj.IsActiveSelf(); }
    void Unlock();
    void SetNew(int no, bool unlock);
    Ref<UiButtonController> Button() const { return frame; }

    void OnEnable() override;

private:
    int buttonNo = 0;
};

}  // namespace brisken
