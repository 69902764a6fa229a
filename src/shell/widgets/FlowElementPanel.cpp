/*
 * Runs a row of items sideways through a panel and keeps it filled. Reset collects the panel's
 * children into the row, and Update waits until enough time has gathered before it calls Move.
 * Move lays the row out from its first item, adds a copy at the end while the row is too short,
 * and sends items that have left on the left to the back. The order of the elements list is the
 * order on screen, so the first item's position carries the whole row from one move to the next.
 */
#include "shell/widgets/FlowElementPanel.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace {

// The settings that images, raw images and texts have in common; the caller copies what belongs to
// one kind.
void CopyGraphic(const platform::Graphic& from, platform::Graphic& to) {
    to.SetColor(from.GetColor());
    to.SetMaterial(from.GetMaterial());
    to.SetRaycastTarget(from.RaycastTarget());
    to.SetEnabled(from.Enabled());
}

// A copy of an item for the row: its rectangle and pose, what it draws, and its children likewise.
platform::GameObject* CopyElement(const platform::GameObject& original, platform::Transform& parent) {
    platform::GameObject* copy = platform::GameObject::Create(original.Name() + "(Clone)", &parent);
    copy->SetActive(original.ActiveSelf());
    const platform::Transform& from = original.GetTransform();
    // Without a rectangle there are no anchors or size to carry over, so the plain local position
    // is used.
    if (const auto* rect = original.GetComponent<platform::RectTransform>()) {
        platform::RectTransform& r = platform::RectTransform::Of(*copy);
        r.SetAnchorMin(rect->AnchorMin());
        r.SetAnchorMax(rect->AnchorMax());
        r.SetPivot(rect->Pivot());
        r.SetSizeDelta(rect->SizeDelta());
        r.SetAnchoredPosition(rect->AnchoredPosition());
    } else {
        copy->GetTransform().SetLocalPosition(from.LocalPosition());
    }
    copy->GetTransform().SetLocalScale(from.LocalScale());
    copy->GetTransform().SetLocalRotationZ(from.LocalRotationZ());
    // One graphic is copied per object, the first found in this order. Components of other kinds
    // are not carried over, so a copy shows the item but does not act like it.
    if (const auto* image = original.GetComponent<platform::Image>()) {
        auto* made = copy->AddComponent<platform::Image>();
        made->SetSprite(image->GetSprite());
        made->SetType(image->GetType());
        made->SetFillAmount(image->FillAmount());
        CopyGraphic(*image, *made);
    } else if (const auto* raw = original.GetComponent<platform::RawImage>()) {
        auto* made = copy->AddComponent<platform::RawImage>();
        made->SetTexture(raw->GetTexture());
        made->SetUvRect(raw->UvRect());
        CopyGraphic(*raw, *made);
    } else if (const auto* text = original.GetComponent<platform::Text>()) {
        auto* made = copy->AddComponent<platform::Text>();
        made->SetText(text->GetText());
        made->SetFont(text->Font());
        made->SetFontSize(text->FontSize());
        made->SetGlyphOffset(text->GlyphOffset());
        made->SetAlignment(text->Alignment());
        made->SetHorizontalOverflow(text->HorizontalOverflow());
        made->SetVerticalOverflow(text->VerticalOverflow());
        made->SetLineSpacing(text->LineSpacing());
        CopyGraphic(*text, *made);
    }
    for (int i = 0; i < from.ChildCount(); ++i) {
        CopyElement(from.GetChild(i)->GetGameObject(), copy->GetTransform());
    }
    return copy;
}

float Width(const platform::RectTransform& rect) { return rect.GetRect().width; }

}  // namespace

void FlowElementPanel::Start() {
    // Seconds between moves: 30 gives about 0.033. Values below 2, zero and negatives included,
    // give one second, which also avoids a division by zero.
    updateTime = 1.0f / static_cast<float>(updateFrame < 2 ? 1 : updateFrame);
    Reset();
}

// Children without a RectTransform are left out. Copies made earlier are children too, so another
// Reset takes them in as ordinary items.
void FlowElementPanel::Reset() {
    elements.clear();
    const platform::Transform& panel = GetTransform();
    for (int i = 0; i < panel.ChildCount(); ++i) {
        if (auto* rect = panel.GetChild(i)->GetGameObject().GetComponent<platform::RectTransform>()) {
            elements.emplace_back(rect);
        }
    }
    addedElementIndex = 0;
    // An empty panel switches itself off; calling Reset once it has children switches it on again.
    SetEnabled(!elements.empty());
}

void FlowElementPanel::Update() {
    // Items may be destroyed from outside, and Move dereferences every entry, so dead references
    // have to go first.
    std::erase_if(elements, [](const platform::Ref<platform::RectTransform>& e) { return !e; });
    if (elements.empty()) {
        SetEnabled(false);
        return;
    }
    const float frameTime = useUnscaledTime ? platform::Time::UnscaledDeltaTime() : platform::Time::DeltaTime();
    time += frameTime;
    if (time < updateTime) return;
    time = 0.0f;
    Move(frameTime);
}

void FlowElementPanel::Move(float frameTime) {
    platform::RectTransform* panel = GetRectTransform();
    const float panelWidth = panel != nullptr ? Width(*panel) : 0.0f;
    const size_t count = elements.size();
    // Only the first item's position is read; the others are placed edge to edge behind it, so a
    // changed width closes up by itself. Their y stays as it is.
    float x = elements.front()->AnchoredPosition().x + frameTime * moveSpeed;
    for (size_t i = 0; i < count; ++i) {
        platform::RectTransform& element = *elements[i];
        element.SetAnchoredPosition({x, element.AnchoredPosition().y});
        const float width = Width(element);
        x += width;
        // Only the last item can meet this, and count was taken before the loop, so a move adds at
        // most one copy and a wide gap fills over several moves. An item without width would never
        // fill the row, so it starts no copy.
        if (width > 0.0f && i + 1 == elements.size() && x < panelWidth) {
            // The index keeps growing and wraps by the current length: with two items the first
            // copy is of entry 0, and the next, with three in the row, of entry 1.
            const size_t source = static_cast<size_t>(addedElementIndex) % elements.size();
            platform::GameObject* copy = CopyElement(elements[source]->GetGameObject(), GetTransform());
            elements.emplace_back(&platform::RectTransform::Of(*copy));
            ++addedElementIndex;
        }
    }
    // An item 100 wide goes to the back at x -101 but not at -100. The next item, placed at -1,
    // becomes the first, so the row goes on without a jump. The bound of count ends the loop even
    // if every item is out on the left.
    for (size_t i = 0; i < count; ++i) {
        platform::RectTransform& first = *elements.front();
        if (!(first.AnchoredPosition().x < -Width(first))) break;
        // The reference is copied before erase, which would otherwise destroy the entry still
        // needed for push_back.
        platform::Ref<platform::RectTransform> moved = elements.front();
        elements.erase(elements.begin());
        elements.push_back(moved);
    }
}
