/*
 * Builds the views that play the part of the phone and its ad networks: banners, rectangles, a
 * text pop-up, full-screen ads, the video, the offer wall and the share sheet. Each is made by
 * AddView, which ties it to one function that tells whether it is on screen and, where the player
 * may close it, one that closes it. The views then follow the platform's state by themselves, so
 * nothing here shows or hides them later. Builders fill in only the parts that their view has. The
 * depth constants decide which view covers which.
 */
#include <fmt/core.h>

#include "engine/render/Screen.h"
#include "engine/ui/TouchArea.h"
#include "frame/kit/Kit.h"
#include "platform/Platform.h"
#include "platform/ShareSheet.h"
#include "platform/ads/AdNetworks.h"
#include "promotion/AdSpace.h"
#include "promotion/phone/AdCreatives.h"
#include "promotion/phone/OfferWallView.h"
#include "promotion/phone/ShareSheetView.h"
#include "promotion/phone/TopBannerView.h"
#include "promotion/phone/VideoAdView.h"
#include "promotion/templates/PromotionParts.h"

namespace brisken {
namespace {

using kit::Tone;
using Unit = DisplayNetwork::Unit;

constexpr Vec2 BANNER_SIZE{750, adspace::BANNER_HEIGHT};
// The centre lies half a banner inside EDGE. It is positive for the top; the bottom views negate
// it.
constexpr float BANNER_Y = adspace::EDGE - adspace::BANNER_HEIGHT / 2;
// The card leaves a margin at the screen's edge.
constexpr Vec2 RECTANGLE_SIZE = AD_CARD_SIZE * 0.86f;
constexpr float RECTANGLE_Y = adspace::EDGE - 24 - RECTANGLE_SIZE.y / 2;
constexpr float TEXT_POP_UP_SECONDS = 8;

// From far to near.
constexpr float TEXT_POP_UP_Z = -10;
constexpr float SHARE_SHEET_Z = -30;
constexpr float OFFER_WALL_Z = -45;
constexpr float FULL_SCREEN_Z = -60;
constexpr float VIDEO_Z = -75;

// PhoneView keeps plain function pointers, which cannot carry a captured value, so the unit is a
// template argument and each unit gets a function of its own.
template <Unit unit>
bool IsUnitOnScreen() {
    return Platform::Ads().display.IsOnScreen(unit);
}

// Both callbacks have to be captureless. A view made without close must get no close button, back
// key or lifetime, since all three call it without a check.
template <class View = NetworkAdView>
Ref<View> AddView(Node root, std::string_view name, At at, bool (*isOnScreen)(), void (*close)() = nullptr) {
    const auto view = root.AddChild(name, at).Add<View>();
    // The view sits on the outer node and switches only this child, so hiding the content leaves
    // the view's own node active to notice the next opening.
    view->content = view->node.AddChild("Content");
    // Starts hidden, so that the first frame on screen counts as an opening and runs OnOpen.
    view->content.SetActive(false);
    view->isOnScreen = isOnScreen;
    view->close = close;
    return view;
}

// Hides the game, and keeps its touches and its back key.
Ref<Sprite> CoverGame(PhoneView& view, Color color) {
    // The back key calls close, so only views that have one may be covered.
    view.takesBackKey = true;
    // At z 2 the cover lies behind the rest of the content. It is returned so that an ad can have
    // it tinted.
    const auto cover =
        AddSprite(view.content, pictures::WHITE, {.at = {0, 0, 2}, .size = WHOLE_WINDOW, .color = color});
    cover->node.Add<TouchArea>(WHOLE_WINDOW);
    return cover;
}

// A press scale of 1 keeps the area still when pressed. The ad's sprites are added as its
// children, while anything that must not open the link goes on the content instead.
Node AddLinkArea(Ref<NetworkAdView> view, Vec2 size, At at = {}) {
    return kit::PictureButton(view->content,
                              {.at = at, .size = size, .pressScale = 1, .onClick = {view, &NetworkAdView::ClickAd}})
        ->node;
}

// The view's type is a parameter so that the top banner can add its own placement; the rest of the
// strip is the same.
template <class View = NetworkAdView>
void AddBanner(Node root, float y, bool (*isOnScreen)()) {
    const auto view = AddView<View>(root, "Banner", {0, y}, isOnScreen);
    // On a wide screen the strip runs on to both edges.
    constexpr Vec2 WING{(BACKGROUND_SIZE.x - BANNER_SIZE.x) / 2, BANNER_SIZE.y};
    // Each wing's inner edge lies at 375, half the banner's width, however wide the background is.
    // The wings are outside the link area, so pressing them does not open the ad.
    for (float side : {-1.f, 1.f}) {
        AddSprite(view->content, pictures::WHITE,
                  {.at = {side * (BANNER_SIZE.x + WING.x) / 2, 0}, .size = WING, .color = kit::INK});
    }
    view->banner = AddSprite(AddLinkArea(view, BANNER_SIZE), "");
}

void AddRectangle(Node root, float y, int firstCreative, bool (*isOnScreen)()) {
    const auto view = AddView(root, "Rectangle", {0, y, -1}, isOnScreen);
    // OnOpen steps before it shows, so a start of 1 opens with title 2 and a start of 2 wraps to
    // title 0. The two rectangles therefore begin with different titles.
    view->creative = firstCreative;
    const Node area = AddLinkArea(view, RECTANGLE_SIZE);
    view->card = AddSprite(area, "", {.size = RECTANGLE_SIZE});
    AddAdMark(area, {34 - RECTANGLE_SIZE.x / 2, RECTANGLE_SIZE.y / 2 - 19});
}

// It keeps to the banner's strip, so that it covers none of the title's buttons.
void AddTextPopUp(Node root) {
    const auto view = AddView(
        root, "TextPopUp", {0, -BANNER_Y, TEXT_POP_UP_Z}, [] { return Platform::Ads().popUp.IsTextPopUpOnScreen(); },
        [] { Platform::Ads().popUp.CloseTextPopUp(); });
    // NetworkAdView's Refresh closes the pop-up once it has shown for this long, in the same way
    // as its close button does.
    view->lifetime = TEXT_POP_UP_SECONDS;
    view->creative = 1;
    const Node area = AddLinkArea(view, BANNER_SIZE);
    AddSprite(area, pictures::WHITE, {.size = BANNER_SIZE, .color = kit::INK});
    view->icon = AddSprite(area, "", {.at = {-326, 0}, .scale = 0.62f});
    view->title = AddText(area, "", {-275, 19}, kit::LeftAligned(kit::ChalkStyle(28, 440, kit::YELLOW)));
    view->tagline = AddText(area, "", {-275, -19}, kit::LeftAligned(kit::BodyStyle(25, 540, kit::WHITE)));
    AddAdMark(area, {245, 22});
    // Added to the content and placed in front of the link area, so that a press here closes the
    // pop-up and does not open the ad. The area is 88 square, whatever the size of the icon.
    const Node closeButton =
        kit::PictureButton(view->content,
                           {.at = {330, 0, -1}, .size = {88, 88}, .onClick = {view, &PhoneView::ClickClose}})
            ->node;
    AddSprite(closeButton, "icon_close", {.scale = 0.8f});
}

// Used for two networks. Both views have the same depth and layout and differ only in the state
// that they follow.
void AddFullScreenAd(Node root, bool (*isOnScreen)(), void (*close)()) {
    const auto view = AddView(root, "FullScreenAd", {0, 0, FULL_SCREEN_Z}, isOnScreen, close);
    const Node content = view->content;
    // White is just the starting colour: OnOpen replaces it with the title's own.
    view->tinted = CoverGame(*view, kit::WHITE);
    // At z 1 the rays lie in front of the cover and behind the mascot and the texts.
    AddSprite(content, "ad_rays", {.at = {0, 190, 1}, .scale = 4});
    AddAdMark(content, {-320, 620});
    view->hero = AddSprite(content, "", {.at = {0, 230}, .scale = 1.5f});
    view->title = AddText(content, "", {0, -70}, kit::CaptionStyle(64, 690));
    view->tagline = AddText(content, "", {0, -165}, kit::CaptionStyle(34, 690));
    kit::Button(content, {.at = {0, -340, -1},
                          .size = {480, 120},
                          .tone = Tone::Green,
                          .caption = "むりょうであそぶ",
                          .onClick = {view, &NetworkAdView::ClickAd}});
    kit::RoundButton(content, {.at = {295, 585, -1},
                               .tone = Tone::Grey,
                               .icon = "icon_close",
                               .caption = "とじる",
                               .onClick = {view, &PhoneView::ClickClose}});
}

void AddVideo(Node root) {
    // The back key and the skip button take the same path, since both call this close function.
    const auto view = AddView<VideoAdView>(
        root, "Video", {0, 0, VIDEO_Z}, [] { return Platform::Ads().videoPlayer.IsPlaying(); },
        [] { Platform::Ads().videoPlayer.Skip(); });
    const Node content = view->content;
    view->creative = 1;
    view->tinted = CoverGame(*view, kit::WHITE);
    view->rays = AddSprite(content, "ad_rays", {.at = {0, 190, 1}, .scale = 4})->node;
    AddAdMark(content, {-320, 620});
    // VideoAdView sets the mascot's local position every frame, starting from 0. The stage holds
    // its resting place; without it the mascot would hop about the middle of the screen.
    view->hero = AddSprite(content.AddChild("Stage", {0, 160}), "", {.scale = 1.3f});
    view->title = AddText(content, "", {0, -120}, kit::CaptionStyle(64, 690));
    view->tagline = AddText(content, "", {0, -215}, kit::CaptionStyle(34, 690));
    view->countdown = AddText(content, "", {0, -430}, kit::CaptionStyle(36, 0, kit::YELLOW));
    view->progressBar = AddGauge(content, {0, -500});
    kit::Button(content, {.at = {225, 595, -1},
                          .size = {250, 88},
                          .tone = Tone::Grey,
                          .icon = "icon_skip",
                          .caption = "スキップ",
                          .onClick = {view, &VideoAdView::ClickSkip}});
}

// Builds one card and returns the two nodes that OfferWallView switches between. The offer's
// number picks the title, the reward and the place, and is also what the button passes on when
// clicked.
OfferWallView::Row AddOffer(Ref<OfferWallView> view, int offer) {
    const AdCreative& ad = AD_CREATIVES[offer];
    // The cards are 220 apart and 196 high, which leaves a gap of 24: offers 0, 1 and 2 lie at
    // 320, 100 and -120.
    const Node card =
        kit::Panel(view->content, {.at = {0, 320 - 220 * offer}, .size = {690, 196}, .surface = kit::Surface::Card});
    AddSprite(card, ad.Picture("icon"), {.at = {-255, 0}, .scale = 1.1f});
    AddText(card, ad.name, {-172, 52}, kit::LeftAligned(kit::ChalkStyle(32, 480, kit::INK)));
    AddText(card, ad.offer, {-172, 4}, kit::LeftAligned(kit::BodyStyle(28, 270)));
    AddSprite(card, "coin", {.at = {-148, -50}, .scale = 0.7f});
    AddText(card, fmt::format("{}P", OfferWallNetwork::OFFER_REWARDS[offer]), {-115, -50},
            kit::LeftAligned(kit::CaptionStyle(36, 0, kit::YELLOW)));
    // The button and the badge share a centre, because Refresh shows just one of them. Their order
    // has to match Row's fields.
    return {
        kit::Button(card, {.at = {220, -30, -1},
                           .size = {200, 92},
                           .tone = Tone::Green,
                           .caption = "ためす",
                           .onClick = {view, &OfferWallView::ClickOffer, offer}})
            ->node,
        kit::Badge(card, {.at = {220, -30}, .size = {170, 64}, .tone = Tone::Orange, .text = "クリア！", .angle = 6})
            .node};
}

void AddOfferWall(Node root) {
    // AddOffer uses the offer's number as an index into AD_CREATIVES, so there must be at least as
    // many titles as rewards.
    static_assert(OfferWallNetwork::OFFER_REWARDS.size() <= AD_CREATIVES.size());
    const auto view = AddView<OfferWallView>(
        root, "OfferWall", {0, 0, OFFER_WALL_Z}, [] { return Platform::Ads().offerWall.IsOnScreen(); },
        [] { Platform::Ads().offerWall.Dismiss(); });
    CoverGame(*view, kit::PAPER);
    AddSprite(view->content, "bg_notebook", {.at = {0, 0, 1}});
    kit::Heading(view->content, {.text = "おためしでポイント"});
    AddText(view->content, "気になるゲームをためしてみよう！", {0, 480}, kit::BodyStyle(32));
    // Rows are added in the order of the offers, because Refresh and ClickOffer take a row's index
    // for the offer's number.
    for (int offer = 0; offer < std::ssize(OfferWallNetwork::OFFER_REWARDS); ++offer)
        view->rows.push_back(AddOffer(view, offer));
    AddText(view->content, "ポイントは この画面をとじると とどきます\n※はじめての１回ぶんは 登録の確認につかわれます",
            {0, -300}, kit::BodyStyle(28, 650));
    kit::Button(view->content, {.at = {0, -470, -1}, .caption = "とじる", .onClick = {view, &PhoneView::ClickClose}});
}

void AddShareSheet(Node root) {
    const auto view = AddView<ShareSheetView>(
        root, "ShareSheet", {0, 0, SHARE_SHEET_Z}, [] { return Platform::Sharing().isOnScreen; },
        [] { Platform::Sharing().isOnScreen = false; });
    // The cover is translucent, so the game stays visible behind the sheet but gets no touches.
    CoverGame(*view, colors::BLACK.WithAlpha(0.55f));
    const Node sheet = kit::Panel(view->content, {.size = {690, 1040}, .title = "シェア"});
    // The sprite gets its size in OnOpen, which fits each picture into this box around the
    // sprite's centre.
    view->pictureBox = {600, 380};
    view->picture = AddSprite(sheet, "", {.at = {0, 260}});
    const Node well = kit::Panel(sheet, {.at = {0, -65}, .size = {630, 230}, .surface = kit::Surface::Inset});
    // The well is 630 wide, so a text that starts at -295 and is at most 590 wide keeps a margin
    // of 20 on both sides.
    view->message = AddText(well, "", {-295, 0}, kit::LeftAligned(kit::BodyStyle(28, 590)));
    view->status = AddText(sheet, "", {0, -212}, kit::BodyStyle(28, 0, kit::ORANGE_SHADE));
    kit::Button(sheet, {.at = {-160, -300, -1},
                        .size = {305, 96},
                        .tone = Tone::Green,
                        .caption = "文章をコピー",
                        .onClick = {view, &ShareSheetView::ClickCopyText}});
    // The node is kept because OnOpen hides the button when the share has no picture to open.
    view->openButton = kit::Button(sheet, {.at = {160, -300, -1},
                                           .size = {305, 96},
                                           .tone = Tone::Blue,
                                           .caption = "写真をひらく",
                                           .onClick = {view, &ShareSheetView::ClickOpenPicture}})
                           ->node;
    kit::Button(sheet, {.at = {0, -425, -1},
                        .size = {280, 92},
                        .tone = Tone::Grey,
                        .caption = "とじる",
                        .onClick = {view, &PhoneView::ClickClose}});
}

}  // namespace

// The starting titles and depths are set so that views can be on screen together. The banners and
// rectangles get no close function, so only the platform's state takes them away.
void BuildPhoneViews(Node root) {
    AddBanner(root, -BANNER_Y, IsUnitOnScreen<Unit::BottomBanner>);
    AddBanner<TopBannerView>(root, BANNER_Y, [] { return Platform::Ads().popUp.IsTopBannerOnScreen(); });
    AddRectangle(root, -RECTANGLE_Y, 1, IsUnitOnScreen<Unit::BottomRectangle>);
    AddRectangle(root, RECTANGLE_Y, 2, IsUnitOnScreen<Unit::TopRectangle>);
    AddTextPopUp(root);
    AddFullScreenAd(root, IsUnitOnScreen<Unit::Interstitial>, [] { Platform::Ads().display.CloseInterstitial(); });
    AddFullScreenAd(
        root, [] { return Platform::Ads().popUp.IsFullScreenOnScreen(); },
        [] { Platform::Ads().popUp.CloseFullScreen(); });
    AddVideo(root);
    AddOfferWall(root);
    AddShareSheet(root);
}

}  // namespace brisken
