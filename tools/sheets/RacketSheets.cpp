/*
 * Draws the rackets into contact sheets: a list with three colours of each, one with the pose in
 * the hand, and larger preview pages. A Layout describes each sheet. WriteSheet hangs one model
 * after another on the sheet's overlay, where a unit is a pixel, and Place fits it to the cell. A
 * racket's number indexes both the resource names and the data rows, so the two must keep the same
 * order.
 */
#include <fmt/core.h>

#include "ContactSheet.h"
#include "Sheets.h"
#include "data/GameDataParams.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Sprite.h"
#include "rally/racket/RacketScript.h"
#include "rally/templates/rackets/RacketTemplates.h"

namespace brisken {
namespace {

enum class Pose { Display, InHand };

// Rackets run from firstNo up to but not including endNo, and each fills as many cells as there
// are colours. With 15 columns and 3 colours, a row holds 5 rackets.
struct Layout {
    int columns, cell;
    int firstNo, endNo;
    int colors;
    Pose pose = Pose::Display;
};

void Place(Ref<RacketScript> racket, const GameDataParams::RacketData& row, const Layout& layout) {
    const bool isInHand = layout.pose == Pose::InHand;
    const float shownLength = layout.cell * (isInHand ? 0.8f : 0.92f * row.showSizeCorr);
    const Node model = racket->node;
    // Dividing by the racket's own length brings long and short models to the same size: in a 180
    // pixel cell the hand pose gets 144 pixels, before mainScale.
    model.SetLocalScale((isInHand ? row.mainScale : math::ONE) * (shownLength / racket->length));
    model.SetLocalEuler(isInHand ? Vec3(90, 0, 0) : row.eulerAngles);
    // Forward() depends on the rotation, so this must follow SetLocalEuler. Half the shown length
    // along it shifts the model from its origin towards the cell's middle, and the 8 leaves room
    // for the caption.
    model.SetLocalPosition(model.Forward() * (shownLength / 2) + Vec3(0, 8, -500) +
                           (isInHand ? math::ZERO : row.buttonOffset));
}

void WriteSheet(const std::string& path, const Layout& layout) {
    ContactSheet sheet(layout.columns, layout.cell, layout.cell);
    // Two pixels smaller than the cell, which leaves a line between neighbours.
    AddSprite(sheet.Overlay(), pictures::WHITE, {.size = Vec2(layout.cell - 2), .color = Color::Hex(0xF6E6C4)});
    const auto names = RacketResourceNames();
    for (int no = layout.firstNo; no < layout.endNo; ++no) {
        const GameDataParams::RacketData row = GameDataParams::GetRacketData(no);
        const auto racket = Instantiate(names[no].resName, sheet.Overlay()).Get<RacketScript>();
        Place(racket, row, layout);
        for (int color = 0; color < layout.colors; ++color) {
            racket->ChangeColor(color);
            // Later colours pass an empty text to clear the caption, which would otherwise stay
            // from the first.
            sheet.Shoot(color == 0 ? fmt::format("{} {}", no, row.name) : "");
        }
        // Hidden so that it is not in the next racket's shots; it goes when the sheet destroys its
        // overlay.
        racket->node.SetActive(false);
    }
    sheet.Save(path);
}

}  // namespace

void WriteRacketSheets(const std::string& folder) {
    constexpr int PER_PREVIEW_PAGE = 21;
    RegisterRacketTemplates();
    const int count = GameDataParams::GetRacketNum();
    WriteSheet(folder + "/rackets_list.png", {.columns = 15, .cell = 132, .firstNo = 0, .endNo = count, .colors = 3});
    WriteSheet(folder + "/rackets_in_hand.png",
               {.columns = 11, .cell = 180, .firstNo = 0, .endNo = count, .colors = 1, .pose = Pose::InHand});
    for (int first = 0; first < count; first += PER_PREVIEW_PAGE) {
        WriteSheet(fmt::format("{}/rackets_preview_{}.png", folder, first / PER_PREVIEW_PAGE),
                   {.columns = 6,
                    .cell = 330,
                    .firstNo = first,
                    .endNo = std::min(first + PER_PREVIEW_PAGE, count),
                    .colors = 1});
    }
}

}  // namespace brisken
