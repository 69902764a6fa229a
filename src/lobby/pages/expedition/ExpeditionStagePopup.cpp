/*
 * Runs the choice of an expedition level, from the area carousel to the ready popup. A refresh of
 * the area panel reaches OnRefreshArea, which loads the area's planet and the player's records
 * into members, refills the level buttons and hands one to OnClickStage. A click on a button and
 * the step buttons end in OnClickStage too, so the details, cost and stored level follow one path.
 * ReadLayout must come before OnCreate, which builds the button list from the template and parent
 * it read. Play builds its setting from selectedStage_, the state that the selection methods
 * share.
 */
#include "lobby/pages/expedition/ExpeditionStagePopup.h"

#include <stdexcept>

#include "battle/manager/GameManager.h"
#include "foundation/ColorUtil.h"
#include "foundation/GlobalLogger.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "masterdata/MasterData.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/Common.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/widgets/ElementPanel.h"

namespace {

// A level button made from a node of the popup's own layout; none when the node is missing or not a
// layout (logged).
OrvAsset::ObjectTemplate<ExpeditionStageComponent> ReadStageTemplate(const nlohmann::ordered_json& params) {
    // A missing node is an ordinary case and gives an empty template without a log entry; only a
    // node that fails the check is logged.
    const auto node = params.find("stageTemplate");
    if (node == params.end()) return {};
    try {
        platform::ObjectLayout::Check(*node, "stageTemplate");
    } catch (const std::runtime_error& error) {
        GlobalLogger::LogError(LogCategory::UI, std::string("ExpeditionStagePopup: ") + error.what());
        return {};
    }
    // The layout node is copied into the function, because buttons are built from it later, when
    // params may be gone.
    return OrvAsset::ObjectTemplate<ExpeditionStageComponent>(
        [layout = *node](platform::Transform* parent) -> ExpeditionStageComponent* {
            platform::GameObject* made = platform::ObjectLayout::Build(layout, parent);
            return made != nullptr ? made->GetComponent<ExpeditionStageComponent>() : nullptr;
        });
}

// A locked planet's picture is tinted black rather than hidden, so the field still takes its place
// in the popup.
void ShowField(const platform::Ref<platform::Image>& image, const std::optional<std::string>& planet, bool unlocked) {
    platform::Image* field = image.Get();
    if (field == nullptr) return;
    field->SetSprite(GlobalResourceManager::Instance()->LoadFieldImage(planet.value_or("")));
    field->SetColor(unlocked ? platform::Color::White() : platform::Color::Black());
}

} // namespace

void ExpeditionStagePopup::ReadLayout(const nlohmann::ordered_json& params) {
    StageChooserPopup::ReadLayout(params);
    areaPanel = LayoutRef<ExpeditionAreaPanel>(*this, params, "areaPanel");
    areaPanelBackground = LayoutRefList<platform::Image>(*this, params, "areaPanelBackground");
    stageTemplate = ReadStageTemplate(params);
    stageParent = LayoutObject(*this, params, "stageParent");
    togglePlayCostGold = LayoutRef<ToggleUIComponent>(*this, params, "togglePlayCostGold");
    textPlayCostGold = LayoutRef<platform::Text>(*this, params, "textPlayCostGold");
    textStage = LayoutRef<LocalizationText>(*this, params, "textStage");
    textStageTime = LayoutRef<platform::Text>(*this, params, "textStageTime");
    imageField1 = LayoutRef<platform::Image>(*this, params, "imageField1");
    imageField2 = LayoutRef<platform::Image>(*this, params, "imageField2");
    imageField3 = LayoutRef<platform::Image>(*this, params, "imageField3");
    firstClearRewardPanel = LayoutRef<ElementPanel>(*this, params, "firstClearRewardPanel");
    normalRewardPanel = LayoutRef<ElementPanel>(*this, params, "normalRewardPanel");
    // Each binding is kept in buttonHandlers_, so the handlers last beyond this call.
    buttonHandlers_.push_back(BindButton(*this, params, "buttonPlay", &ExpeditionStagePopup::OnClickPlay));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonHelp", &ExpeditionStagePopup::OnClickHelp));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonLocked", &ExpeditionStagePopup::OnClickLocked));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonPrevStage", &ExpeditionStagePopup::OnClickPrevStage));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonNextStage", &ExpeditionStagePopup::OnClickNextStage));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonPrevArea", &ExpeditionStagePopup::OnClickPrevArea));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonNextArea", &ExpeditionStagePopup::OnClickNextArea));
}

