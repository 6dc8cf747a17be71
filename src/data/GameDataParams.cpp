/*
 * Works out the texture name for a player slot and translates layer names into the engine's layer
 * numbers and masks.
 */
#include "data/GameDataParams.h"

#include <fmt/core.h>

#include "data/GameSaveData.h"

namespace brisken::GameDataParams {
namespace {

constexpr std::pair<std::string_view, Layer> LAYER_NAMES[] = {
    {"Ball", LAYER_BALL},
    {"Floor", LAYER_FLOOR},
    {"CheckCollider", LAYER_CHECK_COLLIDER},
    {"Object", LAYER_OBJECT},
    {"CheckTouchPos", LAYER_CHECK_TOUCH_POS},
    {"BallClone", LAYER_BALL_CLONE},
};

}  // namespace

std::string GetPlayerRelaTexName(int i) {
    using namespace GameSaveData;
    // In a network match the other slots belong to people too, so no slot gets a CPU name.
    if (!IsPlayerCpu(i) || CheckSelectMainGameMode(MainGameMode::NETWORK)) return std::to_string(i);
    return fmt::format("cpu_{}_{}", i, i - GetPlayerNum());
}

// Names must match exactly, including case.
int ConvertLayerNo(std::string_view layerName) {
    for (const auto& [name, layer] : LAYER_NAMES) {
        if (name == layerName) return static_cast<int>(layer);
    }
    return -1;
}

LayerMask ConvertLayerMask(std::string_view layerName) {
    // "Ball" is layer 8 and gives 1 << 8, or 256. An unknown name's -1 becomes 31, which keeps the
    // shift within 32 bits and selects layer 31.
    return LayerMask(1u << (ConvertLayerNo(layerName) & 31));
}

bool IsLayer(int layer, std::string_view layerName) {
    return layer == ConvertLayerNo(layerName);
}

}  // namespace brisken::GameDataParams
