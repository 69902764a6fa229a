/*
 * Drives three popups: one for a planet's trophy, one for an unlocked contents and one for a
 * planet's newly opened modes. In each, ReadLayout resolves the widgets from the layout and keeps
 * the close button's subscription; Set, which comes after it, stores what the getters return and
 * fills the widgets. The file-local helpers hold what the popups share, such as drawing the
 * planet's sprite and answering the back key.
 */
#include "lobby/pages/notices/TrophyPopup.h"

#include <cctype>

#include "lobby/pages/popups/PopupButtons.h"
#include "lobby/widgets/MedalIndicator.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ProgressComponent.h"

namespace {

using ContentsKind = UserDataRecords::ContentsType;

// The names feed ContentsTextKey, so changing one changes the localization key that is looked up.
// A value without a case gives "None" and so the key contents_none.
const char* ContentsName(ContentsKind contents) {
    switch (contents) {
    case ContentsKind::Enhance: return "Enhance";
    case ContentsKind::Skill: return "Skill";
    case ContentsKind::Lab: return "Lab";
    case ContentsKind::Module: return "Module";
    case ContentsKind::Expedition: return "Expedition";
    case ContentsKind::ExchangePanel: return "ExchangePanel";
    case ContentsKind::DimensionTravel: return "DimensionTravel";
    case ContentsKind::Item: return "Item";
    case ContentsKind::Armory: return "Armory";
    case ContentsKind::EndlessMode: return "EndlessMode";
    case ContentsKind::SubChapter2: return "SubChapter2";
    case ContentsKind::SubChapter3: return "SubChapter3";
    case ContentsKind::FusionTower: return "FusionTower";
    case ContentsKind::Skin: return "Skin";
    case ContentsKind::Operation: return "Operation";
    case ContentsKind::ArmoryExpansion: return "ArmoryExpansion";
    case ContentsKind::Card: return "Card";
    case ContentsKind::Renovation: return "Renovation";
    case ContentsKind::HiddenChapterSpace: return "HiddenChapterSpace";
    default: return "None";
    }
}

// Loads the sprite once for all the images, and not at all when the list is empty. Without a
// resource manager the images get a null sprite, which replaces whatever they showed.
void ShowPlanet(const std::vector<platform::Ref<platform::Image>>& images, const std::string& planetId) {
    if (images.empty()) return;
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    const platform::SpritePtr sprite = resources != nullptr ? resources->LoadPlanetSprite(planetId) : nullptr;
    for (const auto& image : images)
        if (platform::Image* shown = image.Get()) shown->SetSprite(sprite);
}

// Hands one medal's threshold to its mark together with max, the diamond threshold, so all four
// marks share the gauge's scale.
void Mark(const platform::Ref<MedalIndicator>& medal, int threshold, int max) {
    MedalIndicator* mark = medal.Get();
    if (mark == nullptr) return;
    mark->SetCount(threshold, max);
    // Without a diamond threshold there is no gauge to stand on: the marks stay at its start.
    if (max < 1 && !mark->isFixed) mark->SetPosition(0.0f);
}

// A template because the three popups each declare their own OnClickClose. It returns false while
// the popup is not interactable, leaving the key unhandled.
template <class Popup> bool CloseOnBack(Popup& popup) {
    if (!popup.IsInteractable()) return false;
    popup.OnClickClose();
    return true;
}

} // namespace

void TrophyPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    imagePlanets = LayoutRefList<platform::Image>(*this, params, "imagePlanets");
    imageTrophy = LayoutRef<platform::Image>(*this, params, "imageTrophy");
    // trophyInfos is optional: a missing key or a value that is not an array leaves the list as it
    // is.
    if (const auto entries = params.find("trophyInfos"); entries != params.end() && entries->is_array()) {
        for (const auto& entry : *entries) {
            TrophyInfo info;
            // A missing type reads as 0 and is cast straight to the enum; the value is not checked
            // against its members.
            info.type = static_cast<TrophyType>(entry.value("type", 0));
            if (const auto fx = entry.find("fx"); fx != entry.end() && fx->is_array()) {
                for (const auto& path : *fx) {
                    // Entries that are not strings, and paths that find no object, are skipped, so
                    // an info may end up with fewer effects than the layout lists.
                    if (!path.is_string()) continue;
                    if (platform::Transform* found = GetTransform().Find(path.get<std::string>()))
                        info.fx.emplace_back(&found->GetGameObject());
                }
            }
            trophyInfos.push_back(std::move(info));
        }
    }
    progress = LayoutRef<ProgressComponent>(*this, params, "progress");
    silverMedal = LayoutRef<MedalIndicator>(*this, params, "silverMedal");
    goldMedal = LayoutRef<MedalIndicator>(*this, params, "goldMedal");
    platinumMedal = LayoutRef<MedalIndicator>(*this, params, "platinumMedal");
    diamondMedal = LayoutRef<MedalIndicator>(*this, params, "diamondMedal");
    textTechPoint = LayoutRef<platform::Text>(*this, params, "textTechPoint");
    clicks_.push_back(BindButton(*this, params, "buttonClose", &TrophyPopup::OnClickClose));
}

