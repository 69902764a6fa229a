/*
 * Runs the stage page of one planet. Set takes the mode and difficulty from the player's record,
 * fills two pools of stage buttons from the stage table and selects the saved stage; OnClickStage
 * then redraws what depends on the selection. The selected stage's prefab is instantiated under an
 * inactive holder and read for its time limit, waves and map. ReadLayout has to run before the
 * pools are made, since they are built from the button templates it reads. gameMode_ and
 * difficulty_ are the page's working values, which Set may lower when the contents or trophy do
 * not allow the player's choice.
 */
#include "lobby/pages/StageSelectionPage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foundation/GlobalLogger.h"
#include "foundation/ScrollRectExtension.h"
#include "foundation/UITransitionComponent.h"
#include "lobby/pages/CommandPage.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/widgets/ChallengeModePanel.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "lobby/widgets/StageMinimap.h"
#include "masterdata/MasterStageRules.h"
#include "shell/GlobalResourceManager.h"
#include "shell/PlayerSkinDataAsset.h"
#include "battle/stage/GameStage.h"
#include "masterdata/MasterData.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "playerdata/Common.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/DifficultyComponent.h"
#include "shell/widgets/ElementPanel.h"
#include "shell/widgets/ProgressComponent.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

void SetOn(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

// A toggle the layout does not have counts as off, so whatever is guarded by it is skipped.
bool IsOn(const platform::Ref<ToggleUIComponent>& toggle) {
    const ToggleUIComponent* t = toggle.Get();
    return t != nullptr && t->IsOn();
}

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (platform::Text* t = text.Get()) t->SetText(value);
}

// A localized text that follows language changes, or a plain one when no function is given.
void SetLocalized(const platform::Ref<LocalizationText>& text, std::function<std::string()> localize) {
    LocalizationText* t = text.Get();
    if (t == nullptr) return;
    t->SetLocalizeFunction(std::move(localize));
}

void SetPlain(const platform::Ref<LocalizationText>& text, const std::string& value) {
    LocalizationText* t = text.Get();
    if (t == nullptr) return;
    // Cleared before the text is set; a function left in place could bring the former localized
    // text back at the next language change.
    t->SetLocalizeFunction({});
    t->SetText(value);
}

void SetObjectActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.Get()) o->SetActive(active);
}

template <class T> void SetComponentActive(const platform::Ref<T>& component, bool active) {
    if (T* c = component.Get()) c->GetGameObject().SetActive(active);
}

std::string Number(std::int64_t value) { return platform::Format("{0}", {value}); }

// A stage button made from a layout node of the page's own layout; none when the node is missing or
// not a layout (logged).
OrvAsset::ObjectTemplate<StageComponent> ReadStageTemplate(const nlohmann::ordered_json& params, const char* key) {
    const auto node = params.find(key);
    if (node == params.end()) return {};
    // A bad node is reported by an exception. Catching it here costs the page only this one
    // template, while the rest of the layout is still read.
    try {
        platform::ObjectLayout::Check(*node, key);
    } catch (const std::runtime_error& error) {
        GlobalLogger::LogError(LogCategory::UI, std::string("StageSelectionPage: ") + error.what());
        return {};
    }
    // The lambda owns a copy of the node, so buttons can be built long after the layout parameters
    // are gone. It yields null when nothing is built or the built object carries no
    // StageComponent.
    return OrvAsset::ObjectTemplate<StageComponent>([layout = *node](platform::Transform* parent) -> StageComponent* {
        platform::GameObject* made = platform::ObjectLayout::Build(layout, parent);
        return made != nullptr ? made->GetComponent<StageComponent>() : nullptr;
    });
}

// The badge records' authored lists: the images and buttons by path, the backs by the type's name.
template <class Info> void ReadBadgeParts(const platform::Component& owner, const nlohmann::ordered_json& params,
                                          Info& info) {
    info.imageTitle = LayoutRefList<platform::Image>(owner, params, "imageTitle");
    info.imageIcon = LayoutRefList<platform::Image>(owner, params, "imageIcon");
    info.button = LayoutRefList<platform::Button>(owner, params, "button");
    info.imageBack = LayoutRefList<platform::Image>(owner, params, "imageBack");
}

// Entries are matched by the enum's name. A name outside the given types adds nothing, and an
// entry with an empty path is kept with a null sprite, so that type shows no back.
template <class Sprite, class Type>
std::vector<Sprite> ReadBadgeSprites(const nlohmann::ordered_json& params, std::initializer_list<Type> types,
                                     const char* (*nameOf)(Type)) {
    std::vector<Sprite> sprites;
    const auto list = params.find("sprites");
    if (list == params.end() || !list->is_array()) return sprites;
    for (const auto& entry : *list) {
        if (!entry.is_object()) continue;
        const std::string name = entry.value("type", std::string());
        const std::string path = entry.value("sprite", std::string());
        for (const Type type : types) {
            if (name == nameOf(type)) sprites.push_back({type, path.empty() ? nullptr : platform::MakeSprite(path)});
        }
    }
    return sprites;
}

// The first entry of a type wins when the layout lists it twice. A type not listed gives null,
// which ShowBadge then sets on the images, clearing the back of the type shown before.
template <class Sprites, class Type> platform::SpritePtr BackOf(const Sprites& sprites, Type type) {
    for (const auto& entry : sprites) {
        if (entry.type == type) return entry.sprite;
    }
    return nullptr;
}

void SetSprites(const std::vector<platform::Ref<platform::Image>>& images, const platform::SpritePtr& sprite) {
    for (const auto& image : images) {
        if (platform::Image* i = image.Get()) i->SetSprite(sprite);
    }
}

template <class Info> void ShowBadge(const Info& info, const platform::SpritePtr& title, const platform::SpritePtr& icon,
                                     const platform::SpritePtr& back) {
    SetSprites(info.imageTitle, title);
    SetSprites(info.imageIcon, icon);
    SetSprites(info.imageBack, back);
}

} // namespace