void ExpeditionStagePopup::OnCreate() {
    StageChooserPopup::OnCreate();
    platform::GameObject* parent = stageParent.Get();
    // The callbacks hold a Ref instead of a plain this and test it at each call, so a click that
    // comes after the popup is gone does nothing.
    const platform::Ref<ExpeditionStagePopup> self = this;
    stageComponents_ = std::make_unique<FlexibleList<ExpeditionStageComponent>>(
        stageTemplate, parent != nullptr ? &parent->GetTransform() : nullptr, 1, [self](ExpeditionStageComponent& button) {
            // A new button starts hidden; OnRefreshArea shows it once it has a row. Its click is
            // bound here, when it is made, so refilling the list for another area doesn't bind it
            // a second time.
            button.GetGameObject().SetActive(false);
            if (ExpeditionStagePopup* popup = self.Get()) {
                popup->clickHandlers_.push_back(button.OnClick().Subscribe([self](ExpeditionStageComponent* clicked) {
                    if (ExpeditionStagePopup* owner = self.Get()) owner->OnClickStage(clicked);
                }));
            }
        });
}

void ExpeditionStagePopup::OnOpen() {
    StageChooserPopup::OnOpen();
    if (ExpeditionAreaPanel* panel = areaPanel.Get()) {
        const platform::Ref<ExpeditionStagePopup> self = this;
        // Assigning to areaRefresh_ replaces the subscription of an earlier opening, so one area
        // change is not handled twice.
        areaRefresh_ = panel->OnRefresh().Subscribe([self](ExpeditionAreaPanel* shown) {
            if (ExpeditionStagePopup* popup = self.Get()) popup->OnRefreshArea(shown);
        });
    }
}

// With a carousel, areaNumber_ is not written here: it follows the panel's own number when
// OnRefreshArea runs. Without one, only the number changes and no level buttons are filled.
void ExpeditionStagePopup::Set(int areaNumber) {
    if (ExpeditionAreaPanel* panel = areaPanel.Get()) {
        panel->Set(areaNumber);
    } else {
        // Without a carousel the area is shown as asked.
        areaNumber_ = areaNumber;
    }
}

// Loads everything about the shown area before a button is touched, since the buttons and then
// OnClickStage read planetInfo_ and expeditionInfo_. The user data must exist by now, as it is
// used without a null test.
void ExpeditionStagePopup::OnRefreshArea(ExpeditionAreaPanel* panel) {
    if (panel == nullptr) return;
    const UserData& user = *UserData::Data();
    // Set first: the planet lookup, the player's expedition record and the row filter below all
    // use this number.
    areaNumber_ = panel->AreaNumber();
    areaPlanetId_ = MasterData::GetExpeditionAreaPlanet(areaNumber_).value_or("");
    planetInfo_ = user.GetPlanetInfo(areaPlanetId_);
    expeditionInfo_ = user.GetExpeditionInfo(areaNumber_);

    const MasterPlanet planet = MasterData::GetPlanet(areaPlanetId_);
    for (const auto& ref : areaPanelBackground) {
        platform::Image* image = ref.Get();
        if (image == nullptr) continue;
        // A backdrop takes the planet's colour only when the planet has a row; without one it is
        // switched off instead of keeping the colour of the area shown before.
        if (planet.ByteBuffer()) image->SetColor(OrvAsset::ColorUtil::Hex(planet.AreaColor().value_or("")).ToColor());
        image->SetEnabled(static_cast<bool>(planet.ByteBuffer()));
    }

    // The list is made in OnCreate. Until then the area's data is loaded, but nothing can be
    // selected.
    if (!stageComponents_) return;
    stageComponents_->Begin();
    if (const auto rows = MasterData::FindAllExpedition([this](const MasterExpedition& row) { return row.Area() == areaNumber_; })) {
        for (const MasterExpedition& row : *rows) {
            ExpeditionStageComponent* button = stageComponents_->GetNext();
            if (button == nullptr) break;
            button->Set(row, planetInfo_, expeditionInfo_);
            button->SetIsSelected(false);
            // Buttons are made inactive, and FindShown passes over inactive ones, so without this
            // the level could be neither seen nor selected.
            button->GetGameObject().SetActive(true);
        }
    }
    stageComponents_->End();
    // The old selection belongs to the previous filling, and its button may now stand for another
    // level.
    selectedStage_ = nullptr;
    // An sl below 2 selects level 1, and an sl of 5 selects level 5. If no shown button has that
    // level, FindShown gives null and the popup is left with no selection.
    OnClickStage(FindShown(expeditionInfo_.sl < 2 ? 1 : expeditionInfo_.sl));
}

