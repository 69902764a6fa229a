/*
 * Lists one operation's levels and turns the chosen one into a game setting for the ready popup.
 * ReadLayout must run before OnCreate, which builds the button list from the template and parent
 * read there; Set then fills that list from the operation's table and selects a level. Clicks, the
 * previous and next buttons and SelectStage end in OnClickStage, which moves the selection and
 * redraws what depends on it. GetGameSetting reads that selection, for the cost line as well as
 * for Play. The three row types travel in one variant, whose empty state stands for no row.
 */
#include "lobby/pages/expedition/OperationStagePopup.h"

#include <stdexcept>
#include <type_traits>
#include <variant>

#include "battle/manager/GameManager.h"
#include "foundation/GlobalLogger.h"
#include "lobby/pages/expedition/OperationPanel.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "masterdata/MasterData.h"
#include "platform/layout/ObjectLayout.h"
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

using Op = MasterOperationContentsType;

// Gives an empty template when the layout has no such node or the node fails its check. The
// failure is logged and not thrown on, so the rest of the layout is still read.
OrvAsset::ObjectTemplate<OperationStageComponent> ReadStageTemplate(const nlohmann::ordered_json& params) {
    const auto node = params.find("stageTemplate");
    if (node == params.end()) return {};
    try {
        platform::ObjectLayout::Check(*node, "stageTemplate");
    } catch (const std::runtime_error& error) {
        GlobalLogger::LogError(LogCategory::UI, std::string("OperationStagePopup: ") + error.what());
        return {};
    }
    // The node is copied into the factory, which may run after the layout parameters are gone.
    return OrvAsset::ObjectTemplate<OperationStageComponent>(
        [layout = *node](platform::Transform* parent) -> OperationStageComponent* {
            platform::GameObject* made = platform::ObjectLayout::Build(layout, parent);
            return made != nullptr ? made->GetComponent<OperationStageComponent>() : nullptr;
        });
}

// The length a level shows: a whole run, or one phase of a stronghold defense.
std::int32_t StageSeconds(const GameSetting::Operation& row) {
    // The branch is picked at compile time, so PhaseTime is asked of stronghold rows alone and
    // StageTime of the other two types. An empty variant or a row without a buffer gives 0
    // seconds.
    return std::visit(
        [](const auto& r) -> std::int32_t {
            using Row = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<Row, std::monostate>) {
                return 0;
            } else if constexpr (std::is_same_v<Row, MasterStrongholdDefense>) {
                return r.ByteBuffer() ? r.PhaseTime() : 0;
            } else {
                return r.ByteBuffer() ? r.StageTime() : 0;
            }
        },
        row);
}

std::vector<ElementInfo> Rewards(const GameSetting::Operation& row) {
    return std::visit(
        [](const auto& r) -> std::vector<ElementInfo> {
            if constexpr (std::is_same_v<std::decay_t<decltype(r)>, std::monostate>) {
                return {};
            } else {
                return r.ByteBuffer() ? MasterData::GetReward(r, true) : std::vector<ElementInfo>{};
            }
        },
        row);
}

// Three cases give an empty id: no row, a row without a buffer, and a row whose planet is not set.
std::string RowPlanet(const GameSetting::Operation& row) {
    return std::visit(
        [](const auto& r) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(r)>, std::monostate>) {
                return {};
            } else {
                return r.ByteBuffer() ? r.Planet().value_or("") : std::string{};
            }
        },
        row);
}

} // namespace

// An empty contents id is passed on as an empty key, so the prefix is not used as a key by itself.
std::string OperationStagePopup::ContentsTitleKey(MasterOperationContentsType type) {
    const std::string id = OperationPanel::ContentsId(type);
    return id.empty() ? std::string{} : "operation_contents_" + id;
}

void OperationStagePopup::ReadLayout(const nlohmann::ordered_json& params) {
    // Must come first: the base clears buttonHandlers_, so bindings added before it would be
    // dropped.
    StageChooserPopup::ReadLayout(params);
    stageTemplate = ReadStageTemplate(params);
    stageParent = LayoutObject(*this, params, "stageParent");
    imageContents = LayoutRef<platform::Image>(*this, params, "imageContents");
    textContents = LayoutRef<LocalizationText>(*this, params, "textContents");
    textStage = LayoutRef<LocalizationText>(*this, params, "textStage");
    textStageTime = LayoutRef<platform::Text>(*this, params, "textStageTime");
    imageField = LayoutRef<platform::Image>(*this, params, "imageField");
    rewardPanel = LayoutRef<ElementPanel>(*this, params, "rewardPanel");
    strongholdDefensePanel = LayoutRef<StrongholdDefensePanel>(*this, params, "strongholdDefensePanel");
    buttonHandlers_.push_back(BindButton(*this, params, "buttonPlay", &OperationStagePopup::OnClickPlay));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonHelp", &OperationStagePopup::OnClickHelp));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonPrevStage", &OperationStagePopup::OnClickPrevStage));
    buttonHandlers_.push_back(BindButton(*this, params, "buttonNextStage", &OperationStagePopup::OnClickNextStage));
    // The resource button is looked up only when the panel exists, since its click has no other
    // target. The handler keeps a Ref and tests it at each click.
    if (StrongholdDefensePanel* panel = strongholdDefensePanel.Get()) {
        platform::Button* button = LayoutRef<platform::Button>(*this, params, "buttonResource");
        const platform::Ref<StrongholdDefensePanel> target = panel;
        if (button != nullptr) {
            buttonHandlers_.push_back(button->OnClick().Subscribe([target] {
                if (StrongholdDefensePanel* p = target.Get()) p->OnClickResource();
            }));
        }
    }
}