// Resolves the layout's keys into the page's references. The stage templates read near the end are
// what MakePools hands to the pools, so a pool made earlier would have no template to build from.
void StageSelectionPage::ReadLayout(const nlohmann::ordered_json& params) {
    sceneChangePanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "sceneChangePanel");
    textPlanet = LayoutRef<LocalizationText>(*this, params, "textPlanet");
    toggleTrophy = LayoutRef<ToggleUIComponent>(*this, params, "toggleTrophy");
    progressStar = LayoutRef<ProgressComponent>(*this, params, "progressStar");
    progressTrophy = LayoutRef<TrophyProgressComponent>(*this, params, "progressTrophy");
    stageScroll = LayoutRef<platform::ScrollRect>(*this, params, "stageScroll");
    toggleStageHeader = LayoutRef<ToggleUIComponent>(*this, params, "toggleStageHeader");
    mainStageParent = LayoutObject(*this, params, "mainStageParent");
    specialStageParent = LayoutObject(*this, params, "specialStageParent");
    togglePrevPlanet = LayoutRef<ToggleUIComponent>(*this, params, "togglePrevPlanet");
    toggleNextPlanet = LayoutRef<ToggleUIComponent>(*this, params, "toggleNextPlanet");
    togglePlay = LayoutRef<ToggleUIComponent>(*this, params, "togglePlay");
    togglePlayCost = LayoutRef<ToggleUIComponent>(*this, params, "togglePlayCost");
    togglePlayCostLife = LayoutRef<ToggleUIComponent>(*this, params, "togglePlayCostLife");
    togglePlayCostGold = LayoutRef<ToggleUIComponent>(*this, params, "togglePlayCostGold");
    textPlayCostLife = LayoutRef<platform::Text>(*this, params, "textPlayCostLife");
    textPlayCostGold = LayoutRef<platform::Text>(*this, params, "textPlayCostGold");
    infoPanel = LayoutObject(*this, params, "infoPanel");
    textStage = LayoutRef<LocalizationText>(*this, params, "textStage");
    toggleStageSubtype = LayoutRef<ToggleUIComponent>(*this, params, "toggleStageSubtype");
    stageSubtype = LayoutRef<platform::Image>(*this, params, "stageSubtype");
    toggleStageType = LayoutRef<ToggleUIComponent>(*this, params, "toggleStageType");
    stageIcon = LayoutRef<platform::Image>(*this, params, "stageIcon");
    textStageCategory = LayoutRef<LocalizationText>(*this, params, "textStageCategory");
    toggleHighScore = LayoutRef<ToggleUIComponent>(*this, params, "toggleHighScore");
    highScore = LayoutRef<platform::Text>(*this, params, "highScore");
    toggleStar = LayoutRef<ToggleUIComponent>(*this, params, "toggleStar");
    textStar1 = LayoutRef<platform::Text>(*this, params, "textStar1");
    textStar2 = LayoutRef<platform::Text>(*this, params, "textStar2");
    textStar3 = LayoutRef<platform::Text>(*this, params, "textStar3");
    difficultyComponents = LayoutRefList<DifficultyComponent>(*this, params, "difficultyComponents");
    toggleChallengeMode = LayoutRef<ToggleUIComponent>(*this, params, "toggleChallengeMode");
    challengeModePanel = LayoutRef<ChallengeModePanel>(*this, params, "challengeModePanel");
    toggleStageTime = LayoutRef<ToggleUIComponent>(*this, params, "toggleStageTime");
    textStageTime = LayoutRef<platform::Text>(*this, params, "textStageTime");
    minimapScroll = LayoutRef<platform::ScrollRect>(*this, params, "minimapScroll");
    minimap = LayoutRef<StageMinimap>(*this, params, "minimap");
    stageNoise = LayoutObject(*this, params, "stageNoise");
    toggleStageInfo = LayoutRef<ToggleUIComponent>(*this, params, "toggleStageInfo");
    toggleTimeline = LayoutRef<ToggleUIComponent>(*this, params, "toggleTimeline");
    toggleStartResource = LayoutRef<ToggleUIComponent>(*this, params, "toggleStartResource");
    textStartResource = LayoutRef<platform::Text>(*this, params, "textStartResource");
    toggleShieldMonster = LayoutRef<ToggleUIComponent>(*this, params, "toggleShieldMonster");
    toggleLargeMonster = LayoutRef<ToggleUIComponent>(*this, params, "toggleLargeMonster");
    textLargeMonster = LayoutRef<platform::Text>(*this, params, "textLargeMonster");
    landingMissionRewardPanel = LayoutRef<ElementPanel>(*this, params, "landingMissionRewardPanel");
    firstClearRewardPanel = LayoutRef<ElementPanel>(*this, params, "firstClearRewardPanel");
    normalRewardPanel = LayoutRef<ElementPanel>(*this, params, "normalRewardPanel");
    phaseRewardPanel = LayoutRef<ElementPanel>(*this, params, "phaseRewardPanel");
    tutorialRewardAlert = LayoutObject(*this, params, "tutorialRewardAlert");
    landingMissionRewardAlert = LayoutObject(*this, params, "landingMissionRewardAlert");
    toggleHardClearBonus = LayoutRef<ToggleUIComponent>(*this, params, "toggleHardClearBonus");
    imageHardClearBonusSkinLander = LayoutRef<platform::Image>(*this, params, "imageHardClearBonusSkinLander");
    imageHardClearBonusSkinDrone = LayoutRef<platform::Image>(*this, params, "imageHardClearBonusSkinDrone");
    textHardClearBonusSkinName = LayoutRef<LocalizationText>(*this, params, "textHardClearBonusSkinName");
    textHardClearBonusSkinEffect = LayoutRef<LocalizationText>(*this, params, "textHardClearBonusSkinEffect");
    // The block is optional: without it the badge lists stay empty and RefreshDifficulty has no
    // image or button of this badge to change.
    if (const auto mode = params.find("gameModeInfo"); mode != params.end() && mode->is_object()) {
        ReadBadgeParts(*this, *mode, gameModeInfo);
        gameModeInfo.sprites = ReadBadgeSprites<GameModeSpriteInfo>(
            *mode, {MasterGameModeType::Standard, MasterGameModeType::Challenge, MasterGameModeType::Endless},
            &MasterSchema::EnumNameMasterGameModeType);
    }
    if (const auto level = params.find("difficultyInfo"); level != params.end() && level->is_object()) {
        ReadBadgeParts(*this, *level, difficultyInfo);
        // None is listed as well, because RefreshDifficulty shows a tutorial stage under None and
        // looks its back up by that type.
        difficultyInfo.sprites = ReadBadgeSprites<DifficultySpriteInfo>(
            *level,
            {MasterDifficultyType::None, MasterDifficultyType::Easy, MasterDifficultyType::Normal,
             MasterDifficultyType::Hard},
            &MasterSchema::EnumNameMasterDifficultyType);
        difficultyInfo.toggleTutorial = LayoutRefList<ToggleUIComponent>(*this, *level, "toggleTutorial");
    }
    mainStageTemplate = ReadStageTemplate(params, "mainStageTemplate");
    specialStageTemplate = ReadStageTemplate(params, "specialStageTemplate");
    BindButtons(params);
}

