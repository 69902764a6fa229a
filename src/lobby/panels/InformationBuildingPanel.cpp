/*
 * Draws a player's building in the lobby: a panel for the chosen level, with swiped pages that
 * list one level's stats each, bonuses added. ReadLayout binds the widgets, Initialize links the
 * pages and the swipe, and Set then hands a record to the pages and redraws. Levels count from 1
 * and swipe indices from 0, so the code converts between them at each crossing. A swipe comes back
 * through Refresh(SwipePanel&), which redraws only when the level differs. Previews live on the
 * panel and the pages read them through their owner link, while the options area reads and writes
 * UserData directly.
 */
#include "lobby/panels/InformationBuildingPanel.h"

#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/events/Button.h"
#include "playerdata/IGameStatusProvider.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/Localization.h"
#include "shell/widgets/FusionRecipeButton.h"
#include "shell/widgets/SwipePanel.h"

namespace {

constexpr int kPlayerTeam = 1;

// One opener shared by all building panels, built on the first call, so it can be set before a
// panel exists. It stays empty until SetFusionRecipeOpener fills it.
InformationBuildingPanel::FusionRecipeOpener& RecipeOpener() {
    static InformationBuildingPanel::FusionRecipeOpener opener;
    return opener;
}

// An id without a master row comes back with a null buffer and counts as no fusion; the buffer is
// tested before Type is read.
bool IsFusion(const std::string& id) {
    const MasterBuilding master = MasterData::GetBuilding(id);
    return master.ByteBuffer() != nullptr && master.Type() == MasterBuildingType::Fusion;
}

// The level of the page a swipe item shows for this building, or fallback when no item shows it.
int BoundPageLevel(const SwipePanel* swipe, const InformationBuildingLevelPanel& page, const std::string& id,
                   int fallback) {
    if (swipe == nullptr) return fallback;
    for (const auto& entry : swipe->components) {
        const auto* item = dynamic_cast<const InformationBuildingSwipeComponent*>(entry.Get());
        // The item must show this very page, be bound (currentIndex is -1 otherwise) and hold the
        // same building. Bound at index 1 for this id, it gives level 2; after a change of
        // building dataId differs and the fallback is used.
        if (item != nullptr && item->informationPanel.Get() == &page && item->currentIndex >= 0 &&
            item->dataId == id) {
            return item->currentIndex + 1;
        }
    }
    return fallback;
}

void SetToggle(ToggleUIComponent* toggle, bool on) {
    if (toggle != nullptr) toggle->SetIsOn(on);
}

// An object without a Button yields an empty subscription, so the layout still loads and that
// object simply has no click action.
platform::Subscription SubscribeClick(platform::GameObject& object, std::function<void()> action) {
    platform::Button* button = object.GetComponent<platform::Button>();
    if (button == nullptr) return {};
    return button->OnClick().Subscribe(std::move(action));
}

}  // namespace

void InformationBuildingLevelPanel::Initialize(InformationBuildingPanel& owner, int index) {
    // The owner is stored first because Initialize(index) ends in Refresh, which reads the owner's
    // previews.
    panel = &owner;
    Initialize(index);
}