void OperationStagePopup::OnCreate() {
    StageChooserPopup::OnCreate();
    platform::GameObject* parent = stageParent.Get();
    const platform::Ref<OperationStagePopup> self = this;
    // The callback prepares a button the list has made: hidden until AddLevel shows it, with its
    // click subscription kept in clickHandlers_. Subscribing here and not in AddLevel keeps a
    // reused button from answering one click twice.
    stageComponents_ = std::make_unique<FlexibleList<OperationStageComponent>>(
        stageTemplate, parent != nullptr ? &parent->GetTransform() : nullptr, 1, [self](OperationStageComponent& button) {
            button.GetGameObject().SetActive(false);
            if (OperationStagePopup* popup = self.Get()) {
                popup->clickHandlers_.push_back(button.OnClick().Subscribe([self](OperationStageComponent* clicked) {
                    if (OperationStagePopup* owner = self.Get()) owner->OnClickStage(clicked);
                }));
            }
        });
}

void OperationStagePopup::Set(MasterOperationContentsType operationType) {
    operationType_ = operationType;
    operationInfo_ = UserData::Data()->GetOperationInfo(operationType);
    if (platform::Image* image = imageContents.Get())
        image->SetSprite(GlobalResourceManager::Instance()->LoadContentsImage(OperationPanel::ContentsId(operationType)));
    if (StrongholdDefensePanel* panel = strongholdDefensePanel.Get()) panel->Initialize(operationType);
    if (LocalizationText* text = textContents.Get()) text->SetKey(ContentsTitleKey(operationType));

    // Without the list, the title and picture are already set but no level gets selected.
    if (!stageComponents_) return;
    // Begin and End bracket the filling; between them each AddLevel takes the next button through
    // GetNext.
    stageComponents_->Begin();
    switch (operationType) {
    case Op::DeepExpedition:
        if (const auto& rows = MasterData::DeepExpeditionList()) {
            for (const MasterDeepExpedition& row : *rows) AddLevel(row, row.Level(), row.Planet().value_or(""));
        }
        break;
    case Op::StrongholdDefense:
        if (const auto& rows = MasterData::StrongholdDefenseList()) {
            for (const MasterStrongholdDefense& row : *rows) AddLevel(row, row.Level(), row.Planet().value_or(""));
        }
        break;
    case Op::TrojanHorse:
        if (const auto& rows = MasterData::TrojanHorseList()) {
            for (const MasterTrojanHorse& row : *rows) AddLevel(row, row.Level(), row.Planet().value_or(""));
        }
        break;
    default: break;
    }
    stageComponents_->End();
    // AddLevel has already cleared the selected mark on the buttons it took, so the old selection
    // is simply dropped; OnClickStage then finds no previous button to unmark.
    selectedStage_ = nullptr;
    // Stored levels below 2 fall back to the first: sl values 0 and 1 both give 1, while 3 gives
    // 3. If no shown button has that level, FindShown returns null and nothing is selected.
    OnClickStage(FindShown(operationInfo_.sl < 2 ? 1 : operationInfo_.sl));
}

// Hands operationInfo_ to the button, so Set must store that record before it adds levels. The
// button is made visible last, once its content is in place.
void OperationStagePopup::AddLevel(GameSetting::Operation row, std::int32_t level, const std::string& planetId) {
    OperationStageComponent* button = stageComponents_->GetNext();
    if (button == nullptr) return;
    button->Set(std::move(row), level, UserData::Data()->GetPlanetInfo(planetId), operationInfo_);
    button->SetIsSelected(false);
    button->GetGameObject().SetActive(true);
}