void StageSelectionPage::OnLoad() {
    UIPage::OnLoad();
    MakePools();
}

// Makes the two button pools, main and special, each under its own parent. Both share the same
// setup, so a click in either list ends in OnClickStage.
void StageSelectionPage::MakePools() {
    const auto init = [this](StageComponent& button) {
        // A button starts hidden. Set activates the ones it fills, and FindShown counts only
        // active ones.
        button.GetGameObject().SetActive(false);
        // The subscription is kept by the page, as SubscribeClick hands it to the caller and the
        // result must not be dropped.
        clickHandlers_.push_back(button.SubscribeClick([this](StageComponent* clicked) { OnClickStage(clicked); }));
    };
    const auto transformOf = [](const platform::Ref<platform::GameObject>& parent) {
        platform::GameObject* object = parent.Get();
        return object != nullptr ? &object->GetTransform() : nullptr;
    };
    mainStageComponents_ =
        std::make_unique<FlexibleList<StageComponent>>(mainStageTemplate, transformOf(mainStageParent), 1, init);
    specialStageComponents_ = std::make_unique<FlexibleList<StageComponent>>(
        specialStageTemplate, transformOf(specialStageParent), 1, init);
}

void StageSelectionPage::OnOpen() {
    UIPage::OnOpen();
    SetComponentActive(challengeModePanel, false);
    SetObjectActive(infoPanel, true);
    if (OrvAsset::UITransitionComponent* panel = sceneChangePanel.Get()) panel->ShowImmediately();
    // The dimming is taken back in OnClose; the two calls belong together.
    if (LobbyPage* lobby = GlobalUIManager::Instance()->GetOpenedPage<LobbyPage>()) lobby->SetBackgroundDimmed(true);
}

void StageSelectionPage::OnBeginShow() {
    UIPage::OnBeginShow();
    StartRoutine(LayoutRoutine());
}

// Started at each show. It restores the scroll position saved at the last close once the list can
// be measured.
platform::Routine StageSelectionPage::LayoutRoutine() {
    // The list has its size only once the layout has run over the new buttons.
    co_await platform::NextFrame{};
    co_await platform::NextFrame{};
    // The saved position goes in first and the focus second, so the selected stage has the last
    // word over where the list was left.
    if (platform::ScrollRect* scroll = stageScroll.Get()) scroll->SetVerticalNormalizedPosition(scrollPosition_);
    FocusStage();
}

// Shows one planet, both when the page is opened and when the arrows move to a neighbour. It needs
// the player's record to exist. Mode and difficulty are settled before any button is filled, and
// the saved stage is selected only after the fill is complete. An id without a planet row ends
// both fills at once and returns.
void StageSelectionPage::Set(const std::string& planetId, MasterPlayContentsType playContents) {
    // The page can be set before OnLoad has made the pools.
    if (!mainStageComponents_) MakePools();
    UserData& user = *UserData::Data();
    playContents_ = playContents;
    planetId_ = planetId;
    gameMode_ = user.GameMode();
    difficulty_ = user.Difficulty();

    const MasterPlanet planet = MasterData::GetPlanet(planetId);
    const bool planetExists = static_cast<bool>(planet.ByteBuffer());
    // The function already follows language changes by itself, so it is replaced only when the
    // planet differs.
    if (planetId != localizedPlanet_) {
        localizedPlanet_ = planetId;
        SetLocalized(textPlanet, [planetId] { return Localization::GetPlanetName(planetId); });
    }

    if (playContents == MasterPlayContentsType::Sub) {
        SetOn(toggleStageHeader, false);
        // Sub contents are not shown in Endless mode, so the page falls back to Standard.
        if (gameMode_ == MasterGameModeType::Endless) gameMode_ = MasterGameModeType::Standard;
    } else {
        SetOn(toggleStageHeader,
              playContents == MasterPlayContentsType::Main && planetExists && planet.SpecialStageCount() > 0);
    }
    // Challenge and Endless are fixed to Normal. This comes before the trophy check below: a
    // player set to Challenge and Hard on a planet without a trophy gets Normal here and Standard
    // there, and so ends at Standard, Normal.
    if (gameMode_ == MasterGameModeType::Challenge || gameMode_ == MasterGameModeType::Endless)
        difficulty_ = MasterDifficultyType::Normal;

    // Begin and End enclose one refill of a pool. Each path out of this method has to reach End
    // for both lists, which is why the early return below calls it too.
    mainStageComponents_->Begin();
    specialStageComponents_->Begin();
    if (!planetExists) {
        mainStageComponents_->End();
        specialStageComponents_->End();
        return;
    }

    // Planet numbers count from 1, so planet 1 has nothing before it.
    SetOn(togglePrevPlanet, planet.Number() > 1);
    const MasterPlanet next = MasterData::GetPlanet(planet.Next());
    // The next planet has to exist, be open, meet its unlock rule and also be marked in the
    // player's own record. OnClickNextPlanet relies on this toggle and does not test the next
    // planet again.
    SetOn(toggleNextPlanet, next.ByteBuffer() && next.IsOpen() && MasterData::IsUnlockAble(next) &&
                                user.GetPlanetInfo(next.Id().value_or("")).ul);

    planetInfo_ = user.GetPlanetInfo(planetId);
    trophy_ = planetInfo_.GetTrophy();
    SetComponentActive(challengeModePanel, false);
    if (ProgressComponent* stars = progressStar.Get()) stars->Set(planetInfo_.TotalStarCount(), planet.TotalStarCount());
    if (trophy_ > 0) {
        if (ChallengeModePanel* panel = challengeModePanel.Get()) panel->Initialize();
        if (TrophyProgressComponent* medals = progressTrophy.Get())
            medals->Set(planetInfo_.mc, planet.DiamondTrophy(), static_cast<TrophyType>(trophy_));
        SetOn(toggleTrophy, true);
    } else {
        SetOn(toggleTrophy, false);
        // Challenge and Hard need a trophy on this planet. Both are lowered before the buttons are
        // filled, so the stars and icons drawn on them match the mode the page really uses.
        if (gameMode_ == MasterGameModeType::Challenge) gameMode_ = MasterGameModeType::Standard;
        if (difficulty_ == MasterDifficultyType::Hard) difficulty_ = MasterDifficultyType::Normal;
    }

    // Each stage opens with a clear of the one before it in master order, the first with the planet.
    bool canPlay = planetInfo_.ul;
    // The stage table is walked in place (a refill of a planet shown before makes nothing new).
    if (const auto& stages = MasterData::StageList()) {
        for (const MasterStage& stage : *stages) {
            if (!MasterData::IsMainOrSub(stage.ContentsType()) || stage.PlanetId() != planetId) continue;
            // Special and main stages go to different lists, but the canPlay chain runs through
            // both in table order.
            FlexibleList<StageComponent>& pool = stage.IsSpecial() ? *specialStageComponents_ : *mainStageComponents_;
            StageComponent* button = pool.GetNext();
            if (button == nullptr) continue;
            const UserData::StageInfo info = user.GetStageInfo(planetId, stage.IsSpecial(), stage.StageNumber());
            // Uses canPlay as the row before left it. With stage 1 cleared and stage 2 not, stage
            // 2 is playable and stage 3 is closed.
            button->Set(planet, difficulty_, gameMode_, planetInfo_, stage, info, canPlay);
            button->GetGameObject().SetActive(true);
            canPlay = info.ec || info.nc;
        }
    }
    mainStageComponents_->End();
    specialStageComponents_->End();

    // A stored 0 selects stage 1, as stage numbers count from 1.
    if (planetInfo_.ss == 0) planetInfo_.ss = 1;
    // Has to follow both End calls, since FindShown looks among the active buttons of the finished
    // lists. When no button matches, the old selection is dropped and the details are left alone.
    OnClickStage(FindShown(planetInfo_.sp, planetInfo_.ss));

    if (CommandPage* command = GlobalUIManager::Instance()->GetOpenedPage<CommandPage>())
        command->SetPlanet(playContents, planet.Number());
    ShowHardClearBonus(planet);

    for (const auto& component : difficultyComponents) {
        if (DifficultyComponent* c = component.Get()) c->Set(difficulty_);
    }
    isSet_ = true;
}