ExpeditionStageComponent* ExpeditionStagePopup::FindShown(int level) const {
    if (!stageComponents_) return nullptr;
    // Inactive buttons don't count, whatever row they hold, so a level of an area shown earlier
    // can't be picked by mistake.
    for (const auto& ref : stageComponents_->List()) {
        ExpeditionStageComponent* button = ref.Get();
        if (button == nullptr || !button->GetGameObject().ActiveSelf()) continue;
        if (button->Master().ByteBuffer() && button->Master().Level() == level) return button;
    }
    return nullptr;
}

// Moves the selection mark and redraws all that depends on the level. Null clears the selection
// and ends there, with nothing stored. The component must already have its row, as its level and
// planets are read from it.
void ExpeditionStagePopup::OnClickStage(ExpeditionStageComponent* component) {
    if (ExpeditionStageComponent* previous = selectedStage_.Get()) previous->SetIsSelected(false);
    selectedStage_ = component;
    if (component == nullptr) return;
    component->SetIsSelected(true);

    const MasterExpedition& row = component->Master();
    const int area = areaNumber_;
    const int level = row.Level();
    if (LocalizationText* text = textStage.Get()) {
        // The area and level are captured by value, so the text stays right whenever the function
        // runs, even after the members have moved on. Area 2 with level 5 gives the text of
        // "area_2", a space and 5.
        text->SetLocalizeFunction([area, level] {
            return platform::Format("{0} {1}", {Localization::Get("area_" + std::to_string(area)), level});
        });
    }
    if (platform::Text* time = textStageTime.Get()) time->SetText(Common::GetMinuteTimeString(row.StageTime()));
    ShowField(imageField1, row.Planet1(), planetInfo_.ul);
    ShowField(imageField2, row.Planet2(), planetInfo_.ul);
    ShowField(imageField3, row.Planet3(), planetInfo_.ul);

    if (ElementPanel* rewards = normalRewardPanel.Get()) rewards->Set(MasterData::GetReward(row, true));
    if (ElementPanel* firstClear = firstClearRewardPanel.Get()) {
        // A level above cl still has its first-clear reward to show: with cl at 3, level 4 shows
        // the panel and level 3 hides it. The panel is filled only when it will be seen.
        const bool uncleared = expeditionInfo_.cl < level;
        if (uncleared) firstClear->Set(MasterData::GetFirstClearReward(row));
        firstClear->GetGameObject().SetActive(uncleared);
    }
    // GetGameSetting reads selectedStage_, so the cost is right only because the new selection was
    // stored above.
    ShowCost(GetGameSetting(), togglePlayCostGold, textPlayCostGold);
    SetToggle(togglePlay, component->IsPlayable());
    // This also runs when OnRefreshArea selects a level by itself, so merely swiping to an area
    // stores its level.
    UserData::Data()->SetExpeditionSelectedLevel(area, level);
    FocusStage();
}

// A level with no shown button clears the selection, unlike the step buttons below, which then
// keep the current one.
void ExpeditionStagePopup::SelectStage(int level) { OnClickStage(FindShown(level)); }

