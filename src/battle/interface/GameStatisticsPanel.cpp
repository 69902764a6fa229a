/*
 * Ranks the entries of the manager's statistics map by hits and shows them as rows with a picture,
 * a count and two ratios. Initialize makes the row list and subscribes to the display preference,
 * Process counts time and calls Refresh when a period is over, and Refresh sorts the entries,
 * loads missing pictures and fills one row per shown entry. The display and size toggles follow
 * the saved user preferences, so a change is saved first and then read back. CleanUp ends the
 * subscription and hides the rows, and Initialize runs it before subscribing anew.
 */
#include "battle/interface/GameStatisticsPanel.h"

#include "battle/entities/GameEntityTypes.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameStage.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserConfig.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

constexpr int kPlayerTeam = static_cast<int>(GameEntityTypes::TeamType::Player);

// A null pointer hides the image and leaves its old sprite in place; a pointer to an empty sprite
// hides it and clears the sprite too.
void ShowImage(const platform::Ref<platform::Image>& image, const platform::SpritePtr* sprite) {
    platform::Image* shown = image.Get();
    if (shown == nullptr) return;
    // An image without a sprite would draw as a white square; a named picture's size is the back end's.
    shown->GetGameObject().SetActive(sprite != nullptr && *sprite != nullptr);
    if (sprite != nullptr) shown->SetSprite(*sprite);
}

} // namespace

void GameStatisticsComponent::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    auto* row = object.AddComponent<GameStatisticsComponent>();
    if (row == nullptr) return;
    row->image = LayoutRef<platform::Image>(*row, params, "image");
    row->imageFull = LayoutRef<platform::Image>(*row, params, "imageFull");
    row->textValue = LayoutRef<platform::Text>(*row, params, "textValue");
    row->bar = LayoutRef<platform::Image>(*row, params, "bar");
    row->textBarValue = LayoutRef<platform::Text>(*row, params, "textBarValue");
}

void GameStatisticsComponent::Set(GameActorType actor, const platform::SpritePtr& sprite, int value, float barRatio,
                                  float barValue) {
    // Rows are reused for other actors as the ranking moves, so both images are set on every call:
    // one gets the picture and the other is hidden. The numbers are compared with the last ones
    // written, which start at -1 so that a first value of 0 still reaches the text.
    const bool skill = actor == GameActorType::Skill;
    ShowImage(image, skill ? nullptr : &sprite);
    ShowImage(imageFull, skill ? &sprite : nullptr);
    if (value != value_) {
        value_ = value;
        if (platform::Text* text = textValue.Get()) text->SetText(platform::Format("{0:N0}", {value}));
    }
    if (barRatio != barRatio_) {
        barRatio_ = barRatio;
        if (platform::Image* fill = bar.Get()) fill->SetFillAmount(barRatio);
    }
    if (barValue != barValue_) {
        barValue_ = barValue;
        if (platform::Text* text = textBarValue.Get()) text->SetText(platform::Format("{0:0.#}%", {barValue * 100.0f}));
    }
}

platform::SpritePtr GameStatisticsPanel::LoadPicture(GameActorType actor, const std::string& id) {
    // A loader put in here replaces the whole lookup, for every kind of actor. A null result makes
    // Refresh leave the actor out of the list.
    if (loadPicture) return loadPicture(actor, id);
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    if (resources == nullptr) return nullptr;
    switch (actor) {
    case GameActorType::Building: return resources->LoadBuildingUISprite(kPlayerTeam, id);
    case GameActorType::Skill: return resources->LoadSkillSprite(id);
    case GameActorType::Item: return resources->LoadItemSprite(id);
    case GameActorType::Weapon: return resources->LoadWeaponUISprite(id);
    default: return nullptr;
    }
}

void GameStatisticsPanel::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    GameInterfaceClasses::ReadPanel<GameStatisticsPanel>(object, params);
    if (auto* panel = object.GetComponent<GameStatisticsPanel>()) panel->ReadLayout(params);
}

void GameStatisticsPanel::RegisterClasses() {
    platform::ObjectLayout::RegisterClassAfterChildren("GameStatisticsPanel", &GameStatisticsPanel::Read);
    platform::ObjectLayout::RegisterClassAfterChildren("GameStatisticsComponent", &GameStatisticsComponent::Read);
}

void GameStatisticsPanel::ReadLayout(const nlohmann::ordered_json& params) {
    updatePeriod = params.value("updatePeriod", updatePeriod);
    toggleStatistics = LayoutRef<ToggleUIComponent>(*this, params, "toggleStatistics");
    statisticsTemplate.Read(*this, params, "statisticsTemplate");
    contentsPanel = LayoutRef<platform::RectTransform>(*this, params, "contentsPanel");
    toggleExpand = LayoutRef<ToggleUIComponent>(*this, params, "toggleExpand");
    isFixedSize = params.value("isFixedSize", isFixedSize);
    normalSize = params.value("normalSize", normalSize);
    expandedSize = params.value("expandedSize", expandedSize);
    if (auto* expand = LayoutRef<platform::Button>(*this, params, "buttonExpand")) {
        // The handler holds a Ref and checks it on each click, so it does nothing once the panel
        // is gone.
        const platform::Ref<GameStatisticsPanel> self(this);
        expandClick = expand->OnClick().Subscribe([self] {
            if (GameStatisticsPanel* panel = self.Get()) panel->OnClickExpand();
        });
    }
}