// Finds the visible button of a stage number in one of the two lists, or null. An inactive button
// may still hold a stage from an earlier fill, so activity is tested before the number; without
// that test a stage of another planet could be picked.
StageComponent* StageSelectionPage::FindShown(bool isSpecial, int number) const {
    const FlexibleList<StageComponent>* pool = isSpecial ? specialStageComponents_.get() : mainStageComponents_.get();
    if (pool == nullptr) return nullptr;
    for (const auto& ref : pool->List()) {
        StageComponent* button = ref.Get();
        if (button == nullptr || !button->GetGameObject().ActiveSelf()) continue;
        if (button->MasterStage().ByteBuffer() && button->MasterStage().StageNumber() == number) return button;
    }
    return nullptr;
}

void StageSelectionPage::SelectStage(bool isSpecial, int number) { OnClickStage(FindShown(isSpecial, number)); }

// Used when the clicked button has no stage record or its prefab cannot be loaded. With the
// selection emptied, the arrows, the ranking and the star info find no button and do nothing, and
// Play is switched off.
void StageSelectionPage::ClearDetails() {
    SetPlain(textStage, "");
    SetPlain(textStageCategory, "");
    if (StageMinimap* map = minimap.Get()) map->Set(nullptr, difficulty_, gameMode_);
    if (platform::GameObject* noise = stageNoise.Get()) noise->SetActive(false);
    SetOn(togglePlay, false);
    selectedStage_ = nullptr;
}

// The single path by which the selection changes: taps, Set, SelectStage and the stage arrows all
// end here. Null only removes the old selection. For a real stage the order matters: the prefab is
// loaded before the parts that read it, and the challenge panel is set before the play cost, which
// is computed from it.
void StageSelectionPage::OnClickStage(StageComponent* button) {
    if (StageComponent* previous = selectedStage_.Get()) previous->SetIsSelected(false);
    selectedStage_ = button;
    if (button == nullptr) return;
    button->SetIsSelected(true);

    const MasterStage& stage = button->MasterStage();
    // ShowStageTemplate reads the prefab loaded here, so a failed load leaves through
    // ClearDetails.
    if (!stage.ByteBuffer() || !LoadStage(stage)) {
        ClearDetails();
        return;
    }
    const int number = stage.StageNumber();
    if (playContents_ == MasterPlayContentsType::Sub) {
        const std::string property = stage.StageProperty().value_or("");
        SetLocalized(textStage, [property] { return Localization::GetName(property); });
        if (platform::Image* image = stageSubtype.Get()) {
            GlobalResourceManager* resources = GlobalResourceManager::Instance();
            image->SetSprite(resources != nullptr ? resources->LoadStagePropertySprite(property) : nullptr);
        }
        SetOn(toggleStageSubtype, true);
    } else {
        // On a planet with special stages the title says which kind the number belongs to, since
        // main 3 and special 3 can both exist. Elsewhere the plain number is enough.
        if (button->MasterPlanet().ByteBuffer() && button->MasterPlanet().SpecialStageCount() > 0) {
            const char* key = stage.IsSpecial() ? "special_p1" : "main_p1";
            // Key and number are captured by value: the function runs again at a language change,
            // when the button may already hold another stage.
            SetLocalized(textStage, [key, number] { return Localization::Format(key, {number}); });
        } else {
            SetPlain(textStage, Number(number));
        }
        SetOn(toggleStageSubtype, false);
    }
    const bool showType = gameMode_ != MasterGameModeType::Endless;
    SetOn(toggleStageType, showType);
    // In Endless the type panel is hidden, so its text and icon are not refreshed; they are set
    // again on the next selection outside Endless.
    if (showType) {
        const MasterStageType type = stage.StageType();
        SetLocalized(textStageCategory, [type] { return Localization::GetStageCategory(type); });
        if (platform::Image* image = stageIcon.Get()) {
            GlobalResourceManager* resources = GlobalResourceManager::Instance();
            image->SetSprite(resources != nullptr ? resources->LoadStageTypeSprite(type) : nullptr);
        }
    }

    ShowStageTemplate(stage);
    ShowRewards(stage, UserData::Data()->GetStageInfo(stage.PlanetId().value_or(""), stage.IsSpecial(), number));

    const bool tutorial = stage.IsTutorial();
    const bool challenge = trophy_ > 0 && !tutorial && gameMode_ == MasterGameModeType::Challenge;
    // Set before ShowPlayCost, because GetGameSetting reads this toggle to decide whether the
    // panel's challenge modes belong to the game setting.
    SetOn(toggleChallengeMode, challenge);
    SetOn(togglePlay, button->CanPlay());
    if (challenge) {
        if (ChallengeModePanel* panel = challengeModePanel.Get()) panel->Set(stage);
    }
    SetOn(toggleHighScore, !tutorial);
    const int starScore = stage.StarScore();
    SetOn(toggleStar, starScore >= 1 && gameMode_ == MasterGameModeType::Standard);
    if (!tutorial) ShowHighScore(stage);
    // Asks the toggle itself, so the three texts are skipped both when stars do not apply and when
    // the layout has no star toggle.
    if (IsOn(toggleStar)) {
        // The steps are whole thirds of the full score. A star score of 1000 gives 333, 666 and
        // 1000; the last text uses the score itself, so the remainder lost in the division does
        // not lower it.
        SetText(textStar1, Number(starScore / 3));
        SetText(textStar2, Number(2 * (starScore / 3)));
        SetText(textStar3, Number(starScore));
    }
    ShowPlayCost();
    // Records the selection under the page's planet, so that the next Set for this planet opens on
    // it.
    UserData::Data()->SetPlanetSelectedStage(planetId_, stage.IsSpecial(), number);
    RefreshDifficulty();
    // On first opening the list may not have its size yet, which is why LayoutRoutine focuses once
    // more later.
    FocusStage();
}

