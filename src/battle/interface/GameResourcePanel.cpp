/*
 * Shows the player's resource, power and lander health, with reading kept apart from drawing:
 * SettingOf and ReadingOf turn battle state into plain values, Apply draws a Setting once at
 * Initialize, and Refresh draws a Reading on each Process. ReadLayout has to come first, since the
 * drawing steps write through the references it finds and skip those that are empty. Apply decides
 * whether the star targets are on and stores their thresholds, which Refresh then compares with
 * the resource.
 */
#include "battle/interface/GameResourcePanel.h"

#include <stdexcept>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/manager/GameFinishRules.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameStage.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ImageNumberText.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/math/Rounding.h"
#include "platform/records/TextFormat.h"
#include "playerdata/IGameStatusProvider.h"
#include "playerdata/UserData.h"
#include "shell/PlayerSkinDataAsset.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/BarGauges.h"
#include "shell/widgets/DifficultyComponent.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Json = nlohmann::ordered_json;

// Keeps one entry per path, in order: a path that is not a string or finds no object gives an
// empty reference instead of being dropped. Lists matched by index, such as toggleStars and
// toggleStarRewards, stay in step that way. A missing key or a value that is not an array gives an
// empty list.
template <class T> std::vector<platform::Ref<T>> Refs(const platform::Component& owner, const Json& params, const char* key) {
    std::vector<platform::Ref<T>> refs;
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array()) return refs;
    for (const Json& path : *found) {
        platform::Transform* at = path.is_string() ? owner.GetTransform().Find(path.get<std::string>()) : nullptr;
        refs.emplace_back(at != nullptr ? at->GetGameObject().GetComponent<T>() : nullptr);
    }
    return refs;
}

void SetToggle(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* shown = toggle.Get()) shown->SetIsOn(on);
}

// A toggle that is absent counts as off, so Refresh passes over its star.
bool IsOn(const platform::Ref<ToggleUIComponent>& toggle) {
    const ToggleUIComponent* shown = toggle.Get();
    return shown != nullptr && shown->IsOn();
}

// The fraction is cut off, not rounded: 99.9 shows as 99, in line with a star target of 100 that
// is not yet met.
void SetNumber(const platform::Ref<OrvAsset::ImageNumberText>& text, float value) {
    if (OrvAsset::ImageNumberText* shown = text.Get()) shown->SetValue(platform::TruncateToInt(value));
}

void SetGauge(const platform::Ref<SimpleGauge>& gauge, float value) {
    if (SimpleGauge* shown = gauge.Get()) shown->SetValue(value);
}

bool HasSize(const platform::SpritePtr& sprite) {
    return sprite && sprite->GetTexture() && sprite->GetTexture()->Width() > 0 && sprite->GetTexture()->Height() > 0;
}

} // namespace

void GameResourcePanel::Read(platform::GameObject& object, const Json& params) {
    GameInterfaceClasses::ReadPanel<GameResourcePanel>(object, params);
    if (GameResourcePanel* panel = object.GetComponent<GameResourcePanel>()) panel->ReadLayout(params);
}

void GameResourcePanel::ReadLayout(const Json& params) {
    imageBackground = LayoutRef<platform::Image>(*this, params, "imageBackground");
    imageBackgroundSliced = LayoutRef<platform::Image>(*this, params, "imageBackgroundSliced");
    // The plain background is the authored look; the sliced one waits for a skin that slices.
    if (platform::Image* sliced = imageBackgroundSliced.Get()) sliced->SetEnabled(false);
    togglePower = LayoutRef<ToggleUIComponent>(*this, params, "togglePower");
    textResource = LayoutRef<OrvAsset::ImageNumberText>(*this, params, "textResource");
    textPower = LayoutRef<OrvAsset::ImageNumberText>(*this, params, "textPower");
    gaugePower = LayoutRef<platform::Image>(*this, params, "gaugePower");
    shieldGauge = LayoutRef<SimpleGauge>(*this, params, "shieldGauge");
    hpGauge = LayoutRef<SimpleGauge>(*this, params, "hpGauge");
    iconPivot = LayoutRef<platform::RectTransform>(*this, params, "iconPivot");
    toggleStarPanel = LayoutRef<ToggleUIComponent>(*this, params, "toggleStarPanel");
    toggleStarRewards = Refs<ToggleUIComponent>(*this, params, "toggleStarRewards");
    toggleStars = Refs<ToggleUIComponent>(*this, params, "toggleStars");
    difficultyComponents = Refs<DifficultyComponent>(*this, params, "difficultyComponents");
    // This list grows by push_back while the others are assigned whole, so it is emptied first; a
    // second read would otherwise put new labels behind the old ones, and the index would no
    // longer be the star's.
    textStarResources.clear();
    // Each star's labels: a path list, or one path.
    if (const auto sets = params.find("textStarResources"); sets != params.end() && sets->is_array()) {
        for (const Json& set : *sets) {
            const Json paths = set.is_array() ? set : Json::array({set});
            // Refs looks its list up by key, so the paths are wrapped in a small object made just
            // for the call.
            textStarResources.push_back(OrvAsset::TextSet{Refs<platform::Text>(*this, Json{{"paths", paths}}, "paths")});
        }
    }
}

