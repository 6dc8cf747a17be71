#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/UiSpriteController.h"
#include "tournament/TournamentUser.h"
#include "tournament/templates/Builders.h"

namespace brisken {
namespace {

// Behind the productions, in front of the bracket's help.
constexpr float CARD_Z = kit::depth::SCREEN_POPUP - 100;
constexpr Vec2 CARD_SIZE{640, 840};
constexpr At CARD_AT{0, 20, 0};
// The racket's well runs beside the six rows, from the first one's top to the last one's foot.
constexpr At RACKET_WELL_AT{-178, -5, -1};
constexpr Vec2 RACKET_WELL_SIZE{210, 410};
constexpr float CLOSE_Y = -318;
// Below the heading, which reaches 45 units into the card.
constexpr float TITLE_ROW_Y = 338, NAME_ROW_Y = 270;
constexpr float CAPTION_X = -5, VALUE_X = 185, VALUE_WIDTH = 200;
constexpr float FIRST_ROW_Y = 170, ROW_STEP = 70;
// The table's racket sizes are in the racket list's units, which its preview shows about this much larger.
constexpr float RACKET_FIT = 1.9f;

// A caption on a small green plate, the way a school form names its boxes.
void AddCaption(Node card, At at, float width, std::string_view words) {
    const Node plate = kit::Panel(
        card, {.at = at, .size = {width, 50}, .surface = kit::Surface::Plate, .color = Color::Hex(0x3DBE6C)});
    AddText(plate, words, {0, 2, -1}, kit::CaptionStyle(26, width - 16));
}

Ref<Text> AddValue(Node card, At at, float width, float size = 30) {
    return AddText(card, "", at, kit::LeftAligned(kit::BodyStyle(size, width)));
}

}  // namespace

Ref<TournamentUser> BuildParticipantCard(Node parent) {
    const Node holder = parent.AddChild("ParticipantCard", {0, 0, CARD_Z});
    const auto user = holder.Add<TournamentUser>();
    user->Frame = kit::Backdrop(holder, {.z = 10})->node;

    const Node card = user->dialog = holder.AddChild("Card", CARD_AT);
    kit::Panel(card, {.size = CARD_SIZE, .title = "選手プロフィール"});

    AddCaption(card, {-230, TITLE_ROW_Y, -1}, 110, "称号");
    user->textAchieve = AddValue(card, {-160, TITLE_ROW_Y, -1}, 440, 32);
    AddCaption(card, {-230, NAME_ROW_Y, -1}, 110, "名前");
    user->textName = AddValue(card, {-160, NAME_ROW_Y, -1}, 440, 44);
    user->nameFrame = AddSprite(
        card, pictures::WHITE,
        {.at = {60, NAME_ROW_Y - 33, -1}, .size = Vec2(440, 5), .color = Color::Hex(0xFF6C00).WithAlpha(0.8f)});

    // The entrant's racket, in its colour, on a glow in a well of its own, as the racket lists show one.
    const Node racketCell =
        kit::Panel(card, {.at = RACKET_WELL_AT, .size = RACKET_WELL_SIZE, .surface = kit::Surface::Inset});
    AddSprite(racketCell, "preview_glow", {.at = {0, 0, -1}, .size = Vec2(RACKET_WELL_SIZE.x - 10)});
    user->selectPenAnchor = racketCell.AddChild("RacketAnchor", {0, 0, -6});
    user->selectPenAnchor.SetLocalScale(Vec3(RACKET_FIT));

    struct Row {
        const char* caption;
        Ref<Text> TournamentUser::*text;
    };
    const Row rows[] = {
        {"性別", &TournamentUser::textGender},      {"年齢", &TournamentUser::textAge},
        {"得意教科", &TournamentUser::textSubject}, {"部活", &TournamentUser::textClub},
        {"都道府県", &TournamentUser::textAddress}, {"戦績", &TournamentUser::textBattle},
    };
    float y = FIRST_ROW_Y;
    for (const Row& row : rows) {
        AddCaption(card, {CAPTION_X, y, -1}, 120, row.caption);
        (*user).*row.text = AddValue(card, {VALUE_X - VALUE_WIDTH / 2, y, -1}, VALUE_WIDTH);
        y -= ROW_STEP;
    }

    kit::Button(card, {.at = {0, CLOSE_Y, -2},
                       .size = {300, 100},
                       .tone = kit::Tone::Green,
                       .icon = "icon_close",
                       .caption = "とじる",
                       .onClick = {user, &TournamentUser::ClickHide}});
    return user;
}

}  // namespace brisken