void TrophyPopup::Set(const std::string& planetId, std::int32_t medals, TrophyType trophy) {
    // Stored before the planet row is looked up, so the getters answer even when the row has no
    // data and the function returns early.
    planetId_ = planetId;
    medals_ = medals;
    trophy_ = trophy;
    ShowPlanet(imagePlanets, planetId);
    const MasterPlanet planet = MasterData::GetPlanet(planetId);
    if (!planet.ByteBuffer()) return;

    if (platform::Image* image = imageTrophy.Get()) {
        GlobalResourceManager* resources = GlobalResourceManager::Instance();
        image->SetSprite(resources != nullptr ? resources->LoadTrophySprite(trophy) : nullptr);
    }
    const int diamond = planet.DiamondTrophy();
    if (ProgressComponent* gauge = progress.Get()) gauge->Set(medals, diamond);
    Mark(silverMedal, planet.SilverTrophy(), diamond);
    Mark(goldMedal, planet.GoldTrophy(), diamond);
    Mark(platinumMedal, planet.PlatinumTrophy(), diamond);
    // The diamond mark gets its own threshold as the maximum: with silver at 10 and diamond at 40,
    // silver is 10 of 40 and diamond 40 of 40.
    Mark(diamondMedal, diamond, diamond);
    // Each object is switched either on or off, so effects left on by an earlier Set go out. An
    // object listed under two types follows the later entry.
    for (const TrophyInfo& info : trophyInfos)
        for (const auto& fx : info.fx)
            if (platform::GameObject* object = fx.Get()) object->SetActive(info.type == trophy);
    if (platform::Text* text = textTechPoint.Get())
        text->SetText(platform::Format("+{0}", {MasterData::ContentsSetting().TechPointPerTrophy()}));
}

bool TrophyPopup::OnBackKey() { return CloseOnBack(*this); }

// Words are run together with no separator: EndlessMode gives contents_endlessmode.
std::string UnlockPopup::ContentsTextKey(ContentsKind contents) {
    std::string name = ContentsName(contents);
    // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
    // char first.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "contents_" + name;
}

void UnlockPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    textContents = LayoutRef<platform::Text>(*this, params, "textContents");
    clicks_.push_back(BindButton(*this, params, "buttonClose", &UnlockPopup::OnClickClose));
}

void UnlockPopup::Set(ContentsKind contents) {
    contents_ = contents;
    if (platform::Text* text = textContents.Get()) text->SetText(Localization::Get(ContentsTextKey(contents)));
}

bool UnlockPopup::OnBackKey() { return CloseOnBack(*this); }

void PlanetContentsPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    imagePlanets = LayoutRefList<platform::Image>(*this, params, "imagePlanets");
    textWildAndChallenge = LayoutRef<LocalizationText>(*this, params, "textWildAndChallenge");
    toggleWildAndChallenge = LayoutRef<ToggleUIComponent>(*this, params, "toggleWildAndChallenge");
    clicks_.push_back(BindButton(*this, params, "buttonClose", &PlanetContentsPopup::OnClickClose));
}

void PlanetContentsPopup::Set(const std::string& planetId, ContentsType contents) {
    planetId_ = planetId;
    ShowPlanet(imagePlanets, planetId);
    // The function captures the id by value, so it does not depend on the caller's string if the
    // label runs it after Set has returned.
    if (LocalizationText* label = textWildAndChallenge.Get())
        label->SetLocalizeFunction([planetId] {
            return Localization::Format("open_wild_and_challenge_alert_p1", {Localization::GetPlanetName(planetId)});
        });
    SetToggle(toggleWildAndChallenge, contents == ContentsType::WildAndChallenge);
}

bool PlanetContentsPopup::OnBackKey() { return CloseOnBack(*this); }
