/*
 * Draws one stage button from the records the page hands it and passes clicks on to the
 * subscribers. Set stores the records, picks the icon, switches the toggles and then calls
 * RefreshMedals, which works from the stored records and the player's data and so can also be
 * called alone later. An empty stage record takes a separate path that puts the button back to its
 * plain look.
 */
#include "lobby/pages/StageComponent.h"

#include "platform/ui/events/Button.h"

#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/GlobalResourceManager.h"
#include "shell/widgets/DifficultyComponent.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// Nine stars are every star of the three difficulties; five medals are four challenge medals and a Hard clear.
constexpr int kAllStars = 8;
// Compared with greater than, so this is the highest count that is still incomplete: 4 medals
// fail, the fifth passes.
constexpr int kAllMedals = 4;

void SetOn(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

void SetImageEnabled(const platform::Ref<platform::Image>& image, bool enabled) {
    if (platform::Image* i = image.Get()) i->SetEnabled(enabled);
}

// Picks the icon and may also lower canPlay: in Endless mode both planet and stage must allow that
// mode. It never turns a closed stage into an open one.
platform::SpritePtr IconOf(const MasterPlanet& planet, const MasterStage& stage, MasterGameModeType gameMode,
                           bool& canPlay) {
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    // Decided before the mode is looked at, so Endless neither changes a tutorial's icon nor
    // closes it.
    if (stage.IsTutorial()) return resources->LoadSprite("stage_tutorial");
    const bool landmark = stage.StageType() == MasterStageType::Landmark;
    const std::string property = stage.StageProperty().value_or("");
    if (gameMode == MasterGameModeType::Endless) {
        canPlay = canPlay && MasterData::CanPlayEndlessMode(planet) && MasterData::CanPlayEndlessMode(stage);
        if (landmark) return resources->LoadStagePropertySprite(property);
        if (canPlay) return resources->LoadGameModeBigSprite(MasterGameModeType::Endless);
        return resources->LoadStageTypeSprite(stage.StageType());
    }
    return landmark ? resources->LoadStagePropertySprite(property) : resources->LoadStageTypeSprite(stage.StageType());
}

} // namespace

void StageComponent::Set(const ::MasterPlanet& masterPlanet, MasterDifficultyType difficulty,
                         MasterGameModeType gameMode, const UserData::PlanetInfo& planetInfo,
                         const ::MasterStage& masterStage, const UserData::StageInfo& stageInfo, bool canPlay) {
    // Stored first, because RefreshMedals below reads the stage, difficulty and stage info from
    // these fields and not from the arguments.
    masterPlanet_ = masterPlanet;
    difficulty_ = difficulty;
    masterStage_ = masterStage;
    stageInfo_ = stageInfo;
    canPlay_ = canPlay;

    platform::Image* icon = stageIcon.Get();
    if (masterStage.ByteBuffer()) {
        // Must run before togglePlayable is set, as it may clear canPlay_ for Endless.
        platform::SpritePtr sprite = IconOf(masterPlanet, masterStage, gameMode, canPlay_);
        if (icon != nullptr) icon->SetSprite(std::move(sprite));
        const bool tutorial = masterStage.IsTutorial();
        SetOn(togglePlayable, canPlay_);
        SetOn(toggleTutorial, tutorial);
        SetOn(toggleTutorialCleared, tutorial && stageInfo.IsClearedAnyDifficulty());
        // The easy mark gives way to the normal one: with both clears recorded only the normal
        // mark is lit.
        SetOn(toggleEasyCleared, !tutorial && stageInfo.ec && !stageInfo.nc);
        SetOn(toggleNormalCleared, !tutorial && stageInfo.nc);
        SetOn(toggleLandingMissionCleared, stageInfo.lm);

        const int landingMissions = masterPlanet.ByteBuffer() ? masterPlanet.TotalLandingMissionCount() : 0;
        // Landing missions and medals take turns in the same place. With 5 missions on the planet
        // and 3 done the mission is shown; at 5 of 5, or on a planet with none, the medals replace
        // it. A tutorial shows neither.
        if (tutorial || planetInfo.lm < landingMissions) {
            SetOn(toggleLandingMission, !tutorial && landingMissions > 0);
            SetOn(toggleHardMedal, false);
            SetOn(toggleMedal, false);
        } else {
            SetOn(toggleLandingMission, false);
            SetOn(toggleHardMedal, stageInfo.hc);
            // The count lights medals from the front: 2 lights the first two and darkens the
            // others.
            for (std::size_t i = 0; i < medals.size(); ++i) SetOn(medals[i], static_cast<int>(i) < stageInfo.cm);
            SetOn(toggleMedal, true);
        }
        RefreshMedals();
    } else {
        // RefreshMedals returns early without a stage record, so the backgrounds are put back
        // here; otherwise a reused button could stay gold.
        SetImageEnabled(stageBackground, true);
        SetImageEnabled(stageBackgroundGold, false);
        if (icon != nullptr) icon->SetSprite(nullptr);
        for (const auto* toggle : {&togglePlayable, &toggleEasyCleared, &toggleNormalCleared, &toggleLandingMission,
                                   &toggleLandingMissionCleared, &toggleMedal, &toggleStarMedal, &toggleChallengeMedal}) {
            SetOn(*toggle, false);
        }
        for (const auto& star : stars) SetOn(star, false);
    }

    const std::string number = platform::Format("{0}", stageInfo.no);
    for (const auto& text : stageName) {
        if (platform::Text* t = text.Get()) t->SetText(number);
    }
    // Tests what the image holds now, so a null sprite from either branch turns the image off.
    if (icon != nullptr) icon->SetEnabled(icon->GetSprite() != nullptr);
    for (const auto& component : difficultyComponents) {
        if (DifficultyComponent* c = component.Get()) c->Set(difficulty);
    }
}

void StageComponent::RefreshMedals() {
    const UserData* user = UserData::Data();
    if (user == nullptr || !masterStage_.ByteBuffer()) return;
    const std::string planetId = masterStage_.PlanetId().value_or("");
    const bool special = masterStage_.IsSpecial();
    const int number = masterStage_.StageNumber();
    const int count = user->GetStageRewardInfo(planetId, special, number, difficulty_).GetStarCount(masterStage_);
    for (std::size_t i = 0; i < stars.size(); ++i) SetOn(stars[i], static_cast<int>(i) < count);
    const bool starMedal = user->GetStageTotalStar(planetId, special, number, masterStage_) > kAllStars;
    const bool challengeMedal = stageInfo_.TotalMedalCount() > kAllMedals;
    SetOn(toggleStarMedal, starMedal);
    SetOn(toggleChallengeMedal, challengeMedal);
    // Gold needs both completions, and exactly one of the two backgrounds is enabled at a time.
    SetImageEnabled(stageBackgroundGold, starMedal && challengeMedal);
    SetImageEnabled(stageBackground, !(starMedal && challengeMedal));
}

void StageComponent::SetIsSelected(bool value) {
    isSelected_ = value;
    SetOn(toggleSelect, value);
}

platform::Subscription StageComponent::SubscribeClick(OnClickEvent handler) {
    return onClick_.Subscribe(std::move(handler));
}

void StageComponent::OnClickButton() {
    onClick_.Invoke(this);
}

void StageComponent::BindButton(platform::Button* button) {
    if (button == nullptr) return;
    // The handler finds the component through a Ref at click time and does nothing when that
    // yields none.
    const platform::Ref<StageComponent> self = this;
    buttonClick_ = button->OnClick().Subscribe([self] {
        if (StageComponent* stage = self.Get()) stage->OnClickButton();
    });
}
