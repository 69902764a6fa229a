/*
 * Shows what stage is being played and warns of what is coming in it, and presents a short
 * introduction before operations and expeditions. Initialize fills the header, mode and challenge
 * icons from the manager and lists the large monsters of the sequence; OnFinishLand adds the magic
 * icons and starts the delayed show. From then on Process keeps the time icons current, removing
 * those whose magic has ended or whose monster is due. The list of monsters must stay sorted by
 * time, because Process walks it with a single index. Time icons are separate scene objects that
 * the panel only refers to, so they are destroyed before their entries are dropped.
 */
#include "battle/interface/GameStageInformationPanel.h"

#include <algorithm>
#include <set>

#include "battle/entities/GameEntityTypes.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/interface/GamePage.h"
#include "battle/interface/GameTimeIcon.h"
#include "battle/interface/HudPopups.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameMonsterSequence.h"
#include "battle/stage/GameStage.h"
#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterStageRules.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/Button.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ResourcePaths.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/UIClass.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Json = nlohmann::ordered_json;
// The sprite loader takes the team as a plain number, hence the cast from the enum.
constexpr int kMonsterTeam = static_cast<int>(GameEntityTypes::TeamType::Monster);

// The lowercase enum name is part of text keys, of the guide page id and of the name of the
// contents image, so renaming an enum value changes all of these lookups.
std::string ModeName(MasterGameModeType mode) { return ResourcePaths::Lower(MasterSchema::EnumNameMasterGameModeType(mode)); }

std::string StageNumberLine(bool special, int number) {
    return Localization::Format(special ? "special_p1" : "main_p1", {number});
}

GlobalResourceManager* Resources() { return GlobalResourceManager::Instance(); }

// The image is switched on even when the sprite is null, as happens when there is no resource
// manager.
void ShowSprite(platform::Image* image, const platform::SpritePtr& sprite) {
    if (image == nullptr) return;
    image->SetSprite(sprite);
    image->GetGameObject().SetActive(true);
}

// Also lets go of the sprite, so the old picture cannot reappear if the object is switched on by
// other means.
void HideSprite(platform::Image* image) {
    if (image == nullptr) return;
    image->SetSprite(nullptr);
    image->GetGameObject().SetActive(false);
}

// An empty function removes the old one and blanks the text, so a reused label does not keep the
// words of the battle before.
void SetFunction(LocalizationText* text, std::function<std::string()> function) {
    if (text == nullptr) return;
    if (function) {
        text->SetLocalizeFunction(std::move(function));
    } else {
        text->SetLocalizeFunction(nullptr);
        text->SetText(std::string());
    }
}

} // namespace