// Looks the component up afresh from stage_, so it gives null once the template has been dropped.
GameStage* StageSelectionPage::Stage() const {
    platform::GameObject* made = stage_.Get();
    return made != nullptr ? made->GetComponent<GameStage>() : nullptr;
}

// Clears the loaded record along with the object. If the record stayed, it would go on naming a
// stage whose template no longer exists.
void StageSelectionPage::DropStage() {
    if (platform::GameObject* made = stage_.Get()) platform::Object::Destroy(made);
    stage_ = nullptr;
    loadedStage_ = {};
}

// Makes the stage's prefab the page's one template and tells whether that worked. The former
// template is destroyed first, so at most one is held. The prefab is looked up by planetId_, which
// Set must have stored already.
bool StageSelectionPage::LoadStage(const MasterStage& stage) {
    // The same stage selected again keeps the template it has read.
    if (stage_ && loadedStage_.ByteBuffer() && MasterData::IsSame(loadedStage_, stage)) return true;
    DropStage();
    if (!stageHolder_) {
        // Inactive, so a template made under it wakes nothing: it is only read.
        platform::GameObject* holder = platform::GameObject::Create("StageTemplate", &GetTransform());
        holder->SetActive(false);
        stageHolder_ = holder;
    }
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    const GlobalResourceManager::Template found =
        resources != nullptr ? resources->LoadStagePrefab(planetId_, stage.StageNumber(), stage.IsSpecial())
                             : GlobalResourceManager::Template{};
    platform::GameObject* made = found ? found.Instantiate(&stageHolder_->GetTransform()) : nullptr;
    // A prefab without a GameStage cannot be read by the page, so it is destroyed and treated as
    // not found.
    if (made != nullptr && made->GetComponent<GameStage>() == nullptr) {
        platform::Object::Destroy(made);
        made = nullptr;
    }
    stage_ = made;
    // Remembered only on success, so selecting a stage that failed to load tries the load again.
    if (made != nullptr) loadedStage_ = stage;
    return made != nullptr;
}

// Fills the parts that come from the prefab and not only from the table: time limit, map, waves
// and the info toggles. It expects LoadStage to have succeeded and leaves all of them as they were
// when there is no template.
void StageSelectionPage::ShowStageTemplate(const MasterStage& stage) {
    GameStage* authored = Stage();
    if (authored == nullptr) return;
    const bool tutorial = stage.IsTutorial();
    SetOn(toggleStageTime, !tutorial);
    if (!tutorial) SetText(textStageTime, Common::GetMinuteTimeString(authored->timeLimit));

    const bool hidden = MasterStageRules::IsHiddenStage(stage.StageType());
    if (StageMinimap* map = minimap.Get()) {
        // A hidden stage gets an empty map, and the noise is shown in its place further down.
        map->Set(hidden ? nullptr : authored, difficulty_, gameMode_);
        // Without a scroll view the map is fitted into its frame in whole pixels a cell and centred there
        // (cells sit at their own coordinates).
        platform::RectTransform* rect = map->GetRectTransform();
        const platform::Transform* frame = rect != nullptr ? map->GetTransform().Parent() : nullptr;
        if (!minimapScroll && rect != nullptr && frame != nullptr && !hidden) {
            const platform::Rect area = platform::RectTransform::Of(frame->GetGameObject()).GetRect();
            // Bounds are counted in cells and known only after the Set above. That is why the map
            // is set twice: once to measure it and once more with the cell size that fits.
            platform::Rect bounds = map->Bounds();
            // The tighter direction decides, with one spare cell on each axis. A frame of 300 by
            // 200 and bounds of 19 by 9 give 300 / 20 = 15 and 200 / 10 = 20, so cells of 15
            // pixels. The floor keeps whole pixels, and the minimum of 1 keeps a map larger than
            // its frame from shrinking to nothing.
            const float gap = std::max(1.0f, std::floor(std::min(area.width / (bounds.width + 1.0f),
                                                                 area.height / (bounds.height + 1.0f))));
            map->gap = {gap, gap};
            map->Set(authored, difficulty_, gameMode_);
            bounds = map->Bounds();
            // Moves the map by its centre, in cells times cell size, to the opposite side. With
            // bounds starting at 0, 19 by 9 cells and a gap of 15, the offset is -(0 + 1 + 9.5) *
            // 15 = -157.5 across and -(0 + 1 + 4.5) * 15 = -82.5 down the other axis.
            rect->SetAnchoredPosition({-(bounds.x + 1.0f + bounds.width * 0.5f) * map->gap.x,
                                       -(bounds.y + 1.0f + bounds.height * 0.5f) * map->gap.y});
        }
    }
    SetObjectActive(stageNoise, hidden);
    if (platform::ScrollRect* scroll = minimapScroll.Get()) {
        // Each selection starts at the middle of the map, and any movement left from scrolling the
        // previous one is stopped so it does not carry the new map away.
        scroll->SetNormalizedPosition({0.5f, 0.5f});
        scroll->StopMovement();
    }

    // A tutorial shows none of the battle details. They are switched off here and not just
    // skipped, since the stage selected before may have left them on.
    if (tutorial) {
        for (const auto* toggle : {&toggleStageInfo, &toggleTimeline, &toggleStartResource, &toggleShieldMonster,
                                   &toggleLargeMonster}) {
            SetOn(*toggle, false);
        }
        return;
    }
    bool shield = false;
    int large = 0;
    // Waves depend on the difficulty. Without a sequence for it both values stay at their start,
    // and the shield and large monster marks are turned off.
    if (const IGameMonsterSequence* waves = authored->GetMonsterSequence(difficulty_)) {
        waves->ForEachClip([&shield, &large](const IGameMonsterSequence::ClipInfo& clip) {
            shield = shield || clip.isShield;
            const MasterMonster monster = MasterData::GetMonster(clip.id);
            // Sums the monsters and not the clips: a clip of 3 large ones and another of 2 show
            // x5. A clip whose id has no monster row adds nothing here, though it can still raise
            // the shield mark.
            if (monster.ByteBuffer() && monster.Type() == MasterUnitType::Large) large += clip.count;
        });
    }
    // These two toggles go by the type authored in the prefab, while the hidden test above goes by
    // the master row.
    SetOn(toggleStageInfo, authored->type != MasterStageType::SpaceBoss);
    SetOn(toggleTimeline, !MasterStageRules::IsNoTimelineStage(authored->type));
    SetOn(toggleStartResource, stage.StartResource() > 0);
    if (stage.StartResource() > 0) SetText(textStartResource, platform::Format("+{0}", {stage.StartResource()}));
    SetOn(toggleShieldMonster, shield);
    SetOn(toggleLargeMonster, large > 0);
    if (large > 0) SetText(textLargeMonster, platform::Format("x{0}", {large}));
}

