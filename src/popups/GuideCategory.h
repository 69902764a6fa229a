#pragma once

#include <string>
#include <vector>

#include "foundation/UIComponent.h"
#include "platform/math/Color.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class GameObject;
class Text;
}
class GuidePopup;
class ToggleUIComponent;

// A page button of the guide's side list; its object's name is the page id it opens. A button bound to
// a planet stays hidden until the planet's stages (all of them with openClearAll, else the main ones)
// are cleared on Easy; it decides that once, when first shown.
class GuidePageButton : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::Button> button;
    platform::Ref<ToggleUIComponent> toggleHidden;
    std::string openPlanetId;
    bool openClearAll = false;
    platform::Ref<platform::Text> textTitle;
    platform::Color selectedColor{1.0f, 0.85f, 0.4f, 1.0f};

    void Set(bool isHidden);
    bool IsSelected() const { return isSelected_; }
    void SetIsSelected(bool value);
    bool IsHidden() const { return isHidden_; }
    // Whether the player's record keeps the button hidden.
    bool ComputeHidden() const;

protected:
    void OnEnable() override;

private:
    bool isSelected_ = false;
    bool isHidden_ = false;
    bool decided_ = false;
};

// One category of the side list: its page buttons below it, a press on one opens its page.
class GuideCategory : public OrvAsset::UIComponent {
public:
    std::string id;
    platform::Ref<platform::GameObject> pages;
    std::vector<platform::Ref<GuidePageButton>> pageButtons;

    const std::string& Id() const { return id; }
    // Remembers the popup and collects the page buttons below the category.
    void Initialize(GuidePopup& popup);
    void SetExpand(bool expand);
    void OnClick() {}
    void OnClickPage(const platform::GameObject& pressed);
    void OnSelect(const std::string& pageId);

private:
    platform::Ref<GuidePopup> guidePopup_;
};