// Decides the header from plain values alone, without touching the scene. The order of the tests
// is the priority: operation and expedition come before the tutorial flag, and the tutorial comes
// before main and sub stages. The texts are returned as functions so that they can be worked out
// again later; they capture copies, because the input is gone by then.
GameStageInformationPanel::Header GameStageInformationPanel::HeaderOf(const HeaderInput& in) {
    Header header;
    if (!in.hasStage) return header;
    const bool endless = in.mode == MasterGameModeType::Endless;
    if (in.contents == MasterPlayContentsType::Operation) {
        const std::string name = ModeName(in.mode);
        header.planet = [name] { return Localization::Get("operation_" + name); };
        const int level = in.operationLevel;
        // Level 0 or less means no difficulty to name, and the line stays empty.
        header.stage = [level] { return level > 0 ? Localization::GetDifficultyLevelName(level) : std::string(); };
        header.icon = IconKind::OperationType;
        return header;
    }
    if (in.contents == MasterPlayContentsType::Expedition) {
        const int area = in.expeditionArea;
        const int level = in.expeditionLevel;
        // The index counts from 0 and the text from 1, so gameIndex 0 is shown as Stage 1.
        const int index = in.gameIndex + 1;
        header.planet = [area] { return Localization::GetExpeditionAreaName(area); };
        header.stage = [level, index] {
            return platform::Format("{0} - Stage {1}", {Localization::GetDifficultyLevelName(level), index});
        };
        header.icon = IconKind::StageType;
        return header;
    }
    // From here on the planet is given as a text key, not as a function; SetHeader chooses between
    // the two by testing whether the key is empty.
    header.planetKey = Localization::GetPlanetNameKey(in.planetId);
    const bool special = in.isSpecial;
    const int number = in.stageNumber;
    const auto numbered = [special, number] { return StageNumberLine(special, number); };
    const auto plain = [number] { return platform::Format("{0}", {number}); };
    // The tutorial uses the numbered main or special line whatever the contents type is, so it
    // must be tested before the type.
    if (in.isTutorial) {
        header.stage = numbered;
        header.icon = IconKind::Tutorial;
        return header;
    }
    if (in.contents == MasterPlayContentsType::Main) {
        header.stage = numbered;
        header.icon = endless ? IconKind::EndlessMode : IconKind::StageType;
    } else if (in.contents == MasterPlayContentsType::Sub) {
        // Sub stages show the bare number and the stage's property icon, and do not look at the
        // endless mode.
        header.stage = plain;
        header.icon = IconKind::StageProperty;
    } else {
        header.stage = plain;
        header.icon = endless ? IconKind::EndlessMode : IconKind::StageType;
    }
    return header;
}

void GameStageInformationPanel::Read(platform::GameObject& object, const Json& params) {
    GameInterfaceClasses::ReadPanel<GameStageInformationPanel>(object, params);
    if (auto* panel = object.GetComponent<GameStageInformationPanel>()) panel->ReadLayout(params);
}

void GameStageInformationPanel::ReadLayout(const Json& params) {
    buttonStageIcon = LayoutRef<platform::Button>(*this, params, "buttonStageIcon");
    // The present value serves as the default, so a layout without this entry keeps it;
    // monsterIconTime is read the same way.
    showDelay = params.value("showDelay", showDelay);
    textPlanet = LayoutRef<LocalizationText>(*this, params, "textPlanet");
    textStage = LayoutRef<LocalizationText>(*this, params, "textStage");
    iconType = LayoutRef<platform::Image>(*this, params, "iconType");
    iconGameMode = LayoutRef<platform::Image>(*this, params, "iconGameMode");
    iconDifficulty = LayoutRef<platform::Image>(*this, params, "iconDifficulty");
    landingMission = LayoutObject(*this, params, "landingMission");
    iconChallengeModes = LayoutRefList<platform::Image>(*this, params, "iconChallengeModes");
    timeIconTemplate.Read(*this, params, "timeIconTemplate");
    monsterIconTime = params.value("monsterIconTime", monsterIconTime);
    if (platform::Button* button = buttonStageIcon.Get()) {
        const platform::Ref<GameStageInformationPanel> self(this);
        stageIconClick = button->OnClick().Subscribe([self] {
            if (GameStageInformationPanel* panel = self.Get()) panel->OnClickStageIcon();
        });
    }
}

// Resets the panel for a battle and may run again on the same object. The header, mode and
// challenge steps read gameManager without a null check, so they have to follow the base call.
void GameStageInformationPanel::Initialize(GameManager& manager, IGamePage* owner) {
    // A restart drops the show still waiting from the battle before.
    if (page != nullptr) page->StopRoutine(showRoutine);
    GamePanel::Initialize(manager, owner);
    // During a tutorial the stage icon cannot be pressed, which keeps its popups closed.
    if (platform::Button* button = buttonStageIcon.Get()) button->SetInteractable(!manager.IsTutorialStage);
    SetHeader();
    SetModeIcons();
    // The landing mark stays off until OnStartLand decides about it.
    if (platform::GameObject* mark = landingMission.Get()) mark->SetActive(false);
    SetChallengeIcons();
    // Clearing the list alone would drop only the references and leave the old icons in the scene.
    for (MagicTimeIcon& entry : magicTimeIcons) {
        if (GameTimeIcon* icon = entry.icon.Get()) platform::Object::Destroy(&icon->GetGameObject());
    }
    magicTimeIcons.clear();
    RebuildMonsterInfo();
}