// Offers the skin tied to this planet while the planet's count is below its number of stages. With
// 12 stages it is shown at 11 and gone at 12. It reads planetInfo_ and planetId_, so Set calls it
// after storing both.
void StageSelectionPage::ShowHardClearBonus(const MasterPlanet& planet) {
    MasterPlayerSkin skin;
    if (planetInfo_.nc < planet.TotalStageCount()) {
        skin = MasterData::FindPlayerSkin(
            [this](const MasterPlayerSkin& s) { return s.UnlockPlanet().value_or("") == planetId_; });
    }
    // The view is empty both when the planet is finished and when no skin names it, so one test
    // hides the panel for either case.
    if (!skin.ByteBuffer()) {
        SetOn(toggleHardClearBonus, false);
        return;
    }
    const std::string id = skin.Id().value_or("");
    const std::shared_ptr<const PlayerSkinDataAsset> asset = PlayerSkinDataAsset::Load(id);
    // Without an asset both images get a null sprite, so that another planet's skin does not stay
    // on screen.
    if (platform::Image* image = imageHardClearBonusSkinLander.Get()) image->SetSprite(asset ? asset->uiLanderSprite : nullptr);
    if (platform::Image* image = imageHardClearBonusSkinDrone.Get()) image->SetSprite(asset ? asset->uiDroneSprite : nullptr);
    if (id != localizedSkin_) {
        localizedSkin_ = id;
        SetLocalized(textHardClearBonusSkinName, [id] { return Localization::GetName(id); });
    }
    const MasterPlayerUpgradeType type = skin.Type();
    const int value = skin.Value();
    // Unlike the name, the effect text is replaced each time, as it depends on type and value and
    // not on the id alone.
    SetLocalized(textHardClearBonusSkinEffect,
                 [type, value] { return Localization::GetPlayerUpgradeDescription(type, value); });
    SetOn(toggleHardClearBonus, true);
}

// Computes a stage's four reward lists once and keeps them while the page stays on the same planet
// and stage table. The returned reference points into the kept list, which a later call may clear,
// so it should be used at once and not stored.
const StageSelectionPage::StageRewards& StageSelectionPage::RewardsOf(const MasterStage& stage) {
    const auto& table = MasterData::StageList();
    // A different table object means the master data was replaced. The kept lists were worked out
    // from the old rows and are thrown away together with those of another planet.
    if (table != rewardTable_ || planetId_ != rewardPlanet_) {
        rewardTable_ = table;
        rewardPlanet_ = planetId_;
        rewardLists_.clear();
    }
    for (const StageRewards& kept : rewardLists_) {
        if (MasterData::IsSame(kept.stage, stage)) return kept;
    }
    StageRewards& made = rewardLists_.emplace_back();
    made.stage = stage;
    made.normal = MasterData::GetStandardReward(stage, true, 1.0f);
    made.firstClear = MasterData::GetStandardFirstClearReward(stage, true);
    made.landing = MasterData::GetLandingMissionClearReward(stage);
    made.phase = MasterData::GetEndlessPhaseReward(stage);
    return made;
}

// Decides which reward panels are visible. A cleared tutorial and the Endless mode each have their
// own short path; the remaining stages show the normal reward, the first clear reward until it is
// earned, and the landing mission reward while it is open.
void StageSelectionPage::ShowRewards(const MasterStage& stage, const UserData::StageInfo& info) {
    const bool tutorial = stage.IsTutorial();
    bool tutorialCleared = false;
    if (tutorial) {
        tutorialCleared = info.IsClearedAnyDifficulty();
        if (tutorialCleared) {
            // A cleared tutorial keeps the first clear panel visible but empty, with the alert
            // switched on below.
            if (ElementPanel* panel = firstClearRewardPanel.Get()) panel->Set(nullptr);
            SetComponentActive(firstClearRewardPanel, true);
            SetComponentActive(landingMissionRewardPanel, false);
        }
        SetComponentActive(normalRewardPanel, false);
        SetComponentActive(phaseRewardPanel, false);
    } else {
        SetComponentActive(normalRewardPanel, true);
    }
    SetObjectActive(tutorialRewardAlert, tutorialCleared);
    // A tutorial not yet cleared goes on through the common part, with its normal panel already
    // hidden.
    if (tutorialCleared) return;

    // Endless pays by phase, so each of the other panels is switched off explicitly; a stage
    // looked at in another mode may have left them on.
    if (gameMode_ == MasterGameModeType::Endless) {
        SetComponentActive(normalRewardPanel, false);
        SetComponentActive(firstClearRewardPanel, false);
        SetComponentActive(landingMissionRewardPanel, false);
        SetObjectActive(landingMissionRewardAlert, false);
        if (ElementPanel* panel = phaseRewardPanel.Get()) panel->Set(RewardsOf(stage).phase);
        SetComponentActive(phaseRewardPanel, true);
        return;
    }
    if (ElementPanel* panel = normalRewardPanel.Get()) panel->Set(RewardsOf(stage).normal);
    const bool firstCleared = info.ec || info.nc;
    if (!firstCleared) {
        if (ElementPanel* panel = firstClearRewardPanel.Get())
            panel->Set(RewardsOf(stage).firstClear);
    }
    SetComponentActive(firstClearRewardPanel, !firstCleared);
    const std::string landing = stage.LandingMissionClearRewards().value_or("");
    // The landing reward shows only in Main contents, after a clear on some difficulty, while the
    // mission is still open and the table names a reward. Text made of blanks alone counts as no
    // reward.
    const bool landingOpen = playContents_ == MasterPlayContentsType::Main && info.IsClearedAnyDifficulty() &&
                             !info.lm && landing.find_first_not_of(" \t\r\n") != std::string::npos;
    if (landingOpen) {
        if (ElementPanel* panel = landingMissionRewardPanel.Get())
            panel->Set(RewardsOf(stage).landing);
    }
    SetComponentActive(landingMissionRewardPanel, landingOpen);
    // The alert belongs to the panel: it goes with it.
    SetObjectActive(landingMissionRewardAlert, landingOpen && difficulty_ != MasterDifficultyType::Normal);
    SetComponentActive(phaseRewardPanel, false);
}

