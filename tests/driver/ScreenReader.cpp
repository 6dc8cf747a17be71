/*
 * Searches the live engine objects on every call, keeps no state between calls, and reduces them
 * to what shows or sounds at that moment. Buttons pass tests of state, screen position and cover
 * before Describe gives them a name, an owner and captions. Texts pass one shared visibility test,
 * whether they sit on a button or anywhere in the scene. Screen tests work in pixels, so positions
 * go through LayoutToPixels first.
 */
#include "driver/ScreenReader.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <algorithm>

#include <fmt/format.h>

#include "devtools/DebugTool.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"

namespace brisken::screen_reader {
namespace {

// "brisken::Scene_Title::ClickAreaButton", or empty. It needs a program that exports its symbols.
std::string MethodName(const DelegateId& id) {
    void* address = reinterpret_cast<void*>(id.method[0]);
    Dl_info symbol{};
    // dladdr reports the nearest symbol at or below an address, so a handler without an exported
    // symbol would borrow its neighbour's name. Only an exact start address counts.
    if (!address || !dladdr(address, &symbol) || symbol.dli_saddr != address) return {};
    // __cxa_demangle hands over a malloc'ed buffer, hence std::free, and returns null for a name
    // it cannot read, which ends as an empty result.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr), std::free);
    const std::string signature = demangled ? demangled.get() : "";
    return signature.substr(0, signature.find('('));
}

// Cuts the part after the last "::" off a qualified name.
std::string TakeLastName(std::string& qualified) {
    // From "brisken::Scene_Title::ClickAreaButton" the first call returns "ClickAreaButton" and
    // leaves "brisken::Scene_Title"; a second returns "Scene_Title".
    const size_t colons = qualified.rfind("::");
    if (colons == std::string::npos) return std::exchange(qualified, {});
    std::string last = qualified.substr(colons + 2);
    qualified.resize(colons);
    return last;
}

bool IsOnScreen(const Bounds& bounds) {
    const Vec2 low = LayoutToPixels(Vec2(bounds.Min()));
    const Vec2 high = LayoutToPixels(Vec2(bounds.Max()));
    const Ref<Camera> camera = Camera::Main2D();
    const Rect view = camera ? camera->viewport : Rect{0, 0, 1, 1};
    // The viewport is in fractions of the screen. Touching an edge is enough: with a full viewport
    // on a screen 750 wide, both x = 0 and x = 750 are on it.
    return high.x >= view.x * Screen::Width() && low.x <= (view.x + view.width) * Screen::Width() &&
           high.y >= view.y * Screen::Height() && low.y <= (view.y + view.height) * Screen::Height();
}

bool IsVisible(const Text& text) {
    if (!text.IsLive() || text.GetAlpha() <= 0 || text.GetText().empty()) return false;
    if (text.node.Scale().x == 0 || text.node.Scale().y == 0) return false;
    // IsOnScreen maps through the 2D camera, so a text on a layer outside LAYERS_2D counts as
    // visible wherever it stands.
    return !LAYERS_2D.Has(text.node.GetLayer()) || IsOnScreen(text.WorldBounds());
}

std::vector<std::string> VisibleAmong(const std::vector<Ref<Text>>& texts) {
    std::vector<std::string> visible;
    for (const Ref<Text>& text : texts) {
        if (IsVisible(*text)) visible.push_back(text->PlainText());
    }
    return visible;
}

ButtonView Describe(Ref<Button> button, Vec2 center) {
    ButtonView view{.button = button, .center = center};
    const DelegateId& handler = (button->finalHandler ? button->finalHandler : button->onClick).Id();
    std::string method = MethodName(handler);
    // This cut must come before the owner's: it removes the method and leaves the class path for
    // the next line. Without a method the owner is empty too.
    view.name = method.empty() ? button->node.Name() : TakeLastName(method);
    view.owner = TakeLastName(method);
    if (handler.argument) view.name += fmt::format("({})", *handler.argument);

    view.captions = VisibleAmong(button->node.GetAllInChildren<Text>());
    // A caption with a shadow is the same text twice.
    view.captions.erase(std::unique(view.captions.begin(), view.captions.end()), view.captions.end());
    return view;
}

}  // namespace

bool ButtonView::HasName(std::string_view wanted) const {
    if (wanted.starts_with(owner + "::")) wanted.remove_prefix(owner.size() + 2);
    // "ClickAreaButton(5)" answers to itself and to "ClickAreaButton".
    return wanted == name || wanted == name.substr(0, name.find('('));
}

bool ButtonView::HasCaption(std::string_view wanted) const {
    return wanted == Caption() || std::ranges::find(captions, wanted) != captions.end();
}

std::string ButtonView::Caption() const {
    return fmt::format("{}", fmt::join(captions, "\n"));
}

std::vector<ButtonView> TappableButtons() {
    if (IsFading()) return {};
    std::vector<ButtonView> views;
    for (const Ref<Button>& button : FindAllByType<Button>()) {
        const Ref<TouchArea> area = button->node.Get<TouchArea>();
        if (!area || !button->IsLive() || !button->IsAtRest()) continue;
        const Vec3 center = area->node.ToWorld(At(area->center));
        // Under has to return the button's own area: another area on top at the centre rules the
        // button out, even if its edges are free.
        if (IsOnScreen({.center = center}) && TouchArea::Under(Vec2(center)) == area) {
            views.push_back(Describe(button, Vec2(center)));
        }
    }
    return views;
}

std::optional<ButtonView> FindButton(std::string_view name) {
    for (const ButtonView& view : TappableButtons()) {
        // The first match wins, so a name without its number picks whichever of several numbered
        // buttons the search returns first.
        if (view.HasName(name)) return view;
    }
    return {};
}

std::vector<std::string> VisibleTexts() {
    std::vector<Ref<Text>> texts = FindAllByType<Text>();
    // The developers' frame rate is measured on the machine's clock, so no two runs of a script show the same one.
    if (DebugTool::Exists()) std::erase(texts, DebugTool::Instance()->mFPS);
    return VisibleAmong(texts);
}

bool ShowsText(std::string_view part) {
    // Each text is searched separately, so a part that runs across two of them is not found.
    return std::ranges::any_of(VisibleTexts(),
                               [part](const std::string& text) { return text.find(part) != text.npos; });
}

std::vector<std::string> PlayingSounds() {
    std::vector<std::string> names;
    for (const Ref<AudioSource>& source : FindAllByType<AudioSource>()) {
        // A clip playing on two sources is listed twice.
        if (source->IsPlaying() && source->clip) names.push_back(source->clip->Name());
    }
    return names;
}

Vec2 LayoutToPixels(Vec2 point) {
    if (const Ref<Camera> camera = Camera::Main2D()) return Vec2(camera->WorldToScreen(At(point)));
    // Without a 2D camera the layout is stretched over the whole screen: half of LAYOUT_SIZE lands
    // in the middle.
    return point / LAYOUT_SIZE * Vec2(Screen::Width(), Screen::Height());
}

}  // namespace brisken::screen_reader
