/*
 * Builds the promotional part of the main scene: managers, the panels and dialogs they drive, and
 * the links between them. AddPromotionManagers gives each manager a node under `main`, and the
 * Build functions add the component there and store the panels they build in its fields. The
 * collabo dialog is not built with the scene; RegisterPromotionTemplates only records its builder
 * under a template name.
 */
#include "promotion/templates/PromotionTemplates.h"

#include "engine/scene/Templates.h"
#include "frame/kit/Kit.h"
#include "promotion/AdManager.h"
#include "promotion/AttributionManager.h"
#include "promotion/GrombleCollaboDialog.h"
#include "promotion/HouseAdManager.h"
#include "promotion/PermissionsCheck.h"
#include "promotion/ReviewDialog.h"
#include "promotion/ToastManager.h"
#include "promotion/templates/PromotionParts.h"

namespace brisken {
namespace {

// Ads are on the canvas, above every screen. These order them among themselves.
constexpr float EDGE_PANEL_Z = 80;
constexpr float RECOMMEND_Z = 60;
constexpr float LOADING_Z = 40;
constexpr float QUIT_Z = 20;
constexpr float PHONE_Z = 0;

Node AddCanvas(Node main, std::string_view name, float z) {
    const Node node = main.AddChild(name, {0, 0, z});
    node.SetLayer(Layer::Canvas);
    return node;
}

void BuildAdManager(Node root) {
    const auto hub = root.Add<AdManager>();
    // All three entries have the same type, so swapping them would compile without a word. Keep
    // the order loading, top, bottom.
    hub->nativePanels = {BuildLoadingPanel(root.AddChild("LoadingPanel", {0, 0, LOADING_Z})),
                         BuildTopPanel(root.AddChild("TopPanel", {0, 0, EDGE_PANEL_Z})),
                         BuildBottomPanel(root.AddChild("BottomPanel", {0, 0, EDGE_PANEL_Z}))};
    hub->appQuitDialog = BuildQuitDialog(root.AddChild("AppQuitDialog", {0, 0, QUIT_Z}));
    root.Add<AttributionManager>();
}

void BuildHouseAdManager(Node root) {
    const auto house = root.Add<HouseAdManager>();
    house->appDataList = HouseAdCatalogue();
    house->adObj = BuildRecommendPanel(root.AddChild("RecommendPanel", {0, 0, RECOMMEND_Z}));
}

void BuildToast(Node root) {
    const auto toast = root.Add<ToastManager>();
    toast->mBackFade = AddSprite(root, "ad_toast", {.at = {0, -330}, .size = Vec2(640, 96)});
    toast->mToastText = AddText(root, "", {0, -330}, kit::ChalkStyle(30, 580));
}

}  // namespace

void RegisterPromotionTemplates() {
    Templates::Register(GrombleCollaboDialog::TEMPLATE, BuildCollaboDialog);
}

void AddPromotionManagers(Node main) {
    BuildAdManager(AddCanvas(main, "AdManager", kit::depth::ADS));
    BuildHouseAdManager(AddCanvas(main, "HouseAdManager", kit::depth::ADS));
    // PHONE_Z is added to the canvas's own depth, because BuildPhoneViews gets the canvas itself
    // rather than a panel beneath it.
    const Node phoneViews = AddCanvas(main, "PhoneViews", kit::depth::ADS + PHONE_Z);
    BuildPhoneViews(phoneViews);
    // The phone views must be built first, since this manager is handed their node. Its own node
    // is a plain child, not put on the canvas layer by AddCanvas.
    BuildScreenShotManager(main.AddChild("ScreenShotManager", {0, 0, kit::depth::ADS}), phoneViews);
    BuildToast(AddCanvas(main, "ToastManager", kit::depth::TOAST));
    main.AddChild("ReviewDialog").Add<ReviewDialog>();
    main.AddChild("PermissionsCheck").Add<PermissionsCheck>();
}

}  // namespace brisken