// An opener left empty makes its button do nothing. The openers receive the page's own template,
// which is destroyed when another stage is loaded or the page closes, so they must not hold on to
// it beyond that.
void StageSelectionPage::SetStagePopupOpeners(StagePopupOpener information, StagePopupOpener timeline,
                                              StagePopupOpener propertyHelp) {
    informationOpener_ = std::move(information);
    timelineOpener_ = std::move(timeline);
    propertyHelpOpener_ = std::move(propertyHelp);
}

void StageSelectionPage::OnClickStageInfo() {
    if (GameStage* stage = Stage(); stage != nullptr && informationOpener_) informationOpener_(stage, difficulty_);
}

void StageSelectionPage::OnClickStageTimeline() {
    if (GameStage* stage = Stage(); stage != nullptr && timelineOpener_) timelineOpener_(stage, difficulty_);
}

void StageSelectionPage::OnClickStagePropertyHelp() {
    if (GameStage* stage = Stage(); stage != nullptr && propertyHelpOpener_) propertyHelpOpener_(stage, difficulty_);
}

void StageSelectionPage::OnClickHighScore() {
    const StageComponent* button = selectedStage_.Get();
    if (button == nullptr) return;
    ILobbyWidgetServices& services = LobbyWidgetServices::Get();
    // Asked before opening, so the ranking is not opened while the leaderboard service is
    // unavailable.
    if (!services.CheckLeaderBoardServiceAvailable()) return;
    services.OpenStageRanking(difficulty_, gameMode_, button->MasterStage());
}

void StageSelectionPage::OnClickStarInfo() {
    const StageComponent* button = selectedStage_.Get();
    if (button != nullptr && rewardOpener_) rewardOpener_(button->MasterStage());
}

// A score of 0 stands for no record and is shown as dashes. In Endless the value is formatted as a
// record string and not as a plain number.
void StageSelectionPage::ShowHighScore(const MasterStage& stage) {
    const UserData::HighScoreInfo record =
        UserData::Data()->GetHighScoreInfo(planetId_, stage.IsSpecial(), stage.StageNumber(), gameMode_, difficulty_);
    if (gameMode_ == MasterGameModeType::Endless) {
        SetText(highScore, record.sc == 0 ? "--:--" : Common::GetEndlessModeRecordString(record.sc, 14));
    } else {
        SetText(highScore, record.sc == 0 ? "-" : Number(record.sc));
    }
}

void StageSelectionPage::ShowPlayCost() {
    // The cost is asked for the complete setting a game would start with, so the selection, mode,
    // difficulty and challenge toggle must be up to date by now.
    const UserData::PlayGameCost cost = UserData::Data()->GetPlayGameCost(GetGameSetting());
    if (cost.life > 0 || cost.gold > 0) {
        // Both numbers are written, but only a positive one is visible: a cost of 5 life and 0
        // gold shows life alone. When both are 0 the whole cost block is hidden.
        SetText(textPlayCostLife, Number(cost.life));
        SetText(textPlayCostGold, Number(cost.gold));
        SetOn(togglePlayCostLife, cost.life > 0);
        SetOn(togglePlayCostGold, cost.gold > 0);
        SetOn(togglePlayCost, true);
    } else {
        SetOn(togglePlayCost, false);
    }
}

// Gathers the page's current choices into one setting. Without a selected stage the default's
// master stage stays in place.
GameSetting StageSelectionPage::GetGameSetting() const {
    GameSetting setting = GameSetting::Default();
    setting.playContents = playContents_;
    setting.gameMode = gameMode_;
    setting.difficulty = difficulty_;
    setting.seed = 0;
    if (const StageComponent* button = selectedStage_.Get()) setting.masterStage = button->MasterStage();
    // Follows the toggle and not gameMode_: a tutorial selected in Challenge mode has the toggle
    // off, so the panel's modes are not added.
    if (IsOn(toggleChallengeMode)) {
        if (const ChallengeModePanel* panel = challengeModePanel.Get()) setting.challengeModes = panel->OrganizedList();
    }
    return setting;
}

