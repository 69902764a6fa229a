/*
 * Runs the technology tree: it gathers the nodes below it, tints them by state and shows an
 * information panel for the node touched. Initialize has to run before Set, since Set looks for
 * nodes in the list that Initialize fills. A click goes from a node's event to OnClickTech, which
 * reads the states stored by the last Set to choose between the research and reset toggles.
 * Scrolling is followed separately, to show a marker once the content has moved far from the
 * centre.
 */
#include "lobby/pages/lab/TechPanel.h"

#include <algorithm>
#include <cstdlib>

#include "lobby/pages/UserInfoPage.h"
#include "lobby/pages/lab/TechComponent.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "playerdata/Common.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// Hides or shows the whole object, while Switch below changes the on or off state of one that
// stays visible.
void Show(const platform::Ref<ToggleUIComponent>& toggle, bool shown) {
    if (ToggleUIComponent* t = toggle.Get()) t->GetGameObject().SetActive(shown);
}

void Switch(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

// The description of a technology as the information panel shows it, in the current language.
std::string Description(const std::string& desc, int argument, std::int64_t value, std::int64_t value2) {
    const std::string text = Localization::GetDescription(desc);
    if (text.empty()) return text;
    // Has to come before Format, while the text still holds its placeholders.
    const std::string colored = Common::GetColoredParameterText(text);
    // Values are shown without their sign: the sentence says which way they go.
    if (argument == 2) return platform::Format(colored, {std::llabs(value), std::llabs(value2)});
    if (argument == 1) return platform::Format(colored, {std::llabs(value)});
    // With any other argument count the text is returned without passing through Format.
    return colored;
}

// Where the pivot goes on one axis: as near to `at` as keeps the extent [min, max] about the pivot inside
// [low, high]; centred when it does not fit.
float Hold(float at, float low, float high, float min, float max) {
    // With the area from -300 to 300 and an extent of -100 to 100, the pivot may lie from -200 to
    // 200, so a wish for 260 becomes 200. An extent of -400 to 400 gives 100 and -100, which are
    // crossed; the middle, 0, is used, as std::clamp requires its bounds in order.
    const float first = low - min;
    const float last = high - max;
    if (first > last) return (first + last) / 2.0f;
    return std::clamp(at, first, last);
}

// Puts the information panel over the node, held wholly inside the panel's parent (the tree's area) so it
// never hangs over the page's tabs or the lobby's menu bar: near an edge it is pushed inward.
void MoveTo(OrvAsset::UITransitionComponent& panel, TechComponent& node) {
    platform::Transform* parent = panel.GetTransform().Parent();
    if (parent == nullptr) return;
    platform::RectTransform& area = platform::RectTransform::Of(parent->GetGameObject());
    const auto corners = platform::RectTransform::Of(node.GetGameObject()).GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the node's centre wherever its
    // pivot is.
    const platform::Vector3 centre{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f, 0.0f};
    platform::Vector2 local;
    // Brings the centre into the area's own coordinates, where the limits below are measured. If
    // that fails the panel stays where it was.
    if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            area, platform::RectTransformUtility::WorldToScreenPoint(nullptr, centre), nullptr, local))
        return;
    platform::RectTransform& rect = platform::RectTransform::Of(panel.GetGameObject());
    const platform::Rect room = area.GetRect();
    const platform::Rect own = rect.GetRect();
    const platform::Vector3 scale = rect.LocalScale();
    // The panel's rectangle is measured before its own scale, so its edges are multiplied by it to
    // get the size it takes up in the parent.
    const platform::Vector2 at{Hold(local.x, room.XMin(), room.XMax(), own.XMin() * scale.x, own.XMax() * scale.x),
                               Hold(local.y, room.YMin(), room.YMax(), own.YMin() * scale.y, own.YMax() * scale.y)};
    // The anchored position counts from the anchor's point in the parent, not from the parent's pivot.
    const platform::Vector2 anchor{room.x + rect.AnchorMin().x * room.width, room.y + rect.AnchorMin().y * room.height};
    // With an area starting at -500 and 1000 wide, an anchor of 0 lies at -500, so a pivot wanted
    // at -400 is written as 100. Only the lower anchor is used, which suits a panel whose two
    // anchors coincide.
    rect.SetAnchoredPosition({at.x - anchor.x, at.y - anchor.y});
}

} // namespace

void TechPanel::Initialize() {
    // A second run would gather the nodes again and subscribe to each one twice.
    if (isInitialized_) return;
    isInitialized_ = true;
    for (TechComponent* tech : GetGameObject().GetComponentsInChildren<TechComponent>(true)) techs_.emplace_back(tech);
    const std::string price = platform::Format("{0}", {MasterData::ContentsSetting().TechPricePoint()});
    for (const platform::Ref<platform::Text>& label : textTechPrice) {
        if (platform::Text* t = label.Get()) t->SetText(price);
    }
    const platform::Ref<TechPanel> self = this;
    for (const platform::Ref<TechComponent>& ref : techs_) {
        TechComponent* tech = ref.Get();
        if (tech == nullptr) continue;
        tech->Initialize();
        clicks_.push_back(tech->OnClick().Subscribe([self](TechComponent* clicked) {
            if (TechPanel* panel = self.Get()) panel->OnClickTech(clicked);
        }));
    }
    if (platform::ScrollRect* view = scroll.Get()) {
        scrolled_ = view->OnValueChanged().Subscribe([self](platform::Vector2) {
            if (TechPanel* panel = self.Get()) panel->OnScroll();
        });
    }
    // A panel for information only never offers research or reset; OnClickTech leaves these
    // toggles alone in that case.
    if (isForInfo) {
        Show(toggleResearch, false);
        Show(toggleReset, false);
    }
    HideInfoPanel();
}

