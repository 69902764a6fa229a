#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace OrvAsset {

// The digit pictures of a number font and the distances between characters.
struct NumberTextAsset {
    std::vector<platform::SpritePtr> numbers; // by digit value
    float numberGap = 0.0f;
    platform::SpritePtr dot;
    float dotGap = 0.0f;
    platform::SpritePtr comma;
    float commaGap = 0.0f;
};

using NumberTextAssetPtr = std::shared_ptr<const NumberTextAsset>;

enum class NumberAlignment : int32_t { CENTER = 0, LEFT = 1, RIGHT = 2 };

// An integer drawn digit by digit with sprites, optionally with thousands separators and a fixed
// decimal point (the dot before the last floatingPoint digits), as a row of element components of
// type T. Elements are the active T components found below the object at the first refresh, plus
// copies of the template made when a longer number needs them; surplus ones are disabled, never
// destroyed. No minus sign exists in the font: a negative value shows as zero.
template <class T> class NumberTextBase : public platform::Component {
public:
    using AlignmentType = NumberAlignment;

    T* Template() const { return template_.Get(); }
    void SetTemplate(T* element) { template_ = element; }

    int Value() const { return value_; }
    void SetValue(int value) { SetAndRefresh(value_, value); }
    int FloatingPoint() const { return floatingPoint_; }
    void SetFloatingPoint(int places) { SetAndRefresh(floatingPoint_, places); }
    AlignmentType Alignment() const { return alignment_; }
    void SetAlignment(AlignmentType alignment) { SetAndRefresh(alignment_, alignment); }
    const NumberTextAssetPtr& Asset() const { return asset_; }
    void SetAsset(NumberTextAssetPtr asset) {
        if (asset == asset_) return;
        asset_ = std::move(asset);
        Refresh();
    }
    platform::Vector2 Offset() const { return offset_; }
    void SetOffset(platform::Vector2 offset) {
        if ((offset - offset_).SqrMagnitude() < 9.9999994e-11f) return;
        offset_ = offset;
        Refresh();
    }
    float Alpha() const { return alpha_; }
    // The alpha of the shown characters; a hidden one takes it when a later number shows it again. A
    // fading number rewrites only the digits it draws, not the room it keeps for longer ones.
    void SetAlphaValue(float alpha) {
        if (alpha == alpha_) return;
        alpha_ = alpha;
        if (!LateInitialize()) return;
        for (size_t i = 0; i < shown_; ++i) {
            if (T* e = elements_[i].Get()) SetAlpha(*e, alpha);
        }
        if (shown_ < elements_.size()) hiddenMissedAlpha_ = true;
    }
    // Rewrites the alpha every frame, for elements whose colour something else changes.
    bool AutoRefreshAlpha() const { return autoRefreshAlpha_; }
    void SetAutoRefreshAlpha(bool value) {
        autoRefreshAlpha_ = value;
        if (value) ReturnToUpdatePass();
    }

    // Index 0 is the rightmost character.
    const std::vector<platform::Ref<T>>& Elements() const { return elements_; }

    void Refresh() {
        // Until its object is first active the elements cannot be collected; Start draws the number then.
        if (!LateInitialize()) return;
        T* templ = template_.Get();
        if (!asset_ || templ == nullptr) return;
        const NumberTextAsset& a = *asset_;
        const size_t shownBefore = shown_;
        const size_t madeBefore = elements_.size();
        int b = std::max(value_, 0);
        int groups = 0;
        int digits = 0;
        int commas = 0;
        int k = 0;
        // With a dot, at least one integer digit and every decimal place are shown (0.05, 0.00).
        const int minDigits = useDot_ && floatingPoint_ >= 1 ? floatingPoint_ + 1 : 1;
        while (true) {
            CheckSprite(k);
            T* element = elements_[static_cast<size_t>(k)].Get();
            // Pointed at, not copied: a copy of a shared picture per character counts its owners twice.
            static const platform::SpritePtr kNone;
            const platform::SpritePtr* sprite = &kNone;
            bool digit = false;
            if (groups % 4 == 3 && useComma_) {
                sprite = &a.comma;
                ++commas;
                ++groups;
            } else if (useDot_ && floatingPoint_ >= 1 && k == floatingPoint_) {
                sprite = &a.dot;
            } else {
                if (!a.numbers.empty()) {
                    sprite = &a.numbers[static_cast<size_t>(
                        std::min(b % 10, static_cast<int>(a.numbers.size()) - 1))];
                }
                ++digits;
                if (k >= floatingPoint_) ++groups;
                b /= 10;
                digit = true;
            }
            if (element != nullptr) {
                SetSprite(*element, *sprite);
                SetEnable(*element, true);
                // Hidden while the alpha changed: it shows the alpha of the number, as the others do.
                const size_t index = static_cast<size_t>(k);
                if (hiddenMissedAlpha_ && index >= shownBefore && index < madeBefore) SetAlpha(*element, alpha_);
            }
            ++k;
            if (digit && b == 0 && digits >= minDigits) break;
        }
        const int last = k - 1;

        const float width = a.numberGap * float(digits - 1) + a.commaGap * float(commas) +
                            (floatingPoint_ >= 1 ? a.dotGap : 0.0f);
        float x = alignment_ == AlignmentType::LEFT
                      ? width
                      : (alignment_ == AlignmentType::CENTER ? width * 0.5f : 0.0f);
        for (int i = 0; i <= last; ++i) {
            if (T* element = elements_[static_cast<size_t>(i)].Get()) {
                PlaceAt(*element, {x + offset_.x, offset_.y, 0.0f});
            }
            x -= GapAfter(i);
        }
        // Past the characters shown before, every element is disabled already.
        shown_ = static_cast<size_t>(last) + 1;
        for (size_t i = shown_; i < shownBefore; ++i) {
            if (T* element = elements_[i].Get()) SetEnable(*element, false);
        }
        if (shown_ >= madeBefore) hiddenMissedAlpha_ = false;
    }

    // Forgets the elements and collects them again.
    void Build() {
        isInitialized_ = false;
        elements_.clear();
        shown_ = 0;
        Refresh();
        SetAlpha(alpha_);
    }

    // Applies the alpha to every element, disabled ones included.
    void SetAlpha(float alpha) {
        LateInitialize();
        for (auto& element : elements_) {
            if (T* e = element.Get()) SetAlpha(*e, alpha);
        }
        hiddenMissedAlpha_ = false;
    }

    // Collects the elements once the object is active (the active ones below it); false before.
    bool LateInitialize() {
        if (isInitialized_) return true;
        if (!GetGameObject().ActiveInHierarchy()) return false;
        isInitialized_ = true;
        elements_.clear();
        for (T* element : GetGameObject().template GetComponentsInChildren<T>())
            elements_.emplace_back(element);
        // Collected in whatever state they were authored: the first number may have to disable any of them.
        shown_ = elements_.size();
        hiddenMissedAlpha_ = false;
        useDot_ = asset_ && asset_->dot;
        useComma_ = asset_ && asset_->comma;
        return true;
    }

    void CheckSprite(int index) {
        if (index < static_cast<int>(elements_.size())) return;
        T* templ = template_.Get();
        platform::Transform* parent = templ ? templ->GetTransform().Parent() : nullptr;
        elements_.emplace_back(templ ? CloneElement(*templ, parent) : nullptr);
    }

protected:
    void Start() override {
        Refresh();
        SetAlpha(alpha_);
    }
    void Update() override {
        // A battle keeps a thousand and more numbers in flight: one that only waits leaves the pass.
        if (autoRefreshAlpha_) {
            SetAlpha(alpha_);
        } else {
            LeaveUpdatePass();
        }
    }

    virtual void SetEnable(T& element, bool value) = 0;
    virtual void SetSprite(T& element, const platform::SpritePtr& sprite) = 0;
    virtual void SetAlpha(T& element, float alpha) = 0;
    // A copy of the template element under parent.
    virtual T* CloneElement(T& original, platform::Transform* parent) = 0;

    // A new object like the original's (name, pose, rectangle) holding a fresh T.
    static T* CloneObject(T& original, platform::Transform* parent) {
        platform::GameObject* copy =
            platform::GameObject::Create(original.GetGameObject().Name() + "(Clone)", parent);
        const platform::Transform& from = original.GetTransform();
        copy->GetTransform().SetLocalScale(from.LocalScale());
        copy->GetTransform().SetLocalRotationZ(from.LocalRotationZ());
        if (const auto* rect = original.GetGameObject().template GetComponent<platform::RectTransform>()) {
            platform::RectTransform& r = platform::RectTransform::Of(*copy);
            r.SetAnchorMin(rect->AnchorMin());
            r.SetAnchorMax(rect->AnchorMax());
            r.SetPivot(rect->Pivot());
            r.SetSizeDelta(rect->SizeDelta());
        }
        copy->GetTransform().SetLocalPosition(from.LocalPosition());
        return copy->AddComponent<T>();
    }

private:
    template <class V> void SetAndRefresh(V& field, V value) {
        if (field == value) return;
        field = value;
        Refresh();
    }

    float GapAfter(int k) const {
        const NumberTextAsset& a = *asset_;
        if (floatingPoint_ < 1) return useComma_ && k % 4 > 1 ? a.commaGap : a.numberGap;
        if (!useComma_) return k == floatingPoint_ ? a.dotGap : a.numberGap;
        if (k <= floatingPoint_)
            return k == floatingPoint_ - 1 || k == floatingPoint_ ? a.dotGap : a.numberGap;
        return (k - 1 - floatingPoint_) % 4 > 1 ? a.commaGap : a.numberGap;
    }

    static void PlaceAt(T& element, platform::Vector3 position) {
        if (auto* rect = element.GetGameObject().template GetComponent<platform::RectTransform>()) {
            rect->SetLocalPosition(position);
        } else {
            element.GetTransform().SetLocalPosition(position);
        }
    }

    platform::Ref<T> template_;
    AlignmentType alignment_ = AlignmentType::CENTER;
    platform::Vector2 offset_;
    NumberTextAssetPtr asset_;
    int value_ = 0;
    int floatingPoint_ = 0;
    float alpha_ = 1.0f;
    bool autoRefreshAlpha_ = false;
    bool isInitialized_ = false;
    std::vector<platform::Ref<T>> elements_;
    // The leading elements that may be enabled (the rest are disabled), and whether a hidden element
    // missed an alpha SetAlphaValue gave the shown ones.
    size_t shown_ = 0;
    bool hiddenMissedAlpha_ = false;
    bool useDot_ = false;
    bool useComma_ = false;
};

} // namespace OrvAsset