// Collects the input for HeaderOf from the manager and stage, then applies the answer to the
// labels and the type icon. Without a stage the planet, number and special fields keep their
// defaults, and HeaderOf ignores the rest.
void GameStageInformationPanel::SetHeader() {
    const GameManager& manager = *gameManager;
    const IGameStage* stage = manager.Stage.Get();
    HeaderInput input;
    input.hasStage = stage != nullptr;
    input.isTutorial = manager.IsTutorialStage;
    input.contents = manager.PlayContents;
    input.mode = manager.GameMode;
    if (stage != nullptr) {
        input.planetId = stage->planetId;
        input.stageNumber = stage->stageNumber;
        input.isSpecial = stage->isSpecial;
    }
    input.operationLevel = manager.OperationLevel;
    // The expedition record may be absent; its fields are read only when it has data behind it.
    if (manager.MasterExpedition.ByteBuffer() != nullptr) {
        input.expeditionArea = manager.MasterExpedition.Area();
        input.expeditionLevel = manager.MasterExpedition.Level();
    }
    input.gameIndex = GameManager::LastGameSetting.gameIndex;
    const Header header = HeaderOf(input);

    LocalizationText* planet = textPlanet.Get();
    if (!header.planetKey.empty()) {
        // The function has to be cleared before the key is set, since SetFunction also empties the
        // text and would wipe the planet's name if it came second.
        SetFunction(planet, nullptr);
        if (planet != nullptr) planet->SetKey(header.planetKey);
    } else {
        SetFunction(planet, header.planet);
    }
    SetFunction(textStage.Get(), header.stage);

    platform::Image* icon = iconType.Get();
    GlobalResourceManager* resources = Resources();
    const MasterStageType type = stage != nullptr ? stage->type : MasterStageType::None;
    switch (header.icon) {
    case IconKind::Hidden: HideSprite(icon); break;
    case IconKind::OperationType:
        ShowSprite(icon, resources != nullptr ? resources->LoadOperationTypeSprite(manager.GameMode) : nullptr);
        break;
    case IconKind::StageType:
        ShowSprite(icon, resources != nullptr ? resources->LoadStageTypeSprite(type) : nullptr);
        break;
    case IconKind::Tutorial:
        ShowSprite(icon, resources != nullptr ? resources->LoadSprite("stage_tutorial") : nullptr);
        break;
    case IconKind::EndlessMode:
        ShowSprite(icon, resources != nullptr ? resources->LoadGameModeSprite(MasterGameModeType::Endless) : nullptr);
        break;
    case IconKind::StageProperty: {
        // The property belongs to GameStage and not to the interface held by the manager, so a
        // stage of another kind falls back to an empty property.
        const auto* running = dynamic_cast<const GameStage*>(stage);
        const std::string property = running != nullptr ? running->property : std::string();
        ShowSprite(icon, resources != nullptr ? resources->LoadStagePropertySprite(property) : nullptr);
        break;
    }
    }
}

// At most one of the two icons is shown: difficulty in the standard mode, the mode itself in
// others, neither in a tutorial. Each branch also hides the icon it does not use, because the
// panel may still show the one from the battle before.
void GameStageInformationPanel::SetModeIcons() {
    const GameManager& manager = *gameManager;
    GlobalResourceManager* resources = Resources();
    if (manager.IsTutorialStage) {
        HideSprite(iconDifficulty.Get());
        HideSprite(iconGameMode.Get());
    } else if (manager.GameMode == MasterGameModeType::Standard) {
        ShowSprite(iconDifficulty.Get(), resources != nullptr ? resources->LoadDifficultyIngameSprite(manager.Difficulty) : nullptr);
        HideSprite(iconGameMode.Get());
    } else {
        ShowSprite(iconGameMode.Get(), resources != nullptr ? resources->LoadGameModeIngameSprite(manager.GameMode) : nullptr);
        HideSprite(iconDifficulty.Get());
    }
}