void GameResourcePanel::Initialize(GameManager& manager, IGamePage* owner) {
    GamePanel::Initialize(manager, owner);
    Apply(SettingOf(manager, Player()));
}

void GameResourcePanel::OnFinishLand() {
    const GameManager* manager = Manager();
    // With no manager, or a stage that is not a GameStage, the pointer is null and the panel
    // shows; only a GameStage with DisablePanelAutoShow set keeps it from showing here.
    const auto* stage = manager != nullptr ? dynamic_cast<const GameStage*>(manager->Stage.Get()) : nullptr;
    if (stage == nullptr || !stage->DisablePanelAutoShow) Show();
}

void GameResourcePanel::Process(float deltaTime) {
    (void)deltaTime;
    // Without a player the last values drawn stay.
    if (const GamePlayer* owner = Player()) Refresh(ReadingOf(*owner));
}

// Whatever the battle or the player cannot supply keeps the default in Setting, so Apply needs no
// access to either. A stage record without a buffer counts as no stage: no landmark and no stars.
GameResourcePanel::Setting GameResourcePanel::SettingOf(const GameManager& manager, const GamePlayer* owner) {
    Setting setting;
    const IGameStatusProvider* provider = owner != nullptr ? owner->PlayerStatusProvider() : nullptr;
    if (provider != nullptr) setting.skinId = provider->SkinId();
    const ::MasterStage& stage = manager.MasterStage;
    const bool hasStage = stage.ByteBuffer() != nullptr;
    if (hasStage) setting.landmark = stage.Landmark().value_or(std::string());
    const UserData* user = UserData::Data();
    // Without user data the skill counts as locked.
    setting.skillUnlocked = user != nullptr && user->IsUnlockedContents(UserDataRecords::ContentsType::Skill);
    setting.difficulty = manager.Difficulty;
    // An empty earnedStars and a 0 mean different things: empty turns the star panel off in Apply,
    // while 0 shows it with all three targets open.
    if (!manager.IsTutorialStage && hasStage && manager.GameMode == MasterGameModeType::Standard) {
        // The stage's own planet comes first; the manager's is used only when the stage names
        // none.
        const std::string planetId = stage.PlanetId().value_or(manager.PlanetId);
        setting.earnedStars = user != nullptr ? user->GetStageRewardInfo(planetId, stage.IsSpecial(), stage.StageNumber(),
                                                                         manager.Difficulty)
                                                    .GetStarCount(stage)
                                              : 0;
        setting.starScore = stage.StarScore();
    }
    return setting;
}

GameResourcePanel::Reading GameResourcePanel::ReadingOf(const GamePlayer& owner) {
    Reading reading;
    reading.resource = owner.Resource;
    reading.power = owner.Power;
    reading.powerMax = owner.PowerMax;
    // Without a core the shield and health values stay 0, and Refresh draws both gauges empty.
    if (const GameBuilding* lander = owner.CoreEntity()) {
        reading.shieldMax = lander->ShieldMax();
        reading.shieldRatio = lander->ShieldRatio();
        reading.hpRatio = lander->HpRatio();
    }
    return reading;
}

void GameResourcePanel::Apply(const Setting& setting) {
    SetBackground(setting.skinId);

    SetToggle(togglePower, setting.skillUnlocked);
    // Numbers and power gauge start from zero and hold until the first Refresh; the shield and
    // health gauges are not touched here.
    SetNumber(textResource, 0.0f);
    SetNumber(textPower, 0.0f);
    if (platform::Image* gauge = gaugePower.Get()) gauge->SetFillAmount(0.0f);

    SetHpIcon(setting);

    // Reset first, so a set-up without stars does not keep the star panel of the battle before.
    starPanelOn_ = false;
    if (setting.earnedStars) {
        const int stars = *setting.earnedStars;
        // With all three stars earned there is no target left to show, though the thresholds and
        // toggles below are still written.
        starPanelOn_ = stars < kStars;
        starResources = GameFinishRules::StarThresholds(setting.starScore);
        for (int i = 0; i < kStars; ++i) {
            const auto at = static_cast<size_t>(i);
            // On means the star is still to be earned. With 1 star, i = 0 tests 1 < 1 and goes
            // off, while i = 1 and i = 2 go on. Refresh reads these toggles back, so they are
            // state as well as display. The size checks allow a layout with fewer than three
            // entries.
            if (at < toggleStarRewards.size()) SetToggle(toggleStarRewards[at], stars < i + 1);
            if (at < textStarResources.size())
                OrvAsset::Utility::SetText(textStarResources[at].texts, platform::Format("{0}", {starResources[at]}));
        }
    }
    SetToggle(toggleStarPanel, starPanelOn_);

    for (const auto& badge : difficultyComponents) {
        if (DifficultyComponent* shown = badge.Get()) shown->Set(setting.difficulty);
    }
}