// Sums the bonuses anew on each call, so nothing from the previous record or preview carries over.
// With no status for this id and level the rows are cleared; with no rows at all the sum is
// skipped and statusBonusData keeps its earlier value.
void InformationBuildingLevelPanel::Refresh() {
    InformationEntityPanel::Refresh();
    const auto level = MasterData::FindBuildingStatus(Data().id, Upgrade());
    StatusEntityPanel* rows = statusPanel.Get();
    if (!level) {
        if (rows != nullptr) rows->Clear();
        return;
    }
    if (rows == nullptr) return;
    const IGameStatusProvider* provider = StatusProvider();
    const auto* renovation = ActiveRenovation(Data());
    // The enhancement comes first, so the sum starts from its bonus alone.
    statusBonusData = EnhanceOf(MasterData::GetBuilding(Data().id));
    statusBonusData.AddRenovation(*level, renovation);
    statusBonusData.AddTechBuilding(provider, *level);
    statusBonusData.AddSkinBonusBuilding(provider);
    const InformationBuildingPanel* owner = panel.Get();
    for (int slot = 0; slot < 2; ++slot) {
        const std::string* preview = owner != nullptr ? owner->FindModulePreview(slot) : nullptr;
        // A non-empty preview replaces the saved module; a missing or empty one falls back to it.
        // With a preview for slot 1 only, slot 0 still counts the module of the record. Without a
        // provider the guid cannot be resolved and the module id is empty.
        const std::string& guid = preview != nullptr && !preview->empty() ? *preview : Data().GetModule(slot);
        statusBonusData.AddModule(*level, provider != nullptr ? provider->GetModuleInfo(guid).id : std::string(),
                                  Upgrade());
    }
    statusBonusData.AddSpecialProduct(
        *level, MasterData::GetSpecialProduct(std::optional<std::string>(owner != nullptr ? owner->SpecialProduct : "")),
        Upgrade());
    // The rows get a copy, so the public statusBonusData stays filled after the call.
    rows->Set(*level, StatusBonusData(statusBonusData));
    rows->Set(renovation);
}

// The reference points into enhance_ and its content changes on the next miss. Refresh copies it
// before adding the other bonuses, which keeps the stored sum to the enhancement alone.
const StatusBonusData& InformationBuildingLevelPanel::EnhanceOf(const MasterBuilding& building) {
    const std::shared_ptr<const MasterBuffer>& buffer = building.ByteBuffer();
    EnhanceBonus& known = enhance_;
    // The building's level does not change its enhancement bonus, so the pages' levels share one sum.
    if (IsSameMasterBuffer(known.buffer, buffer) && known.enhance == Data().eh && known.id == Data().id) {
        return known.bonus;
    }
    known.buffer = buffer;
    known.id = Data().id;
    known.enhance = Data().eh;
    known.bonus = StatusBonusData();
    known.bonus.AddEnhance(building, Data().eh, Upgrade());
    return known.bonus;
}

void InformationBuildingLevelPanel::SetModulePreview(int index, const std::string& guid) {
    if (InformationBuildingPanel* owner = panel.Get()) owner->SetModulePreview(index, guid);
}

std::optional<std::string> InformationBuildingLevelPanel::GetModulePreview(int index) const {
    const InformationBuildingPanel* owner = panel.Get();
    return owner != nullptr ? owner->GetModulePreview(index) : std::nullopt;
}

void InformationBuildingLevelPanel::SetSpecialProduct(const std::string& id) {
    if (InformationBuildingPanel* owner = panel.Get()) owner->SetSpecialProduct(id);
}

void InformationBuildingSwipeComponent::ReadLayout(const nlohmann::ordered_json& params) {
    informationPanel = LayoutRef<InformationBuildingLevelPanel>(*this, params, "informationPanel");
    // Without a path in the layout, the page is looked for on the item's own object.
    if (!informationPanel) informationPanel = GetGameObject().GetComponent<InformationBuildingLevelPanel>();
}

void InformationBuildingSwipeComponent::Refresh(int index) {
    InformationBuildingLevelPanel* page = informationPanel.Get();
    if (page == nullptr) return;
    if (page->Data().id.empty()) {
        // Forgetting the index makes the next refresh with a real record count as new, even at the
        // same position.
        currentIndex = -1;
        return;
    }
    // A repeated refresh for the same index and building draws nothing. Other changes to the
    // record reach the page through the owner panel's Refresh, which redraws every page.
    if (index == currentIndex && dataId == page->Data().id) return;
    currentIndex = index;
    dataId = page->Data().id;
    // The page's own provider and record stay: only the level and difficulty change, so the record is
    // not copied (a page shows another level on every swipe).
    page->SetUpgrade(index + 1);
    page->SetDifficulty(MasterDifficultyType::Normal);
    page->Refresh();
}

