#pragma once

#include <string>

#include "foundation/UIComponent.h"
#include "platform/math/Color.h"
#include "platform/scene/Ref.h"

namespace platform {
class Text;
}

// One effect row of a status list: a property's localized name ("status_" + property) and its value,
// coloured good or bad.
class StatusComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::Text> textName;
    platform::Ref<platform::Text> textValue;
    platform::Color goodColor{0.3f, 1.0f, 0.45f, 1.0f};
    platform::Color badColor{1.0f, 0.35f, 0.3f, 1.0f};

    void Initialize() { Clear(); }
    void Clear();
    // A signed whole value; good when its sign agrees with positiveIsGood.
    void SetEffect(int value, const std::string& property, bool positiveIsGood);
    // A ratio always shown good.
    void SetEffect(float value, const std::string& property);

    const std::string& Property() const { return property_; }
    bool IsGood() const { return good_; }

private:
    void Show(const std::string& property, const std::string& value, bool good);

    std::string property_;
    bool good_ = true;
};
