/*
 * Dresses one node of the technology tree and reports clicks on it. Initialize gives the node its
 * picture, tag and name from the master row, while Set only tints it, so states can change often
 * without loading sprites again.
 */
#include "lobby/pages/lab/TechComponent.h"

#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/Localization.h"

void TechComponent::Initialize() {
    const MasterTech master = MasterData::GetTech(id);
    if (!master.ByteBuffer()) return;
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    // The sprite is looked up by the row's Desc value, not by the node's id.
    platform::SpritePtr picture = resources->LoadTechSprite(master.Desc().value_or(std::string()));
    // Noted now because the pointer is moved into the image on the next line and cannot be tested
    // afterwards.
    const bool hasPicture = picture != nullptr;
    if (platform::Image* node = image.Get()) node->SetSprite(std::move(picture));
    if (platform::Image* tag = iconTag.Get()) {
        const std::string tagId = master.Tag().value_or(std::string());
        if (tagId.empty()) {
            tag->GetGameObject().SetActive(false);
        } else {
            tag->SetSprite(resources->LoadSprite(tagId));
            tag->GetGameObject().SetActive(true);
        }
    }
    if (platform::Text* name = testName.Get()) name->SetText(hasPicture ? std::string() : Localization::GetName(id));
}

void TechComponent::Set(TechStateType state) {
    platform::Image* node = image.Get();
    // Without a picture the lines are not tinted either, as they copy its colour.
    if (node == nullptr) return;
    switch (state) {
    case TechStateType::Activated: node->SetColor(colorActivated); break;
    case TechStateType::Available: node->SetColor(colorAvailable); break;
    case TechStateType::Disabled: node->SetColor(colorDisabled); break;
    case TechStateType::None: break;
    }
    for (const platform::Ref<platform::Image>& line : lines) {
        if (platform::Image* l = line.Get()) l->SetColor(node->GetColor());
    }
}

// Passes the node itself, so one handler can serve many nodes.
void TechComponent::OnClickButton() { onClick_.Invoke(this); }