bool TargetModeButton::IsSelected() const {
    const ToggleUIComponent* toggle = toggleSelected.Get();
    return toggle != nullptr && toggle->IsOn();
}

void TargetModeButton::SetIsSelected(bool value) { SetToggle(toggleSelected.Get(), value); }

void TargetModeButton::ReadLayout(const nlohmann::ordered_json& params) {
    type = static_cast<TargetModeType>(params.value("type", 0));
    toggleSelected = LayoutRef<ToggleUIComponent>(*this, params, "toggleSelected");
    platform::Ref<TargetModeButton> self(this);
    // The plain click is raised again as an event that carries the button, so one handler can
    // serve all the modes. The Ref is tested at click time rather than capturing a bare pointer.
    click_ = SubscribeClick(GetGameObject(), [self] {
        if (TargetModeButton* button = self.Get()) button->onClick_.Invoke(button);
    });
}

void BuildingOptionPanel::ReadLayout(const nlohmann::ordered_json& params) {
    toggleTargetMode = LayoutRef<ToggleUIComponent>(*this, params, "toggleTargetMode");
    toggleTargetRageMonsterFirst = LayoutRef<ToggleUIComponent>(*this, params, "toggleTargetRageMonsterFirst");
    targetModeButtons = LayoutRefList<TargetModeButton>(*this, params, "targetModeButtons");
    platform::Ref<BuildingOptionPanel> self(this);
    // Dropping the old subscriptions keeps a second ReadLayout from handling each click twice.
    clicks_.clear();
    for (const auto& entry : targetModeButtons) {
        if (TargetModeButton* button = entry.Get()) {
            // This needs only the button's own event member, so it works whether or not that
            // button has read its layout yet.
            clicks_.push_back(button->OnClick().Subscribe([self](TargetModeButton* pressed) {
                if (BuildingOptionPanel* options = self.Get()) options->OnChangeTargetMode(*pressed);
            }));
        }
    }
    if (platform::GameObject* rage = LayoutObject(*this, params, "rageButton")) {
        clicks_.push_back(SubscribeClick(*rage, [self] {
            if (BuildingOptionPanel* options = self.Get()) options->OnChangeRageMonsterFirst();
        }));
    }
}

// Only the id is taken from the record; the mode and the rage flag come from UserData, so they
// show what is saved now. An empty id leaves the area as it was.
void BuildingOptionPanel::Set(const UserDataRecords::BuildingInfo& record) {
    if (record.id.empty()) return;
    const UserData* user = UserData::Data();
    // Copied because record may refer to data, which the next line overwrites.
    const std::string id = record.id;
    data = user != nullptr ? user->GetBuildingInfo(id) : UserDataRecords::BuildingInfo();
    const MasterBuilding master = MasterData::GetBuilding(id);
    if (master.ByteBuffer() == nullptr) return;
    // A negative target mode means the building offers no choice. OnChangeTargetMode reads this
    // same toggle and ignores presses while it is off.
    SetToggle(toggleTargetMode.Get(), master.TargetMode() >= 0);
    for (const auto& entry : targetModeButtons) {
        if (TargetModeButton* button = entry.Get()) button->SetIsSelected(static_cast<int>(button->Type()) == data.tm);
    }
    SetToggle(toggleTargetRageMonsterFirst.Get(), data.rf);
}

void BuildingOptionPanel::OnChangeTargetMode(TargetModeButton& button) {
    const ToggleUIComponent* offered = toggleTargetMode.Get();
    if (offered == nullptr || !offered->IsOn()) return;
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    // A refusal leaves the saved choice, which the redraw shows again.
    (void)user->SetBuildingTargetMode(data.id, static_cast<int>(button.Type()));
    UserData::SaveAsync();
    // Set writes to data while it holds its argument by reference, hence the temporary copy.
    Set(UserDataRecords::BuildingInfo(data));
}

