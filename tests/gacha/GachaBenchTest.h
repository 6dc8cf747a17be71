#pragma once

#include "engine/scene/Templates.h"
#include "frame/SceneManager.h"
#include "gacha/GachaBench.h"
#include "support/GameTest.h"

namespace brisken {

// The bench of the gacha's free-standing pieces, in place of the gacha's slot.
class GachaBenchTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GoTo(SceneType::GACHA);
        SceneManager::Instance()->GetSceneObject(SceneType::GACHA).SetActive(false);
        root = Instantiate("GachaPieces", SceneManager::Instance()->node);
        bench = root.Get<GachaBench>();
        Step();
    }

    template <class T>
    Ref<T> Piece() const {
        return root.GetInChildren<T>(true);
    }

    Node root;
    Ref<GachaBench> bench;
};

}  // namespace brisken
