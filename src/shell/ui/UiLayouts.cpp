/*
 * Supplies interface templates from content records and applies the parameters shared by pages and
 * popups. Install hands ReadTemplate to the template system; it maps a path to a record key,
 * parses and checks the layout, and returns a factory that fills an object from it. Filling a
 * registered element class then reaches ReadElement, which runs before the element's own
 * ReadLayout.
 */
#include "shell/ui/UiLayouts.h"

#include <memory>

#include "foundation/GlobalLogger.h"
#include "platform/records/JsonParse.h"
#include "platform/scene/Templates.h"
#include "shell/ContentAsset.h"

namespace {

using Json = platform::ObjectLayout::Json;

// A missing key and a value that is not a string both give an empty string, so callers need no
// check of their own.
std::string Text(const Json& params, const char* key) {
    const auto found = params.find(key);
    return found != params.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Matching is exact and case-sensitive: "POPUP" gives the band starting at 20000, while "popup",
// like an absent layerType, falls through to NORMAL at 10000.
UILayerType LayerTypeNamed(const std::string& name) {
    const std::pair<const char*, UILayerType> bands[] = {
        {"BACKGROUND", UILayerType::BACKGROUND}, {"BASE", UILayerType::BASE},       {"NORMAL", UILayerType::NORMAL},
        {"MAIN_PAGE", UILayerType::MAIN_PAGE},   {"POPUP", UILayerType::POPUP},     {"OVERLAY", UILayerType::OVERLAY},
        {"SCREEN", UILayerType::SCREEN},
    };
    for (const auto& [bandName, band] : bands) {
        if (name == bandName) return band;
    }
    return UILayerType::NORMAL;
}

// An empty factory is the answer for each failure here: a path outside the known prefixes, an
// unreadable record or an invalid layout.
platform::Templates::Factory ReadTemplate(std::string_view path) {
    // "UI/<folder>/<name>", and the global templates by their bare names ("Main", "GlobalUIManager").
    // Tutorial sequences ("Sequence/Tutorial/<name>") are layouts in <content>/sequence/tutorial/, the
    // cutscenes ("Sequence/Cutscene/<id>") in <content>/sequence/cutscene/, the
    // planets' art ("Planet/planet_<id>") in <content>/ui/Planet/, the operations' ("Operation/operation_<id>")
    // in <content>/ui/Operation/, the guide's pages ("Guide/guide_<id>") in <content>/ui/Guide/, the
    // products' visuals ("Package/<product id>") in <content>/ui/Package/.
    constexpr std::string_view kPrefix = "UI/";
    constexpr std::string_view kTutorialPrefix = "Sequence/Tutorial/";
    constexpr std::string_view kCutscenePrefix = "Sequence/Cutscene/";
    constexpr std::string_view kPlanetPrefix = "Planet/";
    constexpr std::string_view kOperationPrefix = "Operation/";
    constexpr std::string_view kGuidePrefix = "Guide/";
    constexpr std::string_view kPackagePrefix = "Package/";
    std::string key;
    if (path.starts_with(kTutorialPrefix)) {
        key = "sequence/tutorial/" + std::string(path.substr(kTutorialPrefix.size()));
    } else if (path.starts_with(kCutscenePrefix)) {
        key = "sequence/cutscene/" + std::string(path.substr(kCutscenePrefix.size()));
    } else if (path.starts_with(kPlanetPrefix) || path.starts_with(kOperationPrefix) ||
               path.starts_with(kGuidePrefix) || path.starts_with(kPackagePrefix)) {
        // The prefix stays part of the key here, unlike "UI/" below: "Guide/guide_2" becomes
        // "ui/Guide/guide_2", but "UI/Popup/Shop" becomes "ui/Popup/Shop".
        key = "ui/" + std::string(path);
    } else if (!path.starts_with(kPrefix) && path.find('/') != std::string_view::npos) {
        // A slash without a known prefix means the path belongs to no layout folder; only bare
        // names such as "Main" go on, as "ui/Main".
        return {};
    } else {
        key = "ui/" + std::string(path.starts_with(kPrefix) ? path.substr(kPrefix.size()) : path);
    }
    std::string text;
    std::string error;
    if (!ReadContentRecordText(key, text, error)) return {};
    auto node = std::make_shared<Json>();
    try {
        *node = platform::ParseJsonText(text);
        // Checking inside the try rejects a bad layout before any object has been filled from it.
        platform::ObjectLayout::Check(*node, key);
    } catch (const std::exception& failure) {
        GlobalLogger::LogError(LogCategory::UI, std::string("Invalid layout ") + failure.what());
        return {};
    }
    // The factory owns the parsed layout through the shared pointer, so it outlives this call, and
    // copies of the factory share one tree instead of parsing again.
    return [node](platform::GameObject& root) { platform::ObjectLayout::Fill(*node, root); };
}

}  // namespace

void UiLayouts::Install() {
    platform::Templates::SetSource(&ReadTemplate);
}

// The element arrives as a UIBase, so the casts below find out at run time which further
// parameters apply to it.
void UiLayouts::ReadElement(UIBase& element, const Json& params) {
    element.layerType = LayerTypeNamed(Text(params, "layerType"));
    // An absent flag reads as false, but value() throws when the key holds something other than a
    // boolean, where Text would fall back.
    element.isPassingInput = params.value("isPassingInput", false);
    if (auto* page = dynamic_cast<UIPage*>(&element)) {
        page->isBackgroundPage = params.value("isBackgroundPage", false);
        page->bgmKey = Text(params, "bgmKey");
    }
    if (auto* popup = dynamic_cast<UIPopup*>(&element)) {
        popup->sfxOpenKey = Text(params, "sfxOpenKey");
        popup->sfxCloseKey = Text(params, "sfxCloseKey");
    }
    // The element's own canvas group drives its transition.
    element.SetMainCanvasGroup(element.GetGameObject().GetComponent<platform::CanvasGroup>());
    element.SetMainPanel(element.GetGameObject().GetComponent<platform::RectTransform>());
}