// The new value is the opposite of what the toggle shows: shown on, it saves false. A missing
// toggle counts as off. Set then redraws from the saved record.
void BuildingOptionPanel::OnChangeRageMonsterFirst() {
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    const ToggleUIComponent* toggle = toggleTargetRageMonsterFirst.Get();
    (void)user->SetBuildingTargetRageMonsterFirst(data.id, !(toggle != nullptr && toggle->IsOn()));
    UserData::SaveAsync();
    Set(UserDataRecords::BuildingInfo(data));
}

void InformationBuildingPanel::ReadLayout(const nlohmann::ordered_json& params) {
    ReadBaseLayout(params);
    textLevel = LayoutRef<LocalizationText>(*this, params, "textLevel");
    swipePanel = LayoutRef<SwipePanel>(*this, params, "swipePanel");
    informationPanels = LayoutRefList<InformationBuildingLevelPanel>(*this, params, "informationPanels");
    toggleOption = LayoutRef<ToggleUIComponent>(*this, params, "toggleOption");
    toggleFusion = LayoutRef<ToggleUIComponent>(*this, params, "toggleFusion");
    dotTemplate.Read(*this, params, "dotTemplate");
    fusionRecipeButton = LayoutRef<FusionRecipeButton>(*this, params, "fusionRecipeButton");
    optionPanel = LayoutRef<BuildingOptionPanel>(*this, params, "optionPanel");
    imageFrame = LayoutRef<platform::Image>(*this, params, "imageFrame");
    isFixedLevel = params.value("isFixedLevel", false);
    frameLevelInfo.clear();
    if (const auto frames = params.find("frameLevelInfo"); frames != params.end() && frames->is_array()) {
        GlobalResourceManager* resources = GlobalResourceManager::Instance();
        for (const auto& frame : *frames) {
            if (!frame.is_object()) continue;
            const std::string sprite = frame.value("sprite", std::string());
            // A frame without a sprite id, or read with no resource manager, is still listed with
            // a null sprite, which clears the frame image at that level.
            frameLevelInfo.push_back(
                {frame.value("level", 0), resources != nullptr && !sprite.empty() ? resources->LoadSprite(sprite) : nullptr});
        }
    }
    if (platform::GameObject* options = LayoutObject(*this, params, "optionButton")) {
        platform::Ref<InformationBuildingPanel> self(this);
        optionClick_ = SubscribeClick(*options, [self] {
            if (InformationBuildingPanel* shown = self.Get()) shown->OnClickOption();
        });
    }
    if (platform::GameObject* recipes = LayoutObject(*this, params, "fusionRecipeClick")) {
        platform::Ref<InformationBuildingPanel> self(this);
        recipeClick_ = SubscribeClick(*recipes, [self] {
            if (InformationBuildingPanel* shown = self.Get()) shown->OnClickFusionRecipe();
        });
    }
}

// The base call runs Set with an empty record before the pages know their owner. On the first run
// authoredRange_ is still empty then, so that Set leaves the swipe's range alone.
void InformationBuildingPanel::Initialize(int index) {
    InformationEntityPanel::Initialize(index);
    // The dots are made once; initializing again reuses them instead of adding three more.
    if (dotTemplate && dots.empty()) {
        for (int i = 0; i < 3; ++i) {
            if (ToggleUIComponent* copy = dotTemplate.Make()) {
                copy->SetIsOn(false);
                dots.emplace_back(copy);
            }
        }
    }
    for (const auto& entry : informationPanels) {
        if (InformationBuildingLevelPanel* page = entry.Get()) {
            page->Initialize(*this, index);
            page->GetGameObject().SetActive(true);
        }
    }
    if (SwipePanel* swipe = swipePanel.Get()) {
        // Taken only once: Set may narrow the range for a fusion later, and reading it again would
        // store the narrowed one.
        if (!authoredRange_) authoredRange_ = swipe->IndexRange();
        // Released first, so a repeated Initialize leaves a single handler on the swipe.
        swipeRefresh_.Release();
        platform::Ref<InformationBuildingPanel> self(this);
        swipeRefresh_ = swipe->OnRefresh().Subscribe([self](SwipePanel& moved) {
            if (InformationBuildingPanel* shown = self.Get()) shown->Refresh(moved);
        });
        swipe->MoveTo(index, true);
    }
    SetToggle(toggleOption.Get(), false);
}

