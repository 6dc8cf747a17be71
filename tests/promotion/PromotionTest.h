/*
 * Takes each test past the title before its body runs, by asking for the club-select scene and
 * waiting until the driver sees it. The static accessors then reach the ad, house-ad and link
 * services through their shared instances, so a test acts on the same state as the game.
 */
#pragma once

#include "data/GameSaveData.h"
#include "frame/SceneManager.h"
#include "platform/Platform.h"
#include "platform/UrlOpener.h"
#include "platform/ads/AdNetworks.h"
#include "promotion/AdManager.h"
#include "promotion/HouseAdManager.h"
#include "support/GameTest.h"

namespace brisken {

// The game in an empty scene, where no screen asks for ads of its own.
class PromotionTest : public GameTest {
protected:
    using Condition = AdNetwork::Condition;
    using Unit = DisplayNetwork::Unit;

    void SetUp() override {
        GameTest::SetUp();
        LeaveTitle();
    }
    void LeaveTitle() {
        SceneManager::Instance()->NextScene(SceneType::CLUB_SELECT);
        driver->WaitForScene("CLUB_SELECT");
        House().ShowRecommendNative(false);
    }

    static AdManager& Hub() { return *AdManager::Instance(); }
    static HouseAdManager& House() { return *HouseAdManager::Instance(); }
    static AdNetworks& Ads() { return Platform::Ads(); }
    static const std::vector<std::string>& Links() { return Platform::Links().Printed(); }
};

}  // namespace brisken