void TechPanel::Set(const std::map<std::string, TechStateType>& states) {
    // The map is replaced, not merged: an id left out now reads as None in StateOf, while its node
    // keeps its last tint.
    techStates_ = states;
    for (const auto& entry : techStates_) {
        const std::string& techId = entry.first;
        const auto node = std::find_if(techs_.begin(), techs_.end(), [&techId](const platform::Ref<TechComponent>& t) {
            return t && t->Id() == techId;
        });
        // States without a node are passed over, and if several nodes share an id only the first
        // is tinted.
        if (node != techs_.end()) (*node)->Set(entry.second);
    }
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) {
        if (UserInfoPage* header = ui->GetOpenedPage<UserInfoPage>()) header->Refresh();
    }
}

void TechPanel::Set(std::span<const std::string> researchedIds) { Set(Common::GetAllTechState(researchedIds)); }

void TechPanel::HideInfoPanel() {
    if (OrvAsset::UITransitionComponent* panel = infoPanel.Get()) panel->HideImmediately();
}

TechStateType TechPanel::StateOf(const std::string& techId) const {
    const auto found = techStates_.find(techId);
    // An id without a stored state gives None, which changes no toggle in OnClickTech.
    return found != techStates_.end() ? found->second : TechStateType::None;
}

void TechPanel::OnClickTech(TechComponent* tech) {
    // Touching the selected node again closes the panel, and passing null does the same. Clearing
    // the selection lets the next touch on that node open it anew.
    if (tech == nullptr || tech == selected_.Get()) {
        if (OrvAsset::UITransitionComponent* panel = infoPanel.Get()) panel->Hide();
        selected_ = nullptr;
        return;
    }
    const std::string techId = tech->Id();
    const MasterTech master = MasterData::GetTech(techId);
    if (LocalizationText* title = textInfoTitle.Get()) title->SetKey(Localization::GetNameKey(techId));
    if (LocalizationText* desc = textInfoDesc.Get()) {
        const std::string descId = master.ByteBuffer() ? master.Desc().value_or(std::string()) : std::string();
        const int argument = master.ByteBuffer() ? master.Argument() : 0;
        const std::int64_t value = master.ByteBuffer() ? master.Value() : 0;
        const std::int64_t value2 = master.ByteBuffer() ? master.Value2() : 0;
        // The function owns copies of the values, so the label can build its text again later
        // without this panel or the master row.
        desc->SetLocalizeFunction([descId, argument, value, value2] { return Description(descId, argument, value, value2); });
    }
    if (!isForInfo) {
        switch (StateOf(techId)) {
        case TechStateType::Activated: {
            bool followerActivated = false;
            if (master.ByteBuffer()) {
                for (const std::string& next : MasterData::GetNextEnumerable(master))
                    followerActivated = followerActivated || StateOf(next) == TechStateType::Activated;
            }
            // A technology can be reset only while none of those that follow it is activated: if A
            // leads to B and both are activated, A shows the reset toggle off and B has to go
            // first.
            Switch(toggleReset, !followerActivated);
            Show(toggleResearch, false);
            Show(toggleReset, true);
            break;
        }
        case TechStateType::Available:
        case TechStateType::Disabled:
            // Both states show the research toggle; it is on only for an available node, so a
            // disabled one shows it switched off.
            Switch(toggleResearch, StateOf(techId) == TechStateType::Available);
            Show(toggleResearch, true);
            Show(toggleReset, false);
            break;
        case TechStateType::None: break;
        }
    }
    if (OrvAsset::UITransitionComponent* panel = infoPanel.Get()) {
        // Placed before it is shown, so the panel does not appear at the former node first.
        MoveTo(*panel, *tech);
        panel->Show();
    }
    selected_ = tech;
}

void TechPanel::OnScroll() {
    platform::ScrollRect* view = scroll.Get();
    OrvAsset::UITransitionComponent* marker = navigation.Get();
    if (view == nullptr || view->Content() == nullptr || view->Viewport() == nullptr || marker == nullptr) return;
    const platform::Rect viewRect = view->Viewport()->GetRect();
    const platform::Vector2 h{viewRect.width / 2.0f, viewRect.height / 2.0f};
    const platform::Vector2 p = view->Content()->AnchoredPosition();
    const platform::Vector2 mv = navigationViewMargin;
    const platform::Vector2 m = navigationMargin;
    // The marker is wanted once the content has moved more than half the view plus a margin on
    // either axis. For a view 800 wide and a margin of 100, that is beyond 500 to the left or
    // right.
    const bool wanted = p.x < -(mv.x + h.x) || p.x > mv.x + h.x || p.y < -(h.y + mv.y) || p.y > h.y + mv.y;
    const auto hold = [](float at, float half, float margin) {
        // Limits the offset to half the view less the margin, on the side it already lies: with a
        // half of 400 and a margin of 50, 600 becomes 350 and -600 becomes -350, while 200 stays.
        return at > 0.0f ? std::min(at, half - margin) : std::max(at, margin - half);
    };
    const platform::Vector2 q{hold(p.x, h.x, m.x), hold(p.y, h.y, m.y)};
    // Continuing those numbers, an offset of 600 places the marker at 350 - 600 = -250. An offset
    // within the limit gives 0 on that axis.
    platform::RectTransform::Of(marker->GetGameObject()).SetAnchoredPosition({q.x - p.x, q.y - p.y});
    // A marker still in its opening transition counts as shown, so the stream of scroll events
    // does not start Show over and over.
    const bool shown = marker->IsShown() || marker->IsShowing();
    if (wanted && !shown) marker->Show();
    if (!wanted && shown) marker->Hide();
}
