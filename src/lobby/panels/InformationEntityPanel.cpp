/*
 * Holds what the information panels draw alike: picture, name, enhancement mark, renovation badge
 * and empty state. ReadBaseLayout must bind the widgets first; InitializeBase then blanks them,
 * and a panel's Refresh picks the found or not-found state and sets the mark. Widgets the layout
 * leaves out are skipped, so a panel may have only some of them.
 */
#include "lobby/panels/InformationEntityPanel.h"

#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/Localization.h"

namespace {

void Show(platform::Component* part, bool shown) {
    if (part != nullptr) part->GetGameObject().SetActive(shown);
}

void SetLabel(LocalizationText* label, const std::string& text) {
    if (label == nullptr) return;
    // The localize function is dropped before the text is set, so the label holds plain text
    // instead of a localized one.
    label->SetLocalizeFunction(nullptr);
    label->SetText(text);
}

}  // namespace

void InformationPanelBase::ReadBaseLayout(const nlohmann::ordered_json& params) {
    image = LayoutRef<platform::Image>(*this, params, "image");
    textName = LayoutRef<LocalizationText>(*this, params, "textName");
    textEnhance = LayoutRef<LocalizationText>(*this, params, "textEnhance");
    imageMaxEnhance = LayoutRef<platform::Image>(*this, params, "imageMaxEnhance");
    imageRenovation = LayoutRef<platform::Image>(*this, params, "imageRenovation");
    statusPanel = LayoutRef<StatusEntityPanel>(*this, params, "statusPanel");
    toggleEmpty = LayoutRef<ToggleUIComponent>(*this, params, "toggleEmpty");
    renovationSprites.clear();
    if (const auto ids = params.find("renovationSprites"); ids != params.end() && ids->is_array()) {
        GlobalResourceManager* resources = GlobalResourceManager::Instance();
        for (const auto& id : *ids) {
            // An entry that is no string still takes its place as null, because the position
            // stands for the number of stats.
            renovationSprites.push_back(resources != nullptr && id.is_string()
                                            ? resources->LoadSprite(id.get<std::string>())
                                            : nullptr);
        }
    }
}

// The empty toggle is not touched here; the Set that follows in Initialize leads to a Refresh that
// can decide it.
void InformationPanelBase::InitializeBase() {
    if (platform::Image* picture = image.Get()) {
        picture->SetSprite(nullptr);
        picture->SetEnabled(false);
    }
    SetLabel(textName.Get(), std::string());
    SetLabel(textEnhance.Get(), std::string());
    Show(imageMaxEnhance.Get(), false);
    Show(imageRenovation.Get(), false);
    if (StatusEntityPanel* rows = statusPanel.Get()) rows->Initialize();
}

void InformationPanelBase::ShowFound(const platform::SpritePtr& sprite, const std::string& id) {
    if (platform::Image* picture = image.Get()) {
        picture->SetSprite(sprite);
        // A missing sprite disables the image, so no blank picture is drawn.
        picture->SetEnabled(sprite != nullptr);
    }
    // The name key, "name_" + id, as Localization::GetNameKey makes it.
    if (LocalizationText* name = textName.Get()) name->SetKey("name_", id);
    SetEmpty(false);
}

void InformationPanelBase::ShowNotFound() {
    if (platform::Image* picture = image.Get()) {
        picture->SetSprite(nullptr);
        picture->SetEnabled(false);
    }
    SetLabel(textName.Get(), std::string());
    if (StatusEntityPanel* rows = statusPanel.Get()) rows->Clear();
    SetEmpty(true);
}

void InformationPanelBase::SetEmpty(bool empty) {
    if (ToggleUIComponent* toggle = toggleEmpty.Get()) toggle->SetIsOn(empty);
}

// Shows one of three marks. Renovation stats win and hide the others; otherwise, with a maximum of
// 10, 0 gives an empty label, 3 gives "+3", and 10 or more gives the maximum image.
void InformationPanelBase::SetEnhanceMark(int enhance, int maxEnhance,
                                          const std::vector<UserDataRecords::RenovationInfo>* renovation,
                                          bool touchRenovation) {
    LocalizationText* mark = textEnhance.Get();
    if (touchRenovation && renovation != nullptr && !renovation->empty()) {
        SetLabel(mark, std::string());
        Show(mark, false);
        Show(imageMaxEnhance.Get(), false);
        if (platform::Image* badge = imageRenovation.Get()) {
            const size_t n = renovation->size();
            // n is at least 1 here, so n - 1 cannot wrap. Two stats take renovationSprites[1];
            // more stats than sprites give a null sprite.
            badge->SetSprite(n <= renovationSprites.size() ? renovationSprites[n - 1] : nullptr);
            Show(badge, true);
        }
        return;
    }
    if (enhance < maxEnhance) {
        SetLabel(mark, enhance >= 1 ? platform::Format("+{0}", {enhance}) : std::string());
        Show(mark, true);
        Show(imageMaxEnhance.Get(), false);
    } else {
        SetLabel(mark, std::string());
        Show(mark, false);
        Show(imageMaxEnhance.Get(), true);
    }
    // Hides a badge left from an earlier record, unless the caller asked to leave it alone.
    if (touchRenovation) Show(imageRenovation.Get(), false);
}