void GameStatisticsPanel::Initialize(GameManager& manager, IGamePage* owner) {
    GamePanel::Initialize(manager, owner);
    if (!rows && statisticsTemplate) {
        rows = std::make_unique<FlexibleList<GameStatisticsComponent>>(statisticsTemplate.Maker(),
                                                                       statisticsTemplate.Parent(), 0);
    }
    // Has to come before the subscription below, since CleanUp drops preferenceChanged. The row
    // list survives a second Initialize and is reused.
    CleanUp();
    if (ToggleUIComponent* toggle = toggleStatistics.Get()) toggle->SetIsOn(UserConfig::Load().gameStatisticsUI);
    const platform::Ref<GameStatisticsPanel> self(this);
    preferenceChanged = UserConfig::OnGameStatisticsUIChanged().Subscribe([self] {
        if (GameStatisticsPanel* panel = self.Get()) panel->OnGameStatisticsUIChanged();
    });
    RefreshSize();
}

void GameStatisticsPanel::RefreshSize() {
    if (isFixedSize) return;
    const bool expanded = UserConfig::Load().gameStatisticsUIExpand;
    if (ToggleUIComponent* toggle = toggleExpand.Get()) toggle->SetIsOn(expanded);
    if (platform::RectTransform* rect = contentsPanel.Get())
        rect->SetSizeWithCurrentAnchors(1, expanded ? expandedSize : normalSize);
}

void GameStatisticsPanel::OnClickExpand() {
    // The whole preference record is loaded, changed in one field and saved, which keeps the other
    // settings. The save must precede RefreshSize, which reads the expanded state back from the
    // saved data.
    UserConfig::Data data = UserConfig::Load();
    data.gameStatisticsUIExpand = !data.gameStatisticsUIExpand;
    UserConfig::Save(data);
    RefreshSize();
}

void GameStatisticsPanel::OnGameStatisticsUIChanged() {
    if (ToggleUIComponent* toggle = toggleStatistics.Get()) toggle->SetIsOn(UserConfig::Load().gameStatisticsUI);
}

void GameStatisticsPanel::OnFinishLand() {
    if (gameManager == nullptr) return;
    // A stage that is not a GameStage has no flag to forbid the panel, so only the tutorial check
    // applies to it.
    const auto* stage = dynamic_cast<const GameStage*>(gameManager->Stage.Get());
    if ((stage == nullptr || !stage->DisablePanelAutoShow) && !gameManager->IsTutorialStage) Show();
}

void GameStatisticsPanel::Process(float deltaTime) {
    // Time also adds up while the display is off, so switching it on gives a refresh on the next
    // call if a period has passed. The reset drops any excess: with a period of 1, reaching 1.3
    // starts again from 0, not 0.3.
    updateTime += deltaTime;
    const ToggleUIComponent* toggle = toggleStatistics.Get();
    if (updateTime >= updatePeriod && toggle != nullptr && toggle->IsOn()) {
        updateTime = 0.0f;
        Refresh();
    }
}

void GameStatisticsPanel::Refresh() {
    if (gameManager == nullptr) return;
    statisticsDataList.clear();
    for (auto& [id, data] : gameManager->GameStatisticsDataMap) statisticsDataList.push_back(&data);
    // A stable insertion sort: ties keep the map's order, so equal actors rank the same way every time,
    // and a refresh allocates nothing once the list has grown.
    for (size_t i = 1; i < statisticsDataList.size(); ++i) {
        GameStatisticsData* moving = statisticsDataList[i];
        size_t at = i;
        while (at > 0 && statisticsDataList[at - 1]->totalHit < moving->totalHit) {
            statisticsDataList[at] = statisticsDataList[at - 1];
            --at;
        }
        statisticsDataList[at] = moving;
    }
    // The list is sorted, so its front holds the highest count. The sum is wider than int because
    // many large counts can add up past its range.
    const int top = statisticsDataList.empty() ? 0 : statisticsDataList.front()->totalHit;
    long long sum = 0;
    for (GameStatisticsData* data : statisticsDataList) {
        if (data->totalHit == 0) continue;
        if (!data->isSpriteLoaded) {
            // Marked before the load, so a picture that could not be found is not looked up again
            // on every refresh.
            data->isSpriteLoaded = true;
            data->sprite = LoadPicture(data->actor, data->id);
        }
        // Only entries with a picture count here, matching the rows below, so the shown shares add
        // up to the whole. With 300 and 100 hits, both pictured, the bars are 1 and 0.33 and the
        // shares 75% and 25%.
        if (data->sprite) sum += data->totalHit;
    }
    shown_ = 0;
    if (!rows) return;
    rows->Begin();
    for (const GameStatisticsData* data : statisticsDataList) {
        if (data->totalHit == 0 || !data->sprite) continue;
        GameStatisticsComponent* row = rows->GetNext();
        if (row == nullptr) break;
        const float hit = static_cast<float>(data->totalHit);
        row->Set(data->actor, data->sprite, data->totalHit, top != 0 ? hit / static_cast<float>(top) : 0.0f,
                 sum != 0 ? hit / static_cast<float>(sum) : 0.0f);
        row->GetGameObject().SetActive(true);
        ++shown_;
    }
    rows->End();
}

void GameStatisticsPanel::CleanUp() {
    preferenceChanged = {};
    updateTime = 0.0f;
    if (rows) rows->SetActive(false);
    statisticsDataList.clear();
    shown_ = 0;
}

std::vector<GameStatisticsComponent*> GameStatisticsPanel::ShownRows() const {
    std::vector<GameStatisticsComponent*> list;
    if (!rows) return list;
    const auto& made = rows->List();
    // The list may hold more rows than the last refresh filled, so shown_ sets the limit and the
    // size check guards the index.
    for (int i = 0; i < shown_ && i < static_cast<int>(made.size()); ++i) list.push_back(made[size_t(i)].Get());
    return list;
}
