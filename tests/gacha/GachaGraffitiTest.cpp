/*
 * Checks the graffiti pictures that SetGrafifiti lays on the desk, either for a given layout or
 * for one it draws itself. Expected pictures, places and turns come from SettingTable, so the
 * first test follows changes to the table. An unused slot is recognised by HIDDEN_POS, not by its
 * picture, which it keeps.
 */
#include <set>

#include "engine/ui/Sprite.h"
#include "gacha/GachaBenchTest.h"
#include "gacha/GachaGraffiti.h"

namespace brisken {
namespace {

class GachaGraffitiTest : public GachaBenchTest {
protected:
    GachaGraffiti& Graffiti() const { return *Piece<GachaGraffiti>(); }
    Sprite& Slot(int slot) const { return *Graffiti().graffitiList.at(slot); }
};

TEST_F(GachaGraffitiTest, EveryLayoutPlacesItsPicturesFlatAndSendsAnEmptySlotAwayKeepingItsPicture) {
    for (int layout = 0; layout < std::ssize(GachaGraffiti::SettingTable); ++layout) {
        // Layout 0 fills every slot first, so that an empty slot has a picture to keep.
        Graffiti().SetGrafifiti(0);
        const std::vector<std::string> before{Slot(0).Picture(), Slot(1).Picture(), Slot(2).Picture()};
        Graffiti().SetGrafifiti(layout);
        const GachaGraffiti::SETTING& setting = GachaGraffiti::SettingTable[layout];
        for (int slot = 0; slot < GachaGraffiti::SLOT_NUM; ++slot) {
            const Node sprite = Slot(slot).node;
            // A negative index marks an empty slot: it is moved away and must still hold the
            // picture that layout 0 gave it.
            if (setting.Index(slot) < 0) {
                EXPECT_EQ(sprite.LocalPosition(), GachaGraffiti::HIDDEN_POS) << layout << slot;
                EXPECT_EQ(Slot(slot).Picture(), before[slot]) << layout << slot;
                continue;
            }
            EXPECT_EQ(Slot(slot).Picture(), "graffiti_" + std::to_string(setting.Index(slot))) << layout << slot;
            EXPECT_EQ(sprite.LocalPosition(), setting.Position(slot)) << layout << slot;
            // Lying face up on the desk, turned about the vertical.
            EXPECT_NEAR(sprite.Up().y, 0, 1e-5f) << layout << slot;
            EXPECT_NEAR(sprite.Forward().y, -1, 1e-5f) << layout << slot;
            // Both angles are brought into 0 to 360 before comparing: a setting of -30 becomes
            // 330, which is also how the sprite's angle comes out.
            const float turn = std::fmod(setting.Rotate(slot) + 360, 360.f);
            EXPECT_NEAR(std::fmod(sprite.Euler().y + 360, 360.f), turn, 1e-3f) << layout << slot;
        }
    }
}

TEST_F(GachaGraffitiTest, DrawnLayoutsReachAllSevenAndEveryPicture) {
    std::set<std::string> pictures;
    for (int draw = 0; draw < 200; ++draw) {
        Graffiti().SetGrafifiti();
        for (int slot = 0; slot < GachaGraffiti::SLOT_NUM; ++slot) {
            // Hidden slots are left out, since they would add a picture that the drawn layout does
            // not show.
            if (Slot(slot).node.LocalPosition() != GachaGraffiti::HIDDEN_POS) pictures.insert(Slot(slot).Picture());
        }
    }
    EXPECT_EQ(std::ssize(pictures), GachaGraffiti::PICTURE_NUM);
}

TEST_F(GachaGraffitiTest, AListShorterThanTheSlotsChangesNothing) {
    Graffiti().SetGrafifiti(0);
    // Two entries remain, so from here on only slots 0 and 1 may be read; the pictures expected
    // below are still those of layout 0.
    Graffiti().graffitiList.pop_back();
    Graffiti().SetGrafifiti(3);
    Graffiti().SetGrafifiti(99);
    EXPECT_EQ(Slot(0).Picture(), "graffiti_0");
    EXPECT_EQ(Slot(1).Picture(), "graffiti_11");
}

}  // namespace
}  // namespace brisken