// Redraws the mode and difficulty badges for the selected stage. The values shown can differ from
// the page's own, so mode and shown are used throughout, and going back from a tutorial to a
// normal stage restores the player's choice.
void StageSelectionPage::RefreshDifficulty() {
    const StageComponent* button = selectedStage_.Get();
    if (button == nullptr || !button->MasterStage().ByteBuffer()) return;
    // A tutorial stage is played as it is authored: its badges say so, the page's fields stay.
    const bool tutorial = button->MasterStage().IsTutorial();
    const MasterGameModeType mode = tutorial ? MasterGameModeType::Standard : gameMode_;
    const MasterDifficultyType shown = tutorial ? MasterDifficultyType::None : difficulty_;
    BadgeSprites& badges = badgeSprites_;
    // The four sprites are loaded again only when the mode or the difficulty shown changes, so
    // stepping through stages of the same setting reuses them.
    if (!badges.loaded || badges.mode != mode || badges.difficulty != shown) {
        GlobalResourceManager* resources = GlobalResourceManager::Instance();
        badges = {true, mode, shown, resources->LoadGameModeTitleSprite(mode), resources->LoadGameModeBigSprite(mode),
                  resources->LoadDifficultyTitleSprite(shown), resources->LoadDifficultyBigSprite(shown)};
    }
    ShowBadge(gameModeInfo, badges.modeTitle, badges.modeIcon, BackOf(gameModeInfo.sprites, mode));
    ShowBadge(difficultyInfo, badges.difficultyTitle, badges.difficultyIcon, BackOf(difficultyInfo.sprites, shown));
    for (const auto& toggle : difficultyInfo.toggleTutorial) SetOn(toggle, shown == MasterDifficultyType::None);
    for (const auto& ref : difficultyInfo.button) {
        if (platform::Button* b = ref.Get()) {
            // On a tutorial the difficulty buttons stay visible but cannot be pressed, since its
            // mode is shown as Standard. In Challenge and Endless they disappear, because Set
            // fixes the difficulty there.
            b->SetInteractable(shown != MasterDifficultyType::None);
            b->GetGameObject().SetActive(mode == MasterGameModeType::Standard);
        }
    }
    for (const auto& ref : gameModeInfo.button) {
        // A tutorial has no mode to choose, so the mode buttons are removed for it.
        if (platform::Button* b = ref.Get()) b->GetGameObject().SetActive(shown != MasterDifficultyType::None);
    }
    for (const auto& component : difficultyComponents) {
        if (DifficultyComponent* c = component.Get()) c->Set(shown);
    }
}

// Scrolls the list to the selected stage, and does nothing without a selection or a scroll view.
// It runs after each selection and again from LayoutRoutine, when the list can be measured.
void StageSelectionPage::FocusStage() {
    StageComponent* button = selectedStage_.Get();
    platform::ScrollRect* scroll = stageScroll.Get();
    if (button == nullptr || scroll == nullptr) return;
    if (auto* rect = button->GetGameObject().GetComponent<platform::RectTransform>())
        OrvAsset::ScrollRectExtension::SnapContentY(*scroll, *rect, 24.0f);
}

void StageSelectionPage::OnClickPrevPlanet() {
    // Follows the toggle Set has switched, so the first planet, or a layout without the arrow,
    // does not move.
    if (!IsOn(togglePrevPlanet)) return;
    const MasterPlanet planet = MasterData::GetPlanet(planetId_);
    if (!planet.ByteBuffer() || !planet.IsOpen() || !MasterData::IsUnlockAble(planet)) return;
    // The previous planet is looked up by number within the same contents: from planet 3 it
    // searches for 2. If there is none the page stays as it is.
    const MasterPlanet previous = MasterData::FindPlanet([&](const MasterPlanet& p) {
        return p.ContentsType() == playContents_ && p.Number() == planet.Number() - 1;
    });
    if (previous.ByteBuffer()) Set(previous.Id().value_or(""), playContents_);
}

void StageSelectionPage::OnClickNextPlanet() {
    if (!IsOn(toggleNextPlanet)) return;
    const MasterPlanet planet = MasterData::GetPlanet(planetId_);
    if (!planet.ByteBuffer() || !planet.IsOpen() || !MasterData::IsUnlockAble(planet)) return;
    // Takes the link stored in the planet row, the same one Set used when it decided whether this
    // arrow is on.
    Set(planet.Next().value_or(""), playContents_);
}

// Steps back as if the special stages followed the main ones. With 10 main stages, special 2 goes
// to special 1 and special 1 to main 10. From main 1 the search for number 0 finds no button, and
// the selection stays.
void StageSelectionPage::OnClickPrevStage() {
    const StageComponent* button = selectedStage_.Get();
    if (button == nullptr || !button->MasterStage().ByteBuffer()) return;
    const MasterStage& stage = button->MasterStage();
    const int n = stage.StageNumber();
    StageComponent* pick = nullptr;
    if (stage.IsSpecial()) {
        pick = n > 1 ? FindShown(true, n - 1) : FindShown(false, button->MasterPlanet().MainStageCount());
    } else {
        pick = FindShown(false, n - 1);
    }
    if (pick != nullptr) OnClickStage(pick);
}

// The mirror of the step back: with 10 main stages, main 9 goes to main 10 and main 10 to special
// 1. After the last stage, or without special stages, nothing is found and the selection stays.
void StageSelectionPage::OnClickNextStage() {
    const StageComponent* button = selectedStage_.Get();
    if (button == nullptr || !button->MasterStage().ByteBuffer()) return;
    const MasterStage& stage = button->MasterStage();
    const int n = stage.StageNumber();
    StageComponent* pick = nullptr;
    if (stage.IsSpecial()) {
        pick = FindShown(true, n + 1);
    } else {
        pick = n == button->MasterPlanet().MainStageCount() ? FindShown(true, 1) : FindShown(false, n + 1);
    }
    if (pick != nullptr) OnClickStage(pick);
}

void StageSelectionPage::OnClickClose() {
    // Read before the page closes, for LayoutRoutine to restore at the next show.
    if (platform::ScrollRect* scroll = stageScroll.Get()) scrollPosition_ = scroll->VerticalNormalizedPosition();
    GlobalUIManager::Instance()->ClosePage(this);
}

// Goes through OnClickClose so the scroll position is saved here too. While the page takes no
// input the key is reported as not handled.
bool StageSelectionPage::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}

void StageSelectionPage::OnClose() {
    UIPage::OnClose();
    if (LobbyPage* lobby = GlobalUIManager::Instance()->GetOpenedPage<LobbyPage>()) lobby->SetBackgroundDimmed(false);
    // The template is not kept while the page is closed; the next selection loads it again.
    DropStage();
    isSet_ = false;
}

// On leaving, the panel is put up at once to cover the change. On entering, the panel hides and
// the lobby is closed through its callback, so the lobby stays open until the hide has run.
void StageSelectionPage::OnSceneChange(bool entering) {
    OrvAsset::UITransitionComponent* panel = sceneChangePanel.Get();
    if (!entering) {
        if (panel != nullptr) panel->ShowImmediately();
        return;
    }
    const auto closeLobby = [] { GlobalUIManager::Instance()->ClosePage(UIClass::Of<LobbyPage>()); };
    // A hidden panel has no hide to wait for.
    if (panel == nullptr || !panel->IsShown()) {
        closeLobby();
        return;
    }
    panel->Hide(closeLobby);
}
