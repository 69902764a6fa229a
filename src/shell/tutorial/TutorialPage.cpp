/*
 * Reads the page's screens and indicator templates from layout data, then shows one screen at a
 * time and hangs indicators for registered objects. ReadLayout fills the two lists that SetScreen
 * and CreateIndicator later search. OnOpen and OnClose keep the static opened_ reference through
 * which tutorial steps reach the page.
 */
#include "shell/tutorial/TutorialPage.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/ui/LayoutRefs.h"

namespace {

// Takes either the enum's number or its name, so 1 and "WhiteBlock" give the same screen. A
// missing value arrives as null and becomes None.
TutorialPage::ScreenType ScreenNamed(const nlohmann::ordered_json& value) {
    if (value.is_number_integer()) return static_cast<TutorialPage::ScreenType>(value.get<int>());
    const std::string name = value.is_string() ? value.get<std::string>() : std::string();
    if (name == "WhiteBlock") return TutorialPage::ScreenType::WhiteBlock;
    if (name == "BlackBlock") return TutorialPage::ScreenType::BlackBlock;
    return TutorialPage::ScreenType::None;
}

}  // namespace

void TutorialPage::ReadLayout(const nlohmann::ordered_json& params) {
    // Both lists are emptied first, so reading a layout again replaces the entries instead of
    // doubling them.
    screenInfos.clear();
    if (const auto list = params.find("screenInfos"); list != params.end() && list->is_array()) {
        for (const auto& entry : *list) {
            ScreenInfo info;
            info.type = ScreenNamed(entry.value("type", nlohmann::ordered_json()));
            if (const auto paths = entry.find("objs"); paths != entry.end() && paths->is_array()) {
                for (const auto& path : *paths) {
                    // Paths are looked up from the page's own transform; one that finds nothing is
                    // dropped, so objs may be shorter than the authored list.
                    platform::Transform* found =
                        path.is_string() ? GetTransform().Find(path.get<std::string>()) : nullptr;
                    if (found != nullptr) info.objs.emplace_back(&found->GetGameObject());
                }
            }
            info.components = LayoutRefList<OrvAsset::UITransitionComponent>(*this, entry, "components");
            screenInfos.push_back(std::move(info));
        }
    }
    indicatorPrefabs.clear();
    if (const auto list = params.find("indicatorPrefabs"); list != params.end() && list->is_array()) {
        for (const auto& entry : *list)
            indicatorPrefabs.push_back({entry.value("name", ""), entry.value("prefab", "")});
    }
}

// Starts with no block screen and without playing a transition.
void TutorialPage::OnLoad() { SetScreen(ScreenType::None, true); }

void TutorialPage::OnOpen() {
    UIPage::OnOpen();
    opened_ = this;
}

void TutorialPage::OnClose() {
    // The check keeps a page that closes late from clearing the reference to another page opened
    // after it.
    if (opened_ == this) opened_.Reset();
}

void TutorialPage::OnDestroy() {
    // Repeated here for a page destroyed without OnClose having run.
    if (opened_ == this) opened_.Reset();
    UIPage::OnDestroy();
}

void TutorialPage::SetScreen(ScreenType type, bool immediately) {
    Screen = type;
    for (ScreenInfo& info : screenInfos) {
        // Entries of every other type are switched off in the same pass, so None hides both block
        // screens.
        const bool active = info.type == type;
        for (const auto& object : info.objs) {
            if (platform::GameObject* shown = object.Get()) shown->SetActive(active);
        }
        for (const auto& component : info.components) {
            OrvAsset::UITransitionComponent* panel = component.Get();
            if (panel == nullptr) continue;
            if (immediately) {
                // The immediate path applies the state whatever the panel shows now; the animated
                // paths below act only on a change, so setting the same screen twice does not
                // restart a transition.
                panel->ChangeImmediately(active);
            } else if (active && !panel->IsShown()) {
                panel->Show();
            } else if (!active && panel->IsShown()) {
                panel->Hide();
            }
        }
    }
}

bool TutorialPage::OnBackKey() {
    return Screen == ScreenType::WhiteBlock || Screen == ScreenType::BlackBlock;
}

void TutorialPage::CreateIndicator(const std::vector<IndicateObjectInfo>& infos) {
    for (const IndicateObjectInfo& info : infos) {
        if (Tutorial::GetObject(info.objectKey) == nullptr) continue;
        const IndicatorInfo* prefab = nullptr;
        for (const IndicatorInfo& candidate : indicatorPrefabs) {
            // With duplicate names the first authored entry wins.
            if (candidate.name == info.indicatorName) {
                prefab = &candidate;
                break;
            }
        }
        if (prefab == nullptr || !platform::Templates::Exists(prefab->prefab)) continue;
        // One indicator per key: a second call replaces the first rather than leaving it behind.
        if (const auto old = indicators.find(info.objectKey); old != indicators.end() && old->second)
            platform::Object::DestroyImmediate(old->second.Get());
        indicators[info.objectKey] = platform::Templates::Instantiate(prefab->prefab, &GetTransform());
    }
}

// Indicators are matched by object key alone; the indicator name plays no part. Unknown keys are
// passed over, so removing twice does no harm.
void TutorialPage::RemoveIndicator(const std::vector<IndicateObjectInfo>& infos) {
    for (const IndicateObjectInfo& info : infos) {
        const auto found = indicators.find(info.objectKey);
        if (found == indicators.end()) continue;
        if (platform::GameObject* indicator = found->second.Get()) platform::Object::Destroy(indicator);
        indicators.erase(found);
    }
}