// Draws one frame's values and keeps none of them. It relies on Apply having run for the star
// panel flag and the thresholds.
void GameResourcePanel::Refresh(const Reading& reading) {
    SetNumber(textResource, reading.resource);
    SetNumber(textPower, reading.power);
    // A maximum of 0 or less has nothing to fill.
    if (platform::Image* gauge = gaugePower.Get())
        gauge->SetFillAmount(reading.powerMax > 0.0f ? reading.power / reading.powerMax : 0.0f);
    // A lander without a shield draws an empty gauge, whatever its ratio says.
    SetGauge(shieldGauge, reading.shieldMax != 0 ? reading.shieldRatio : 0.0f);
    SetGauge(hpGauge, reading.hpRatio);
    if (!starPanelOn_) return;
    for (int i = 0; i < kStars; ++i) {
        const auto at = static_cast<size_t>(i);
        // Stars earned before are skipped, because Apply has switched their reward toggle off.
        if (at >= toggleStarRewards.size() || at >= toggleStars.size() || !IsOn(toggleStarRewards[at])) continue;
        // Follows the resource both ways, so a star goes off again when spending takes the
        // resource below its target. With targets of 100, 200 and 300 and a resource of 250, the
        // first two are on and the third is off.
        SetToggle(toggleStars[at], reading.resource >= static_cast<float>(starResources[at]));
    }
}

// Leaves one of the two backgrounds enabled and the other disabled, whichever was on before, so a
// change of skin between battles can go either way.
void GameResourcePanel::SetBackground(const std::string& skinId) {
    // Without the skin's asset the authored background stays; the load has said why.
    const std::shared_ptr<const PlayerSkinDataAsset> asset = PlayerSkinDataAsset::Load(skinId);
    if (!asset) return;
    platform::Image* plain = imageBackground.Get();
    platform::Image* sliced = imageBackgroundSliced.Get();
    if (asset->uiResourceSpriteSliced) {
        if (sliced != nullptr) {
            sliced->SetSprite(asset->uiResourceSprite);
            sliced->SetEnabled(true);
            // Axis 1 is the vertical one: the asset sets the height and the width is left alone.
            sliced->GetRectTransform().SetSizeWithCurrentAnchors(1, static_cast<float>(asset->uiResourceSpriteHeight));
        }
        if (plain != nullptr) plain->SetEnabled(false);
    } else {
        if (plain != nullptr) {
            plain->SetSprite(asset->uiResourceSprite);
            // A picture known only by its name keeps the authored size.
            if (HasSize(asset->uiResourceSprite)) plain->SetNativeSize();
            plain->SetEnabled(true);
        }
        if (sliced != nullptr) sliced->SetEnabled(false);
    }
}

void GameResourcePanel::SetHpIcon(const Setting& setting) {
    // A battle set up again makes its icon again.
    if (platform::GameObject* old = hpIcon_.Get()) platform::Object::Destroy(old);
    // Emptied ahead of the early return and the build, so a set-up that makes no icon leaves
    // HpIcon with nothing.
    hpIcon_ = nullptr;
    // A landmark takes the place of the player's skin for the icon only: landmark "tower" loads
    // "ps_tower", while the background still follows the skin.
    const std::string skinId = setting.landmark.empty() ? setting.skinId : "ps_" + setting.landmark;
    const std::shared_ptr<const PlayerSkinDataAsset> asset = PlayerSkinDataAsset::Load(skinId);
    platform::RectTransform* pivot = iconPivot.Get();
    if (!asset || asset->hpIconPrefab.is_null() || pivot == nullptr) return;
    try {
        // The check runs before anything is built. A runtime error from it or from the build is
        // logged, and the panel goes on without an icon.
        platform::ObjectLayout::Check(asset->hpIconPrefab, PlayerSkinDataAsset::Path(skinId) + ".hpIconPrefab");
        hpIcon_ = platform::ObjectLayout::Build(asset->hpIconPrefab, &pivot->GetGameObject().GetTransform());
    } catch (const std::runtime_error& error) {
        GlobalLogger::LogError(LogCategory::UI, std::string("GameResourcePanel: ") + error.what());
    }
}
