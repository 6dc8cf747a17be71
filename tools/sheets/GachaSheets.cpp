#include <fmt/core.h>

#include "ContactSheet.h"
#include "Sheets.h"
#include "data/GameDataParams.h"
#include "engine/Engine.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "gacha/GachaManager.h"
#include "gacha/GachaResult.h"
#include "gacha/Scene_Gacha.h"
#include "gacha/templates/Builders.h"
#include "rally/templates/RallyTemplates.h"

namespace brisken {
namespace {

// The middles of the cells in the panel's units: above the turntable's axis so that the caption clears the message
// below it, on the row, and on the detail window.
constexpr float TURNTABLE_Y = 140, ROW_Y = 110, DETAIL_Y = 130;

// The result panel under a stand-in for the gacha's slot, which never starts.
class ResultStudio {
public:
    explicit ResultStudio(Node overlay) {
        root = overlay.AddChild("Gacha");
        Instantiate(
            [this](Node slot) {
                scene = slot.Add<Scene_Gacha>();
                scene->SetEnabled(false);
                scene->gachaManager = slot.AddChild("Show").Add<GachaManager>();
                gacha_templates::AddGachaResultPanel(slot, scene);
            },
            root);
        result = scene->result;
        result->SetEnabled(false);  // no turning and no touch: the sheet poses the models
        result->active.SetActive(true);
        result->backFade->color = colors::WHITE.WithAlpha(0.6f);
        Settle();
    }

    // The panel at the sheet's middle: the panel's point `y` in the cell's middle, the panel scaled by `scale`.
    void Frame(float y, float scale = 1) {
        root.SetLocalScale(Vec3(scale, scale, 1));
        root.SetLocalPosition({0, -y * scale, 0});
    }

    void Turntable(int no) {
        result->fiveAnchor.SetActive(false);
        ClearTurntable();  // as a reveal does: a model that is there only changes colour
        result->CreateRacket(no, GameSaveData::RACKET_COLOR_TYPE::COLOR_0);
        result->racketMessage->SetText("");  // it would run under the caption
        Settle();
        result->rootRacketOperation.SetRotation({});
    }

    void ClearTurntable() {
        result->racketObj.Destroy();
        result->racketObj = {};
        Settle();
    }

    // The row as a five-draw's skip builds it, which makes each model afresh on the turntable.
    void Row(std::span<const int> rackets) {
        for (int i = 0; i < GachaResult::FIVE; ++i) {
            result->fiveRacketObjs[i].Destroy();
            result->fiveRacketObjs[i] = {};
            result->fiveRacketParents[i].SetActive(false);
        }
        for (int i = 0; i < std::ssize(rackets); ++i) {
            scene->GetRacketDataNumFive[i] = rackets[i];
            result->racketObj = {};
            result->CreateRacket(rackets[i], GameSaveData::RACKET_COLOR_TYPE::COLOR_0);
            result->fiveRacketObjs[i] = result->racketObj;
            result->fiveRacketObjs[i].SetLocalRotation({});
            result->PlaceInSlot(i);
            result->fiveRacketParents[i].SetActive(true);
        }
        result->racketObj = {};
        result->fiveAnchor.SetActive(true);
        Settle();
    }

    void Detail(int slot) {
        result->fiveDetailObj.SetLocalScale(math::ONE);
        result->PlaceDetail(slot);
        Settle();
    }

    void CloseDetail() {
        result->detailRotObj.Destroy();
        result->detailRotObj = {};
        result->fiveDetailObj.SetLocalScale({1, 0, 1});
    }

private:
    // Long enough for the turntable's growth and the destruction of what was replaced.
    static void Settle() {
        for (int frame = 0; frame < 20; ++frame) Engine::Get().Step();
    }

    Node root;
    Ref<Scene_Gacha> scene;
    Ref<GachaResult> result;
};

}  // namespace

void WriteGachaSheets(const std::string& folder) {
    RegisterRallyTemplates();
    AddRallyManagers(Node::Create("Managers"));
    const std::vector<int> pool = Scene_Gacha::GachaPool();
    auto name = [](int no) { return fmt::format("{} {}", no, GameDataParams::GetRacketData(no).name); };
    {
        // The room between the rarity's plate and the message below the turntable, the screen's width across.
        ContactSheet sheet(5, 750, 560);
        ResultStudio studio(sheet.Overlay());
        studio.Frame(TURNTABLE_Y);
        for (int no : pool) {
            studio.Turntable(no);
            sheet.Shoot(name(no));
        }
        sheet.Save(folder + "/gacha_turntable.png");
    }
    {
        ContactSheet sheet(2, 740, 280);
        ResultStudio studio(sheet.Overlay());
        studio.Frame(ROW_Y);
        studio.ClearTurntable();
        for (size_t first = 0; first < pool.size(); first += GachaResult::FIVE) {
            const std::span<const int> five(pool.begin() + first,
                                            std::min(pool.size(), first + GachaResult::FIVE) - first);
            studio.Row(five);
            std::string caption;
            for (int no : five) caption += fmt::format("{}   ", no);
            sheet.Shoot(caption);
        }
        sheet.Save(folder + "/gacha_row.png");
    }
    {
        ContactSheet sheet(6, 700, 580);
        ResultStudio studio(sheet.Overlay());
        studio.Frame(DETAIL_Y);
        studio.ClearTurntable();
        for (int no : pool) {
            const int one[] = {no};
            studio.Row(one);
            studio.Detail(0);
            sheet.Shoot(name(no));
            studio.CloseDetail();
        }
        sheet.Save(folder + "/gacha_detail.png");
    }
}

}  // namespace brisken