void InformationBuildingPanel::Set(const IGameStatusProvider* statusProvider,
                                   const UserDataRecords::BuildingInfo& data, int upgrade,
                                   MasterDifficultyType difficulty) {
    // Stored before the range changes: should SetIndexRange raise OnRefresh, the handler compares
    // the swipe with the new level, not the old one.
    SetUpgrade(upgrade);
    SwipePanel* swipe = swipePanel.Get();
    // The pages only take the record here: the Refresh below draws each of them once. A page its swipe
    // item already shows for this building keeps that page's level (the swipe item will not set it
    // again); the others take the given level until the swipe sets theirs.
    for (const auto& entry : informationPanels) {
        if (InformationBuildingLevelPanel* page = entry.Get()) {
            page->SetStatusProvider(statusProvider);
            page->SetData(data);
            page->SetUpgrade(BoundPageLevel(swipe, *page, data.id, upgrade));
            page->SetDifficulty(Difficulty());
        }
    }
    if (swipe != nullptr && authoredRange_) {
        // A fusion has one page; any other building gets the authored pages back.
        swipe->SetIndexRange(IsFusion(data.id) ? OrvAsset::MinMaxInt::zero : *authoredRange_);
    }
    InformationEntityPanel::Set(statusProvider, data, upgrade, difficulty);
    // Drawn at this level already: the swipe redraws only when its range puts it on another page.
    if (!isFixedLevel && swipe != nullptr) swipe->MoveTo(upgrade - 1, true);
}

// Comparing before redrawing ends the loop between Set and the swipe: at level 3 a report of index
// 2 does nothing, while index 1 stores level 2 and redraws panel and pages.
void InformationBuildingPanel::Refresh(SwipePanel& swipe) {
    if (isFixedLevel) return;
    if (Upgrade() != swipe.Index() + 1) {
        SetUpgrade(swipe.Index() + 1);
        Refresh();
    }
}

