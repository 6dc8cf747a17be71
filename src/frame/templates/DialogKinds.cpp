/*
 * Builds the table of parameters for each dialog kind, which AddDialog hands to the DM component
 * as its mKinds. An entry sets only the parameters in which its kind differs, so TRY_TOP gives a
 * position and no size. The map is made afresh at each call and returned by value.
 */
#include "frame/templates/DialogKinds.h"

#include "frame/DM.h"

namespace brisken {
namespace {

using K = DialogKind;

// Shared by the plain and the pause question, so a change here resizes both.
constexpr Vec2 QUESTION_SIZE{600, 380}, WIDE_QUESTION_SIZE{630, 380};
constexpr float ABOVE_AD_Y = 215;  // from the centre, clear of the rectangle ad

}  // namespace

std::map<DialogKind, DialogParams> DialogKinds() {
    // The order of the texts matters: yes stands first, no second.
    const std::vector<std::string> yesNo{"はい", "いいえ"};
    // A kind may stand here once only, since a map doesn't merge a second entry into the first.
    return {
        {K::QUESTION, {DM::SHOW_BACK_FADE = true, DM::DIALOG_SIZE = QUESTION_SIZE, DM::BUTTON_TEXT = yesNo}},
        {K::QUESTION_WITH_NOTE, {DM::SHOW_BACK_FADE = true, DM::DIALOG_SIZE = {600, 530}, DM::BUTTON_TEXT = yesNo}},
        {K::REQUEST, {DM::SHOW_BACK_FADE = true, DM::DIALOG_SIZE = {630, 500}, DM::CHAR_SIZE = 7}},
        {K::HINT, {DM::BUTTON_CHAR_SIZE = 380, DM::BACK_KEY_REVERSE = true}},
        {K::PAUSE_QUESTION,
         {DM::SHOW_BACK_FADE = true, DM::DIALOG_SIZE = QUESTION_SIZE, DM::POS_Y_L = ABOVE_AD_Y,
          DM::BUTTON_TEXT = yesNo}},
        {K::PAUSE_WIDE_QUESTION,
         {DM::SHOW_BACK_FADE = true, DM::DIALOG_SIZE = WIDE_QUESTION_SIZE, DM::POS_Y_L = ABOVE_AD_Y,
          DM::BUTTON_TEXT = yesNo}},
        {K::PAUSE_NOTICE,
         {DM::SHOW_BACK_FADE = true, DM::DIALOG_SIZE = {600, 300}, DM::POS_Y_L = ABOVE_AD_Y,
          DM::BUTTON_TEXT = {"とじる"}, DM::CALL_BACK = {Action()}}},
        {K::TRY_TOP, {DM::POS_X = 187.5f, DM::POS_Y = 1000.5f}},
        {K::TRY_BOTTOM, {DM::POS_X = 187.5f, DM::POS_Y = 333.5f}},
        {K::TRY_LARGE, {DM::DIALOG_SIZE = {800, 600}}},
        {K::TRY_SHARES, {DM::POS_W = 0.5f, DM::POS_H = 0.3f}},
    };
}

}  // namespace brisken