void GameStageInformationPanel::SetChallengeIcons() {
    // All icons go off first, so an inactive challenge, or one with fewer modes than the last,
    // leaves none behind.
    for (const auto& icon : iconChallengeModes) {
        if (platform::Image* shown = icon.Get()) shown->GetGameObject().SetActive(false);
    }
    const GameChallengeData& challenge = gameManager->ChallengeData;
    if (!challenge.IsActive()) return;
    const std::vector<MasterChallengeType> types = challenge.CopyTypes().value_or(std::vector<MasterChallengeType>{});
    // More modes than icons: the first ones show, and the content is told.
    if (types.size() > iconChallengeModes.size()) {
        GlobalLogger::LogWarning(LogCategory::UI, "GameStageInformationPanel: " + std::to_string(types.size()) +
                                                      " challenge modes, " + std::to_string(iconChallengeModes.size()) +
                                                      " icons");
    }
    GlobalResourceManager* resources = Resources();
    // Stops at the shorter of the two lists. Five modes with three icons show the first three; two
    // modes leave the third icon hidden.
    for (size_t i = 0; i < types.size() && i < iconChallengeModes.size(); ++i) {
        ShowSprite(iconChallengeModes[i].Get(), resources != nullptr ? resources->LoadChallengeModeSprite(types[i]) : nullptr);
    }
}

// Starts the monster warnings afresh from the stage's current sequence. The old entries and icons
// go before the checks, so a stage without a usable sequence ends up with no warnings rather than
// outdated ones.
void GameStageInformationPanel::RebuildMonsterInfo() {
    monsterInfos.clear();
    monsterInfoIndex = 0;
    for (MonsterTimeIcon& entry : monsterTimeIcons) {
        if (GameTimeIcon* icon = entry.icon.Get()) platform::Object::Destroy(&icon->GetGameObject());
    }
    monsterTimeIcons.clear();
    auto* stage = gameManager != nullptr ? dynamic_cast<GameStage*>(gameManager->Stage.Get()) : nullptr;
    if (stage == nullptr || stage->disableMonsterSequence) return;
    const GameMonsterSequence* sequence = stage->GetMonsterSequence(gameManager->Difficulty);
    if (sequence == nullptr) return;
    for (const GameMonsterGenerationClip& clip : sequence->Clips()) {
        const MasterMonster monster = MasterData::GetMonster(clip.id);
        // Only large monsters are announced; clips whose id has no master record are passed over.
        if (monster.ByteBuffer() == nullptr || monster.Type() != MasterUnitType::Large) continue;
        monsterInfos.push_back({static_cast<float>(clip.time), monster, clip.count});
    }
    // Equal times keep the sequence's order.
    std::stable_sort(monsterInfos.begin(), monsterInfos.end(),
                     [](const MonsterInfo& a, const MonsterInfo& b) { return a.time < b.time; });
}

// Sets the mark both ways, so it is also switched off when the battle is not a landing mission.
void GameStageInformationPanel::OnStartLand() {
    if (platform::GameObject* mark = landingMission.Get())
        mark->SetActive(gameManager != nullptr && gameManager->IsLandingMission);
}