OperationStageComponent* OperationStagePopup::FindShown(int level) const {
    if (!stageComponents_) return nullptr;
    for (const auto& ref : stageComponents_->List()) {
        OperationStageComponent* button = ref.Get();
        // Hidden buttons are skipped, because one left over from a longer list still holds its old
        // level and could match.
        if (button != nullptr && button->GetGameObject().ActiveSelf() && button->Level() == level) return button;
    }
    return nullptr;
}

void OperationStagePopup::OnClickStage(OperationStageComponent* component) {
    if (OperationStageComponent* previous = selectedStage_.Get()) previous->SetIsSelected(false);
    // Stored before the redraw, because the ShowCost call below takes its setting from
    // GetGameSetting, which reads selectedStage_.
    selectedStage_ = component;
    // Null clears the selection and leaves the texts and pictures as they were.
    if (component == nullptr) return;
    component->SetIsSelected(true);

    const int level = component->Level();
    if (LocalizationText* text = textStage.Get())
        text->SetLocalizeFunction([level] { return Localization::GetDifficultyLevelName(level); });
    if (platform::Text* time = textStageTime.Get()) time->SetText(Common::GetMinuteTimeString(StageSeconds(component->Master())));
    if (ElementPanel* rewards = rewardPanel.Get()) rewards->Set(Rewards(component->Master()));
    if (platform::Image* field = imageField.Get()) {
        field->SetSprite(GlobalResourceManager::Instance()->LoadFieldImage(RowPlanet(component->Master())));
        // A sprite is multiplied by its color, so black leaves only the silhouette of a field
        // whose planet is not open.
        field->SetColor(component->PlanetInfo().ul ? platform::Color::White() : platform::Color::Black());
    }
    // This popup has no gold widgets; the two empty references make ShowCost skip that part.
    ShowCost(GetGameSetting(), {}, {});
    SetToggle(togglePlay, component->IsPlayable());
    // Recorded per operation type, so choosing a level in one operation does not change the choice
    // in another.
    UserData::Data()->SetOperationSelectedLevel(operationType_, level);
    FocusStage();
}

void OperationStagePopup::SelectStage(int level) { OnClickStage(FindShown(level)); }

void OperationStagePopup::OnClickPrevStage() {
    const OperationStageComponent* selected = selectedStage_.Get();
    if (selected == nullptr) return;
    // Past the end of the list there is no such level (from level 1 this looks for 0), so the
    // current selection stays.
    if (OperationStageComponent* pick = FindShown(selected->Level() - 1)) OnClickStage(pick);
}

void OperationStagePopup::OnClickNextStage() {
    const OperationStageComponent* selected = selectedStage_.Get();
    if (selected == nullptr) return;
    if (OperationStageComponent* pick = FindShown(selected->Level() + 1)) OnClickStage(pick);
}

void OperationStagePopup::OnClickHelp() {
    LobbyWidgetServices::Get().OpenGuidePopup("operation:" + OperationPanel::ContentsId(operationType_), true);
}

// With no level selected, the seed and the operation row keep their defaults, so a caller that
// needs a level must check the selection first, as OnClickPlay does.
GameSetting OperationStagePopup::GetGameSetting() const {
    GameSetting setting = GameSetting::Default();
    setting.playContents = MasterPlayContentsType::Operation;
    setting.gameMode = MasterData::ToGameModeType(operationType_);
    setting.difficulty = MasterDifficultyType::Normal;
    if (const OperationStageComponent* selected = selectedStage_.Get()) {
        setting.seed = GameManager::TodayGameSeed(selected->Level());
        setting.masterOperation = selected->Master();
    }
    return setting;
}

void OperationStagePopup::OnClickPlay() {
    if (Tutorial::IsTutorial()) return;
    const OperationStageComponent* selected = selectedStage_.Get();
    if (selected == nullptr) {
        CommonPopup::Open("ui/sfx_error", Localization::Get("alert"), Localization::Format("error_alert_p1", {1000}));
        return;
    }
    // A level that is not playable can still be selected, so this is checked here and not left to
    // the look of the Play toggle.
    if (selected->IsPlayable()) {
        const GameSetting setting = GetGameSetting();
        if (GameManager::CheckPlay(setting)) OpenReadyPopup(setting);
        return;
    }
    const MasterPlanet planet = MasterData::GetPlanet(RowPlanet(selected->Master()));
    // A planet that is found lets the message give its number; otherwise only the general error is
    // left to show.
    if (planet.ByteBuffer()) {
        CommonPopup::Open("ui/sfx_warning", Localization::Get("alert"),
                          Localization::Format("available_after_chapter_clear_p1", {planet.Number()}));
    } else {
        CommonPopup::Open("ui/sfx_error", Localization::Get("alert"), Localization::Format("error_alert_p1", {1000}));
    }
}

void OperationStagePopup::FocusStage() { Focus(selectedStage_.Get()); }