void ExpeditionStagePopup::OnClickPrevStage() {
    const ExpeditionStageComponent* selected = selectedStage_.Get();
    if (selected == nullptr) return;
    // At level 1 this looks for level 0; when no button has it, the selection stays where it is.
    if (ExpeditionStageComponent* pick = FindShown(selected->Master().Level() - 1)) OnClickStage(pick);
}

void ExpeditionStagePopup::OnClickNextStage() {
    const ExpeditionStageComponent* selected = selectedStage_.Get();
    if (selected == nullptr) return;
    if (ExpeditionStageComponent* pick = FindShown(selected->Master().Level() + 1)) OnClickStage(pick);
}

void ExpeditionStagePopup::OnClickPrevArea() {
    // Only the panel is told to move. The popup's own area data changes when the panel reports its
    // refresh to OnRefreshArea.
    if (ExpeditionAreaPanel* panel = areaPanel.Get()) panel->OnClickPrevious();
}

void ExpeditionStagePopup::OnClickNextArea() {
    if (ExpeditionAreaPanel* panel = areaPanel.Get()) panel->OnClickNext();
}

void ExpeditionStagePopup::OnClickHelp() { LobbyWidgetServices::Get().OpenGuidePopup("expedition", true); }

// Built anew at each call, with another random seed each time, so two calls for the same level
// don't give equal settings.
GameSetting ExpeditionStagePopup::GetGameSetting() const {
    GameSetting setting = GameSetting::Default();
    setting.playContents = MasterPlayContentsType::Expedition;
    setting.gameMode = MasterGameModeType::Expedition;
    setting.difficulty = MasterDifficultyType::Normal;
    // Never a battle's seed: each launch generates its maps afresh.
    setting.seed = GameManager::RandomGameSeed();
    // With no selection, masterExpedition keeps its default; OnClickPlay turns that case away
    // before it asks for a setting.
    if (const ExpeditionStageComponent* selected = selectedStage_.Get()) setting.masterExpedition = selected->Master();
    return setting;
}

// Either opens the ready popup or tells the player why the level can't be played. During the
// tutorial the click is ignored without a message.
void ExpeditionStagePopup::OnClickPlay() {
    if (Tutorial::IsTutorial()) return;
    const ExpeditionStageComponent* selected = selectedStage_.Get();
    if (selected == nullptr) {
        CommonPopup::Open("ui/sfx_error", Localization::Get("alert"), Localization::Format("error_alert_p1", {1000}));
        return;
    }
    if (selected->IsPlayable()) {
        // One setting serves both the check and the ready popup; a second call would hand over a
        // seed other than the one checked.
        const GameSetting setting = GetGameSetting();
        if (GameManager::CheckPlay(setting)) OpenReadyPopup(setting);
        return;
    }
    // A level above 1 has one before it, so the player is sent to clear that. Level 1 has none, so
    // the message names the number of the area's planet instead.
    if (selected->Master().Level() > 1) {
        CommonPopup::Open("ui/sfx_warning", Localization::Get("alert"), Localization::Get("clear_prev_stage_first"));
        return;
    }
    const MasterPlanet planet = MasterData::GetPlanet(areaPlanetId_);
    if (planet.ByteBuffer()) {
        CommonPopup::Open("ui/sfx_warning", Localization::Get("alert"),
                          Localization::Format("available_after_chapter_clear_p1", {planet.Number()}));
    } else {
        CommonPopup::Open("ui/sfx_error", Localization::Get("alert"), Localization::Format("error_alert_p1", {1000}));
    }
}

void ExpeditionStagePopup::OnClickLocked() {
    const MasterPlanet planet = MasterData::GetPlanet(areaPlanetId_);
    // Without a planet row there is no chapter number to name, so the click passes silently, where
    // OnClickPlay shows the error alert.
    if (!planet.ByteBuffer()) return;
    CommonPopup::Open("ui/sfx_warning", Localization::Get("locked_content"),
                      Localization::Format("available_after_chapter_clear_p1", {planet.Number()}));
}

void ExpeditionStagePopup::FocusStage() { Focus(selectedStage_.Get()); }
