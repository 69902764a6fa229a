#pragma once

#include <vector>

#include "foundation/NumberTextBase.h"
#include "platform/scene/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace OrvAsset {

// A world-space number with its own digit sprites and thousands separators, without a decimal
// point. The base renderer is the first (rightmost) character and the model of the others. No
// minus sign exists: a negative value shows as zero.
class SpriteNumberFont : public platform::Component {
public:
    using AlignmentType = NumberAlignment;

    platform::SpriteRenderer* BaseSprite() const { return baseSprite_.Get(); }
    void SetBaseSprite(platform::SpriteRenderer* renderer) { baseSprite_ = renderer; }
    AlignmentType alignment = AlignmentType::CENTER;
    std::vector<platform::SpritePtr> numbers; // digits 0 to 9
    float numberGap = 0.0f;
    platform::SpritePtr comma;
    float commaGap = 0.0f;

    int Value() const { return value_; }
    void SetValue(int value) {
        if (value == value_) return;
        value_ = value;
        Refresh();
    }
    const std::vector<platform::Ref<platform::SpriteRenderer>>& Sprites() const { return sprites_; }
    void Refresh();

protected:
    void Start() override;

private:
    platform::Ref<platform::SpriteRenderer> baseSprite_;
    int value_ = 0;
    std::vector<platform::Ref<platform::SpriteRenderer>> sprites_;
    bool useComma_ = false;
    bool started_ = false;
};

} // namespace OrvAsset
