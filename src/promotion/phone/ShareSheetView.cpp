/*
 * Fills the share sheet from the last share each time it opens, and reports below it how copying
 * the text or opening the picture went.
 */
#include "promotion/phone/ShareSheetView.h"

#include "engine/render/Image.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "platform/ShareSheet.h"

namespace brisken {

void ShareSheetView::OnOpen() {
    const ShareSheet::Share share = Platform::Sharing().Last().value_or(ShareSheet::Share());
    message->SetLiteral(share.text);
    status->SetText("");

    // A share without a picture skips the load; a failed load ends the same way, with picture and
    // button hidden.
    std::optional<Image> image = share.picturePath.empty() ? std::nullopt : Image::Load(share.picturePath);
    picture->node.SetActive(image.has_value());
    openButton.SetActive(image.has_value());
    if (!image) return;
    const Vec2 pixels(image->width, image->height);
    // The smaller ratio keeps the proportions and fits both sides: in a 600 x 380 box, 1200 x 1900
    // pixels become 240 x 380.
    picture->size = pixels * std::min(pictureBox.x / pixels.x, pictureBox.y / pixels.y);
    picture->SetImage(std::make_shared<Image>(std::move(*image)));
}

void ShareSheetView::ClickCopyText() {
    status->SetText(Platform::Sharing().CopyText() ? "文章をコピーしました" : "コピーできませんでした");
}

void ShareSheetView::ClickOpenPicture() {
    status->SetText(Platform::Sharing().OpenPicture() ? "写真をひらきました" : "写真をひらけませんでした");
}

}  // namespace brisken