// Creates the magic icons in two passes: first the magics with running data, whose time Process
// will refresh, then the ids the stage merely wants shown. An id handled in the first pass is not
// given a second icon.
void GameStageInformationPanel::OnFinishLand() {
    auto* stage = gameManager != nullptr ? dynamic_cast<GameStage*>(gameManager->Stage.Get()) : nullptr;
    if (stage == nullptr) return;
    std::set<std::string> remembered;
    for (const GameStage::StageMagicData& data : stage->GetStageMagicData()) {
        // This is the same condition under which Process keeps an icon. An entry that fails it
        // would be removed at the next Process, so no icon is made. It is not remembered either,
        // which leaves it open to the second pass.
        if (!data.isFieldMagic && !data.isDynamic && data.magics.empty()) continue;
        if (GameTimeIcon* icon = CreateMagicIcon(data.magicId, data.signalPeriod)) {
            magicTimeIcons.push_back({data.magicId, true, icon});
        }
        remembered.insert(data.magicId);
    }
    for (const std::string& id : stage->GetShowIconMagics()) {
        if (remembered.contains(id)) continue;
        // These entries have hasData false and a period of 0: Process neither refreshes nor
        // removes them, and they stay until the next Initialize.
        if (GameTimeIcon* icon = CreateMagicIcon(id, 0.0f)) magicTimeIcons.push_back({id, false, icon});
    }
    // The page runs the routine and the handle is kept, so that Initialize can stop a show that is
    // still waiting. A stage can turn the automatic show off.
    if (page != nullptr && !stage->DisablePanelAutoShow) showRoutine = page->StartRoutine(ShowAfterDelay());
}

platform::Routine GameStageInformationPanel::ShowAfterDelay() {
    // The Ref is taken before the wait because the panel may be destroyed during it; after the
    // wait only the Ref is used, not this.
    const platform::Ref<GameStageInformationPanel> self(this);
    co_await platform::WaitForSeconds{showDelay};
    if (GameStageInformationPanel* panel = self.Get()) panel->Show();
}

// Shared start of magic and monster icons: makes one from the template, connects its click and
// switches it on. Returns null when the template yields nothing, and both callers pass that null
// on.
GameTimeIcon* GameStageInformationPanel::CreateIcon() {
    GameTimeIcon* icon = timeIconTemplate.Make();
    if (icon == nullptr) return nullptr;
    const platform::Ref<GameStageInformationPanel> self(this);
    // The subscription is stored on the icon, not in the panel, so it ends together with the icon
    // when Process destroys it.
    icon->panelSubscription = icon->SubscribeClick([self](GameElementIcon* clicked) {
        if (GameStageInformationPanel* panel = self.Get()) panel->OnClickTimeIcon(clicked);
    });
    icon->GetGameObject().SetActive(true);
    return icon;
}

// The element type is None and the count 0, since a magic is identified by its id alone. The time
// given is the full period, with the elapsed part starting at 0.
GameTimeIcon* GameStageInformationPanel::CreateMagicIcon(const std::string& magicId, float time) {
    GameTimeIcon* icon = CreateIcon();
    if (icon == nullptr) return nullptr;
    GlobalResourceManager* resources = Resources();
    icon->Set(MasterElementType::None, magicId, resources != nullptr ? resources->LoadFieldObjectIconSprite(magicId) : nullptr,
              0.0f, time, 0);
    return icon;
}

// The full period is monsterIconTime, the same length Process passes to Refresh, so the display
// starts empty and ends as the monster is due.
GameTimeIcon* GameStageInformationPanel::CreateMonsterIcon(const MonsterInfo& info) {
    GameTimeIcon* icon = CreateIcon();
    if (icon == nullptr) return nullptr;
    const std::string id = info.monster.Id().value_or("");
    GlobalResourceManager* resources = Resources();
    icon->Set(MasterElementType::Monster, id, resources != nullptr ? resources->LoadUnitUISprite(kMonsterTeam, id) : nullptr,
              0.0f, monsterIconTime, info.count);
    return icon;
}

