#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "promotion/AppData.h"

namespace brisken {

class AppQuitDialog;
class NativeAdManager;
class Sprite;

inline constexpr Vec2 AD_CARD_SIZE{480, 250};
inline constexpr Vec2 WHOLE_WINDOW{4000, 4000};

std::vector<AppData> HouseAdCatalogue();

// A small "広告" label.
void AddAdMark(Node parent, At at);
// An empty track, and the bar within it to fill.
Ref<Sprite> AddGauge(Node parent, At at);

// The panels start hidden.
Ref<NativeAdManager> BuildLoadingPanel(Node root);
Ref<NativeAdManager> BuildTopPanel(Node root);
Ref<NativeAdManager> BuildBottomPanel(Node root);
Ref<NativeAdManager> BuildRecommendPanel(Node root);
Ref<AppQuitDialog> BuildQuitDialog(Node root);

void BuildPhoneViews(Node root);
void BuildScreenShotManager(Node root, Node phoneViews);
void BuildCollaboDialog(Node root);

}  // namespace brisken