void InformationBuildingPanel::Refresh() {
    InformationEntityPanel::Refresh();
    if (SwipePanel* swipe = swipePanel.Get()) swipe->SetEnabled(!isFixedLevel);
    // The pages are redrawn before the level lookup, so they clear their own rows when the
    // building is unknown.
    for (const auto& entry : informationPanels) {
        if (InformationBuildingLevelPanel* page = entry.Get()) page->Refresh();
    }
    const auto level = MasterData::FindBuildingStatus(Data().id, Upgrade());
    if (!level) {
        if (platform::Image* picture = image.Get()) {
            picture->SetSprite(nullptr);
            picture->SetEnabled(false);
        }
        if (LocalizationText* name = textName.Get()) {
            name->SetLocalizeFunction(nullptr);
            name->SetText(std::string());
        }
        SetEmpty(true);
        SetToggle(toggleOption.Get(), false);
        return;
    }
    if (dotTemplate) {
        for (size_t i = 0; i < dots.size(); ++i) {
            ToggleUIComponent* dot = dots[i].Get();
            if (dot == nullptr) continue;
            // Shown first: a toggle takes its authored state when it starts.
            dot->GetGameObject().SetActive(!isFixedLevel);
            // Exactly one dot is lit for levels 1 to 3: level 2 lights dots[1]. A fixed level
            // hides them all.
            dot->SetIsOn(!isFixedLevel && Upgrade() == static_cast<int>(i) + 1);
        }
    }
    const std::string id = level->Id().value_or(std::string());
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    ShowFound(resources != nullptr ? resources->LoadBuildingUISprite(kPlayerTeam, id, Upgrade()) : nullptr, id);
    if (LocalizationText* caption = textLevel.Get()) {
        caption->SetLocalizeFunction(nullptr);
        caption->SetText(platform::Format("{0} Level", {Upgrade()}));
    }
    SetEnhanceMark(Data().eh, MasterData::ContentsSetting().BuildingMaxEnhance(), ActiveRenovation(Data()), true);
    const bool fusion = IsFusion(Data().id);
    SetToggle(toggleFusion.Get(), fusion);
    if (FusionRecipeButton* recipes = fusionRecipeButton.Get()) {
        const UserData* user = UserData::Data();
        const bool unlocked = user != nullptr && user->IsUnlockedContents(UserDataRecords::ContentsType::FusionTower);
        // The recipe button is for buildings that are not fusions themselves, and only once the
        // content is unlocked. It gets its id before it is shown.
        if (fusion || !unlocked) {
            recipes->GetGameObject().SetActive(false);
        } else {
            recipes->Set(Data().id);
            recipes->GetGameObject().SetActive(true);
        }
    }
    if (BuildingOptionPanel* options = optionPanel.Get()) options->Set(Data());
    if (platform::Image* frame = imageFrame.Get()) {
        // A fusion looks up the entry for level 9 whatever its own level. The first entry with the
        // wanted level wins, and without a match the null sprite clears the image.
        const int frameLevel = fusion ? 9 : Upgrade();
        platform::SpritePtr sprite;
        for (const LevelInfo& info : frameLevelInfo) {
            if (info.level == frameLevel) {
                sprite = info.sprite;
                break;
            }
        }
        frame->SetSprite(sprite);
    }
}

// The preview is kept on the panel and the redraw carries it to every page. Set does not drop it,
// so it also applies to the next building shown; an empty guid brings the saved module back.
void InformationBuildingPanel::SetModulePreview(int index, const std::string& guid) {
    PreviewModules[index] = guid;
    Refresh();
}

// No entry gives nullopt, while a stored empty guid comes back as an empty string.
std::optional<std::string> InformationBuildingPanel::GetModulePreview(int index) const {
    const std::string* guid = FindModulePreview(index);
    if (guid == nullptr) return std::nullopt;
    return *guid;
}

// The pointer leads into the map: adding other slots keeps it valid, erasing this one does not.
const std::string* InformationBuildingPanel::FindModulePreview(int index) const {
    const auto found = PreviewModules.find(index);
    return found != PreviewModules.end() ? &found->second : nullptr;
}

// Like the module previews, this outlives a change of record; an empty id is what the pages use
// without an owner.
void InformationBuildingPanel::SetSpecialProduct(const std::string& id) {
    SpecialProduct = id;
    Refresh();
}

void InformationBuildingPanel::OnClickOption() {
    // Flips the toggle alone. A redraw for a known building leaves it as the player set it;
    // Initialize and an unknown building turn it off.
    if (ToggleUIComponent* toggle = toggleOption.Get()) toggle->SetIsOn(!toggle->IsOn());
}

void InformationBuildingPanel::OnClickFusionRecipe() {
    if (RecipeOpener()) {
        RecipeOpener()(StatusProvider(), Data().id);
    } else {
        GlobalLogger::LogWarning(LogCategory::UI, "InformationBuildingPanel: no fusion recipe popup to open");
    }
}

// Replaces the opener for all panels; passing an empty function brings back the logged warning.
void InformationBuildingPanel::SetFusionRecipeOpener(FusionRecipeOpener opener) { RecipeOpener() = std::move(opener); }