// Works in three steps: magic icons are refreshed or removed, monsters now within the warning time
// get an icon, and monster icons are refreshed or removed. Creation comes before the last step, so
// a new icon gets its right time in the same call.
void GameStageInformationPanel::Process(float deltaTime) {
    (void)deltaTime;
    if (gameManager == nullptr) return;
    const auto* stage = dynamic_cast<const GameStage*>(gameManager->Stage.Get());
    for (size_t i = 0; i < magicTimeIcons.size();) {
        MagicTimeIcon& entry = magicTimeIcons[i];
        if (!entry.hasData) {
            ++i;
            continue;
        }
        // The data is looked up by id on each pass and not kept as a pointer, because a magic can
        // disappear from the stage. With no stage the lookup gives null and the icon is removed.
        const GameStage::StageMagicData* data = stage != nullptr ? stage->FindStageMagicData(entry.magicId) : nullptr;
        if (data != nullptr && (data->isFieldMagic || data->isDynamic || !data->magics.empty())) {
            if (GameTimeIcon* icon = entry.icon.Get()) icon->Refresh(data->signalTime, data->signalPeriod);
            ++i;
            continue;
        }
        if (GameTimeIcon* icon = entry.icon.Get()) platform::Object::Destroy(&icon->GetGameObject());
        // The index stays put after an erase, since the next entry has moved into this place;
        // raising it would skip that entry.
        magicTimeIcons.erase(magicTimeIcons.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const float phaseTime = gameManager->PhaseTime;
    // An icon appears monsterIconTime ahead of its monster. With 10 as the warning time and a
    // monster at 60, it is made once phase time reaches 50. The loop handles several monsters that
    // come due in one frame.
    while (monsterInfoIndex < static_cast<int>(monsterInfos.size()) &&
           phaseTime >= monsterInfos[size_t(monsterInfoIndex)].time - monsterIconTime) {
        const MonsterInfo& info = monsterInfos[size_t(monsterInfoIndex)];
        if (GameTimeIcon* icon = CreateMonsterIcon(info)) monsterTimeIcons.push_back({info.time, icon});
        // Moves on even if no icon could be made; otherwise the loop would try the same monster
        // forever.
        ++monsterInfoIndex;
    }
    for (size_t i = 0; i < monsterTimeIcons.size();) {
        MonsterTimeIcon& entry = monsterTimeIcons[i];
        // A monster whose time has come needs no warning. This also clears at once the icons just
        // made for monsters already past, as after a rebuild in the middle of a phase.
        if (entry.time <= phaseTime) {
            if (GameTimeIcon* icon = entry.icon.Get()) platform::Object::Destroy(&icon->GetGameObject());
            monsterTimeIcons.erase(monsterTimeIcons.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (GameTimeIcon* icon = entry.icon.Get())
            icon->Refresh(phaseTime + monsterIconTime - entry.time, monsterIconTime);
        ++i;
    }
}

// In phase mode the same sorted list is walked again from its start for each phase. In other modes
// the index is kept, so monsters already announced are not announced twice.
void GameStageInformationPanel::OnStartNextPhase() {
    if (gameManager != nullptr && gameManager->IsPhaseMode) monsterInfoIndex = 0;
}

// Affects the monster warnings only; magic icons stay as they are.
void GameStageInformationPanel::OnChangeMonsterSequence() { RebuildMonsterInfo(); }

// Landmark stages open the stage information popup for their property, all others the guide. Both
// popups are filled through replaceable functions that may be unset, so each is tested before the
// call.
void GameStageInformationPanel::OnClickStageIcon() {
    if (gameManager == nullptr) return;
    GameManager& manager = *gameManager;
    if (MasterStageRules::IsLandmarkStage(manager.StageType)) {
        const auto* stage = dynamic_cast<const GameStage*>(manager.InformationStage());
        const std::string property = stage != nullptr ? stage->property : std::string();
        OpenPausedPopup(manager, UIClass::Named(GamePage::STAGE_INFO_POPUP), [&manager, property](UIPopup& popup) {
            if (GamePage::setStageInfoPopup)
                GamePage::setStageInfoPopup(popup, manager, MasterElementType::StageSubtype, property);
        });
        return;
    }
    const std::string pageId =
        manager.PlayContents == MasterPlayContentsType::Operation ? "operation:" + ModeName(manager.GameMode) : std::string();
    OpenPausedPopup(manager, UIClass::Named("GuidePopup"), [&manager, pageId](UIPopup& popup) {
        if (setGuidePopup) setGuidePopup(popup, manager, pageId);
    });
}

// Clicks are ignored during a pause and after the end of the battle, so a time icon cannot open a
// popup over either state.
void GameStageInformationPanel::OnClickTimeIcon(GameElementIcon* icon) {
    if (icon == nullptr || page == nullptr || gameManager == nullptr) return;
    if (gameManager->IsPaused || gameManager->IsFinished) return;
    page->OpenStageInfoPopup(icon->ElementType, icon->Id, nullptr);
}

// Pre-information -----------------------------------------------------------------------------------------

void GameStagePreInformationPanel::Read(platform::GameObject& object, const Json& params) {
    GameInterfaceClasses::ReadPanel<GameStagePreInformationPanel>(object, params);
    auto* panel = object.GetComponent<GameStagePreInformationPanel>();
    if (panel == nullptr) return;
    panel->image = LayoutRef<platform::Image>(*panel, params, "image");
    panel->text = LayoutRef<LocalizationText>(*panel, params, "text");
    panel->toggleBonusResource = LayoutRef<ToggleUIComponent>(*panel, params, "toggleBonusResource");
    panel->toggleBonusPower = LayoutRef<ToggleUIComponent>(*panel, params, "toggleBonusPower");
    panel->textBonusResource = LayoutRef<LocalizationText>(*panel, params, "textBonusResource");
    panel->textBonusPower = LayoutRef<LocalizationText>(*panel, params, "textBonusPower");
}

// Presents operations and expeditions only; for other contents it returns before changing or
// showing anything.
void GameStagePreInformationPanel::OnAfterTutorialCheck() {
    if (gameManager == nullptr) return;
    const MasterPlayContentsType contents = gameManager->PlayContents;
    if (contents != MasterPlayContentsType::Operation && contents != MasterPlayContentsType::Expedition) return;
    const std::string name = ModeName(gameManager->GameMode);
    GlobalResourceManager* resources = Resources();
    if (platform::Image* picture = image.Get()) picture->SetSprite(resources != nullptr ? resources->LoadContentsImage(name) : nullptr);
    const GameSetting& setting = GameManager::LastGameSetting;
    // The bonus applies only to expedition stages after the first. With gameIndex 0 the text is
    // Stage 1 and no bonus appears; with gameIndex 2 it is Stage 3 and the setting's resource and
    // power are shown with a plus sign.
    bool bonus = false;
    if (contents == MasterPlayContentsType::Operation) {
        SetFunction(text.Get(), [name] { return Localization::Get("operation_" + name); });
    } else {
        const int index = setting.gameIndex + 1;
        SetFunction(text.Get(), [index] { return platform::Format("Stage {0}", {index}); });
        bonus = setting.gameIndex != 0;
    }
    // Texts and toggles are set in both cases, so a panel used before does not keep an old bonus.
    if (LocalizationText* resource = textBonusResource.Get()) resource->SetText(bonus ? platform::Format("+{0}", {setting.resource}) : std::string());
    if (LocalizationText* power = textBonusPower.Get()) power->SetText(bonus ? platform::Format("+{0}", {setting.power}) : std::string());
    if (ToggleUIComponent* toggle = toggleBonusResource.Get()) toggle->SetIsOn(bonus);
    if (ToggleUIComponent* toggle = toggleBonusPower.Get()) toggle->SetIsOn(bonus);
    Show();
}

void GameStagePreInformationPanel::OnStartLand() {
    // The introduction is shown for some contents only, so the panel may not be visible when
    // landing starts.
    if (IsShown()) Hide();
}
