/*
 * Shows the status of whatever is selected on the battle page: a building, a special product, a
 * skill or an item. Process looks at the selection, calls the matching Set when it is new, redraws
 * a selected building at a limited rate, and swaps the main panel with the empty one. A building
 * is drawn in two parts, a header redrawn when its key data changes and rows compared number by
 * number, while the other kinds are drawn whole. All share the row widgets and the record of what
 * is shown, so those other kinds clear that record first. The two click handlers open popups for
 * the current selection.
 */
#include "battle/interface/GameStatusPanel.h"

#include <cmath>
#include <limits>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameEntityTypes.h"
#include "battle/entities/GamePlayer.h"
#include "battle/entities/GameUnit.h"
#include "battle/interface/GameInfoPopups.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/interface/GameItemComponent.h"
#include "battle/interface/GamePage.h"
#include "battle/interface/GameSkillComponent.h"
#include "battle/interface/GameSpecialProductComponent.h"
#include "battle/manager/GameManager.h"
#include "foundation/GlobalLogger.h"
#include "foundation/UITransitionComponent.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "playerdata/ElementInfoPopup.h"
#include "playerdata/IGameStatusProvider.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/PlayerSkinDataAsset.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/FusionRecipeButton.h"
#include "shell/widgets/StatusComponent.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Json = nlohmann::ordered_json;
constexpr int kNeutralTeam = static_cast<int>(GameEntityTypes::TeamType::None);
constexpr int kPlayerTeam = static_cast<int>(GameEntityTypes::TeamType::Player);
constexpr std::array<const char*, GameStatusPanel::RowCount> kRowNames{
    "Hp", "Def", "Shield", "Att", "Pen", "Delay", "Range", "Power", "CoolTime", "Count"};

// Catches zero and values so small that dividing by them could overflow.
bool NearZero(float value) { return std::fabs(value) < 8.0f * std::numeric_limits<float>::min(); }

GlobalResourceManager* Resources() { return GlobalResourceManager::Instance(); }

void Activate(platform::Component* component, bool on) {
    if (component != nullptr) component->GetGameObject().SetActive(on);
}

void ShowPicture(platform::Image* image, const platform::SpritePtr& sprite) {
    if (image == nullptr) return;
    image->SetSprite(sprite);
    image->GetGameObject().SetActive(true);
}

std::string Number(int value) { return platform::Format("{0:N0}", {value}); }

} // namespace

float GameStatusPanel::RefreshFactorOf(float time) {
    if (NearZero(time)) return 100.0f;
    return std::min(std::fabs(1.0f / time), 100.0f);
}

// The first three characters are replaced and the rest kept: "abcsword" becomes "it_sword". An id
// of three characters or fewer gives an empty string, which the caller takes as no picture.
std::string GameStatusPanel::ItemSpriteIdOf(const std::string& buildingId) {
    // An item building's picture is its item's; an id too short to carry one has none.
    return buildingId.size() > 3 ? "it_" + buildingId.substr(3) : std::string();
}

// With a maximum of 5, enhance 3 gives "Name +3" and no mark, 5 gives the plain name with the
// mark, and 0 gives the plain name alone. The suffix and the mark therefore never appear together.
GameStatusPanel::NameLine GameStatusPanel::EnhancedName(const std::string& name, int enhance, int maxEnhance) {
    if (enhance > 0 && enhance < maxEnhance) return {platform::Format("{0} +{1}", {name, enhance}), false};
    return {name, enhance >= maxEnhance};
}

std::vector<GameStatusPanel::Effect> GameStatusPanel::EffectsOf(const MasterSpecialProduct& p) {
    std::vector<Effect> list;
    // A record without a buffer has no data to read, so it yields no effects before any getter is
    // called.
    if (p.ByteBuffer() == nullptr) return list;
    // The order here is the order of the rows on screen. The first flag says whether a positive
    // value is good, which is false for the two delay entries, where a smaller number is better.
    // The second picks the float form of SetEffect, which is not given the first flag.
    const Effect all[] = {
        {"hp", p.Hp(), true, false},
        {"hpRatio", p.HpRatio(), true, false},
        {"def", p.Def(), true, false},
        {"shield", p.Shield(), true, false},
        {"shieldRatio", p.ShieldRatio(), true, false},
        {"att", p.Att(), true, false},
        {"attRatio", p.AttRatio(), true, false},
        {"pen", p.Pen(), true, false},
        {"delay", p.Delay(), false, false},
        {"delayRatio", p.DelayRatio(), false, false},
        {"range", p.Range(), true, false},
        {"hpRecover", p.HpRecover(), true, false},
        {"shieldRecover", p.ShieldRecover(), true, false},
        {"reduceDmg", p.ReduceDmg(), true, true},
    };
    for (const Effect& effect : all) {
        if (effect.value != 0) list.push_back(effect);
    }
    return list;
}

void GameStatusPanel::Read(platform::GameObject& object, const Json& params) {
    GameInterfaceClasses::ReadPanel<GameStatusPanel>(object, params);
    if (auto* panel = object.GetComponent<GameStatusPanel>()) panel->ReadLayout(params);
}

void GameStatusPanel::ReadLayout(const Json& params) {
    refreshTime = params.value("refreshTime", refreshTime);
    image = LayoutRef<platform::Image>(*this, params, "image");
    imageNe = LayoutRef<platform::Image>(*this, params, "imageNe");
    elementComponent = LayoutRef<ElementComponent>(*this, params, "elementComponent");
    textName = LayoutRef<LocalizationText>(*this, params, "textName");
    iconMaxEnhance = LayoutRef<platform::Image>(*this, params, "iconMaxEnhance");
    iconRenovation = LayoutRef<platform::Image>(*this, params, "iconRenovation");
    renovationSprites.clear();
    if (const auto sprites = params.find("renovationSprites"); sprites != params.end() && sprites->is_array()) {
        GlobalResourceManager* resources = Resources();
        for (const Json& name : *sprites) {
            // An entry that cannot be loaded still takes a slot as null. The sprites are picked by
            // renovation count, so skipping one would shift every later picture to the wrong
            // count.
            renovationSprites.push_back(resources != nullptr && name.is_string()
                                            ? resources->Load<platform::SpritePtr>(name.get<std::string>())
                                            : nullptr);
        }
    }
    subTitleRoot = LayoutObject(*this, params, "subTitleRoot");
    textLevel = LayoutRef<LocalizationText>(*this, params, "textLevel");
    iconMonsterType = LayoutRef<platform::Image>(*this, params, "iconMonsterType");
    iconSpecialProduct = LayoutRef<platform::Image>(*this, params, "iconSpecialProduct");
    for (size_t i = 0; i < kRowNames.size(); ++i) {
        texts[i] = LayoutRef<platform::Text>(*this, params, ("text" + std::string(kRowNames[i])).c_str());
        toggles[i] = LayoutRef<ToggleUIComponent>(*this, params, ("toggle" + std::string(kRowNames[i])).c_str());
    }
    iconAttType = LayoutRef<platform::Image>(*this, params, "iconAttType");
    effectTemplate.Read(*this, params, "effectTemplate");
    monsterTemplate = LayoutObject(*this, params, "monsterTemplate");
    fusionRecipeButton = LayoutRef<FusionRecipeButton>(*this, params, "fusionRecipeButton");
    toggleDetail = LayoutRef<ToggleUIComponent>(*this, params, "toggleDetail");
    emptyPanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "emptyPanel");
    // Dropping the old subscriptions keeps a second read of the layout from making one click run
    // its handler twice.
    buttonClicks.clear();
    const platform::Ref<GameStatusPanel> self(this);
    if (auto* detail = LayoutRef<platform::Button>(*this, params, "buttonDetail")) {
        buttonClicks.push_back(detail->OnClick().Subscribe([self] {
            if (GameStatusPanel* panel = self.Get()) panel->OnClickDetail();
        }));
    }
    if (auto* fusion = LayoutRef<platform::Button>(*this, params, "buttonFusionRecipe")) {
        buttonClicks.push_back(fusion->OnClick().Subscribe([self] {
            if (GameStatusPanel* panel = self.Get()) panel->OnClickFusionRecipe();
        }));
    }
}

void GameStatusPanel::Initialize(GameManager& manager, IGamePage* owner) {
    GamePanel::Initialize(manager, owner);
    if (platform::GameObject* monster = monsterTemplate.Get()) monster->SetActive(false);
    refreshFactor = RefreshFactorOf(refreshTime);
    if (OrvAsset::UITransitionComponent* empty = emptyPanel.Get()) empty->HideImmediately();
    entityId = -1;
    skillId.clear();
    itemId.clear();
    specialProduct.clear();
    // Without this, a building in a new battle whose key data equals the last one's would pass for
    // already drawn and keep the old header and numbers.
    ForgetShown();
    ClearEffects();
}

bool GameStatusPanel::RowOn(Row row) const {
    const ToggleUIComponent* toggle = toggles[size_t(row)].Get();
    return toggle != nullptr && toggle->IsOn();
}

const std::string& GameStatusPanel::RowText(Row row) const {
    static const std::string none;
    const platform::Text* text = texts[size_t(row)].Get();
    return text != nullptr ? text->GetText() : none;
}

std::string GameStatusPanel::NameText() const { return nameText_; }

void GameStatusPanel::ShowMain(bool show) {
    if (show) {
        if (!IsShown()) Show();
        return;
    }
    // Forgetting the entity makes the next selected building count as new, so it is set at once
    // instead of waiting for a refresh tick, even if it is the same one as before.
    entityId = -1;
    if (IsShown()) Hide();
}

void GameStatusPanel::ShowEmpty(bool show) {
    OrvAsset::UITransitionComponent* empty = emptyPanel.Get();
    if (empty == nullptr) return;
    // A panel on its way out counts as not shown, so asking for it during the hide starts Show
    // again. Process calls this every frame, and the check keeps a running transition from being
    // restarted.
    const bool shown = empty->IsShown() && !empty->IsHiding();
    if (show && !shown) empty->Show();
    if (!show && shown) empty->Hide();
}

void GameStatusPanel::Process(float deltaTime) {
    (void)deltaTime;
    if (gameManager == nullptr || page == nullptr) return;
    if (!gameManager->IsLand) {
        ShowMain(false);
        ShowEmpty(false);
        return;
    }
    bool shown = true;
    // The order of the branches is the priority: a selected building comes first, then a valid
    // special product, a skill and an item. A selected entity that is not a building does not end
    // the search, so a product, skill or item selected with it can still be shown.
    GameEntity* selected = page->IsSelected ? page->SelectedEntity.Get() : nullptr;
    if (selected != nullptr && dynamic_cast<GameBuilding*>(selected) != nullptr) {
        if (selected->EntityId != entityId) {
            Set(*selected);
        } else {
            // Scaling the time and cutting off the fraction numbers the refresh intervals. With a
            // factor of 2, times 3.1 and 3.4 both give 6 and the second draws nothing, while 3.5
            // gives 7 and redraws. This keeps the numbers current without setting the building on
            // every frame.
            const int tick = static_cast<int>(platform::Time::ScaledTime() * refreshFactor);
            if (tick != refreshValue) {
                refreshValue = tick;
                Set(*selected);
            }
        }
    } else if (GameSpecialProductComponent* product = page->SelectedSpecialProduct.Get();
               product != nullptr && product->IsValid()) {
        // Products, skills and items are drawn once per id. Every Set clears the ids of the other
        // kinds, so going from a skill to a building and back to that skill draws it again.
        if (product->Info->id != specialProduct) Set(*product);
    } else if (GameSkillComponent* skill = page->SelectedSkill.Get(); skill != nullptr && skill->Info != nullptr) {
        if (skill->Info->id != skillId) Set(*skill);
    } else if (GameItemComponent* item = page->SelectedItem.Get(); item != nullptr && item->Info != nullptr) {
        if (item->Info->id != itemId) Set(*item);
    } else {
        shown = false;
    }
    ShowMain(shown);
    ShowEmpty(!shown);
}

void GameStatusPanel::SetRow(Row row, bool on) {
    if (ToggleUIComponent* toggle = toggles[size_t(row)].Get()) toggle->SetIsOn(on);
}

void GameStatusPanel::SetRowNumber(Row row, int value) {
    const auto at = static_cast<size_t>(row);
    // The value alone can't tell whether the label was written, since a stored 0 may be just the
    // initial content or belong to an earlier selection. The flag settles that, so formatting and
    // text changes are skipped only for a number known to be on screen.
    if (rowNumbered_[at] && rowValues_[at] == value) return;
    rowNumbered_[at] = true;
    rowValues_[at] = value;
    SetRowText(row, Number(value));
}

// Makes the next building draw in full: the header no longer matches, each number counts as
// unwritten and the attack icon is set again. Needed whenever something else has written to the
// shared widgets, as the comparisons would otherwise take its name or numbers for the building's
// own.
void GameStatusPanel::ForgetShown() {
    header_ = Header{};
    rowNumbered_.fill(false);
    attTypeSet_ = false;
}

void GameStatusPanel::SetRowText(Row row, const std::string& text) {
    if (platform::Text* label = texts[size_t(row)].Get()) label->SetText(text);
}

void GameStatusPanel::SetName(const std::string& text) {
    nameText_ = text;
    if (LocalizationText* name = textName.Get()) name->SetText(text);
}

void GameStatusPanel::HideMarks() {
    Activate(iconMaxEnhance.Get(), false);
    Activate(iconRenovation.Get(), false);
    Activate(iconMonsterType.Get(), false);
    Activate(iconSpecialProduct.Get(), false);
    if (platform::GameObject* sub = subTitleRoot.Get()) sub->SetActive(false);
}

// The element widget and the two building images exclude each other. Hiding both images here is
// matched by SetBuildingRows, which hides the element again when a building is shown.
void GameStatusPanel::SetElement(MasterElementType type, const std::string& id) {
    if (ElementComponent* element = elementComponent.Get()) {
        element->Set(ElementInfo(type, id, 0));
        element->GetGameObject().SetActive(true);
    }
    Activate(image.Get(), false);
    Activate(imageNe.Get(), false);
}

void GameStatusPanel::ClearEffects() {
    // Reset along with the rows because Effects() lists as many as this count says, and the row
    // objects themselves are kept for reuse.
    effectsShown_ = 0;
    if (effects) effects->SetActive(false);
}

std::vector<StatusComponent*> GameStatusPanel::Effects() const {
    std::vector<StatusComponent*> list;
    if (!effects) return list;
    const auto& made = effects->List();
    for (int i = 0; i < effectsShown_ && i < static_cast<int>(made.size()); ++i) list.push_back(made[size_t(i)].Get());
    return list;
}

void GameStatusPanel::Set(GameEntity& entity) {
    ++setCount_;
    entityId = entity.EntityId;
    skillId.clear();
    itemId.clear();
    specialProduct.clear();
    // The header costs localisation and sprite lookups, so a periodic refresh of an unchanged
    // building skips it. It must come before the rows when it does run, because it clears the
    // remembered numbers and sets coreShown_, both of which SetBuildingRows reads.
    if (!SameHeader(entity)) SetBuildingHeader(entity);
    SetBuildingRows(entity);
}

bool GameStatusPanel::SameHeader(const GameEntity& entity) const {
    const auto* building = dynamic_cast<const GameBuilding*>(&entity);
    // A level rising from 2 to 3, one more renovation or a newly added special product each make
    // this false and bring a full redraw. Renovations are compared by number, not by content.
    // Whatever the header shows that depends on other data is not noticed here.
    return header_.entityId == entity.EntityId && header_.level == entity.Level && header_.enhance == entity.Enhance &&
           header_.renovations == (building != nullptr ? building->RenovationInfos.size() : 0) &&
           header_.specialProduct == entity.SpecialProduct && header_.itemId == entity.itemId;
}

void GameStatusPanel::SetBuildingHeader(GameEntity& entity) {
    // Clears the old key before the new one is stored. It also makes every row be written again,
    // so a newly selected building can't inherit a number from the last one.
    ForgetShown();
    header_.entityId = entity.EntityId;
    header_.level = entity.Level;
    header_.enhance = entity.Enhance;
    header_.specialProduct = entity.SpecialProduct;
    header_.itemId = entity.itemId;
    auto* building = dynamic_cast<GameBuilding*>(&entity);
    header_.renovations = building != nullptr ? building->RenovationInfos.size() : 0;
    GlobalResourceManager* resources = Resources();
    const bool core = player != nullptr && player->CoreEntity() == building && building != nullptr;
    const bool neutral = building != nullptr && building->neutralBuildingType != MasterNeutralBuildingType::None;
    const bool landmark = building != nullptr && building->buildingType == MasterBuildingType::Landmark;
    const std::string& id = entity.Id;
    bool detail = false;
    // The branches below turn on just the marks they need, so those of the previous selection have
    // to be off first.
    HideMarks();
    if (textLevel) textLevel->SetText(std::string());
    if (FusionRecipeButton* fusion = fusionRecipeButton.Get()) fusion->GetGameObject().SetActive(false);

    // Three cases in order: an entity with an item id takes the item's name; a renovated building
    // takes its plain name with the renovation mark; otherwise the enhance level adds a suffix or
    // the maximum mark. A renovated building thus shows no enhance suffix.
    const auto nameRules = [&] {
        if (!entity.itemId.empty()) {
            SetName(Localization::GetName(entity.itemId));
            return;
        }
        const std::string name = Localization::GetName(id);
        if (building != nullptr && !building->RenovationInfos.empty()) {
            SetName(name);
            const size_t count = building->RenovationInfos.size();
            if (platform::Image* mark = iconRenovation.Get()) {
                // The count is at least 1 here, so the index can't go below zero. With three
                // sprites, two renovations pick index 1, while four exceed the list and leave the
                // mark active without a sprite.
                mark->SetSprite(count <= renovationSprites.size() ? renovationSprites[count - 1] : nullptr);
                mark->GetGameObject().SetActive(true);
            }
            return;
        }
        const NameLine line = EnhancedName(name, entity.Enhance, MasterData::ContentsSetting().BuildingMaxEnhance());
        SetName(line.text);
        Activate(iconMaxEnhance.Get(), line.maxMark);
    };

    // The core is tested first because it may also be a landmark: then it takes the landmark's
    // picture and name, otherwise the lander picture of the player's skin and a fixed name.
    // Without a provider or a skin the image is shown with an empty sprite.
    if (core) {
        platform::SpritePtr sprite;
        if (landmark) {
            sprite = resources != nullptr ? resources->LoadBuildingUISprite(kPlayerTeam, id) : nullptr;
        } else if (const IGameStatusProvider* provider = player->PlayerStatusProvider()) {
            if (const auto skin = PlayerSkinDataAsset::Load(provider->SkinId())) sprite = skin->uiLanderSprite;
        }
        ShowPicture(image.Get(), sprite);
        Activate(imageNe.Get(), false);
        SetName(landmark ? Localization::GetName(id) : Localization::Get("rocket"));
    } else if (neutral) {
        ShowPicture(imageNe.Get(), resources != nullptr ? resources->LoadBuildingSprite(kNeutralTeam, id) : nullptr);
        Activate(image.Get(), false);
        SetName(Localization::Get("ne_" + GameBuilding::NeutralTypeName(building->neutralBuildingType)));
    } else if (landmark) {
        ShowPicture(image.Get(), resources != nullptr ? resources->LoadBuildingUISprite(kPlayerTeam, id) : nullptr);
        Activate(imageNe.Get(), false);
        nameRules();
    } else {
        // Without a status record for this id and level the building is still drawn, with the
        // neutral team's sprite. An item building whose id is too short to name an item gets no
        // sprite and logs a warning.
        const std::optional<MasterBuildingStatus> status = MasterData::FindBuildingStatus(id, entity.Level);
        platform::SpritePtr sprite;
        if (status && status->IsItem()) {
            const std::string itemId = ItemSpriteIdOf(id);
            if (!itemId.empty()) {
                sprite = resources != nullptr ? resources->LoadItemSprite(itemId) : nullptr;
            } else {
                GlobalLogger::LogWarning(LogCategory::UI, "GameStatusPanel: item building id '" + id + "' names no item");
            }
        } else if (status) {
            sprite = resources != nullptr ? resources->LoadBuildingUISprite(static_cast<int>(entity.Team), id, entity.Level)
                                          : nullptr;
        } else {
            sprite = resources != nullptr ? resources->LoadBuildingSprite(kNeutralTeam, id, entity.Level) : nullptr;
        }
        ShowPicture(image.Get(), sprite);
        Activate(imageNe.Get(), false);
        nameRules();
        if (textLevel) textLevel->SetText(platform::Format("Level {0}", {entity.Level}));
        // HideMarks switched this off, so it has to be turned on again here. Fusion buildings keep
        // it hidden; one without a status record shows it.
        if (platform::GameObject* sub = subTitleRoot.Get())
            sub->SetActive(!(status && status->Type() == MasterBuildingType::Fusion));
        if (platform::Image* mark = iconSpecialProduct.Get()) {
            const bool added = entity.IsSpecialProductAdded();
            mark->SetSprite(added && resources != nullptr ? resources->LoadSpecialProductSprite(entity.SpecialProduct) : nullptr);
            mark->GetGameObject().SetActive(added);
        }
        if (FusionRecipeButton* fusion = fusionRecipeButton.Get()) {
            fusion->Set(entity.idTag);
            const UserData* user = UserData::Data();
            const bool unlocked = user != nullptr && user->IsUnlockedContents(UserData::ContentsType::FusionTower);
            // Offered only when the fusion tower content is unlocked and at least one of the
            // building's two fusion slots is still empty. Without user data it counts as locked.
            fusion->GetGameObject().SetActive(unlocked && building != nullptr &&
                                              (building->Fusion1.empty() || building->Fusion2.empty()));
        }
        detail = true;
    }

    // Kept for the refreshes that skip the header, as SetBuildingRows needs it each time. The
    // detail toggle is on only for buildings that reach the last branch, so the core, neutral
    // buildings and landmarks have it off.
    coreShown_ = core;
    if (ToggleUIComponent* toggle = toggleDetail.Get()) toggle->SetIsOn(detail);
}

void GameStatusPanel::SetBuildingRows(GameEntity& entity) {
    SetRow(Hp, true);
    SetRow(Def, true);
    SetRow(Shield, true);
    const bool core = coreShown_;
    // The core shows just the first three rows, even if it can attack. Range also appears for a
    // function entity that does not attack, since its effect area is shown there.
    const bool attacks = !core && entity.IsAttackableEntity();
    SetRow(Att, attacks);
    SetRow(Pen, attacks);
    SetRow(Delay, attacks);
    SetRow(Range, !core && (attacks || entity.IsFunctionEntity()));
    if (ElementComponent* element = elementComponent.Get()) element->GetGameObject().SetActive(false);
    // Numbers are written for hidden rows too, so a row that is switched on later already holds
    // the current value.
    SetRowNumber(Hp, entity.Hp());
    SetRowNumber(Def, entity.Def());
    SetRowNumber(Shield, entity.Shield());
    SetRowNumber(Att, entity.Att());
    SetRowNumber(Pen, entity.Pen());
    SetRowNumber(Delay, entity.Delay());
    // The flag is needed beside the comparison because the remembered type may be left over from
    // before ForgetShown, when the icon belonged to another selection.
    if (!attTypeSet_ || attTypeShown_ != entity.AttType) {
        attTypeSet_ = true;
        attTypeShown_ = entity.AttType;
        GlobalResourceManager* resources = Resources();
        if (platform::Image* att = iconAttType.Get())
            att->SetSprite(resources != nullptr ? resources->LoadAttTypeSprite(entity.AttType) : nullptr);
    }
    const bool area = entity.IsFunctionEntity();
    const int range = area ? entity.EffectRange() : entity.Range();
    // The same number can need a different text: a range of 3 reads "3x3" for an area and "3"
    // otherwise. So the row is also rewritten when the form changes, and it keeps its own
    // bookkeeping instead of going through SetRowNumber, which compares the number alone.
    if (area != rangeIsArea_ || !rowNumbered_[Range] || rowValues_[Range] != range) {
        rangeIsArea_ = area;
        rowNumbered_[Range] = true;
        rowValues_[Range] = range;
        SetRowText(Range, area ? platform::Format("{0}x{1}", {range, range}) : Number(range));
    }
    SetRow(Count, false);
    SetRow(Power, false);
    SetRow(CoolTime, false);
    ClearEffects();
}

void GameStatusPanel::Set(GameSkillComponent& button) {
    ++setCount_;
    // The skill takes over the name, picture and rows, so returning to the building shown before
    // must redraw it. The power written below is then also sure to reach its label.
    ForgetShown();
    entityId = -1;
    const GamePlayerSkillInfo& info = *button.Info;
    skillId = info.id;
    itemId.clear();
    specialProduct.clear();
    SetElement(MasterElementType::Skill, info.id);
    HideMarks();
    const NameLine line = EnhancedName(Localization::GetName(info.id), info.enhance,
                                       MasterData::ContentsSetting().SkillMaxEnhance());
    SetName(line.text);
    Activate(iconMaxEnhance.Get(), line.maxMark);
    // Every row is set, on or off, since the previous selection may have left others on.
    for (int row = 0; row < RowCount; ++row) SetRow(static_cast<Row>(row), row == Power || row == CoolTime);
    SetRowNumber(Power, info.Power());
    // Written straight to the label, because the stored row values are ints and could not tell 2.5
    // from 2.
    SetRowText(CoolTime, platform::Format("{0:0.#}", {info.CoolTime()}));
    ClearEffects();
    if (FusionRecipeButton* fusion = fusionRecipeButton.Get()) fusion->GetGameObject().SetActive(false);
    if (ToggleUIComponent* toggle = toggleDetail.Get()) toggle->SetIsOn(true);
}

void GameStatusPanel::Set(GameItemComponent& button) {
    ++setCount_;
    ForgetShown();
    entityId = -1;
    const GamePlayerItemInfo& info = *button.Info;
    itemId = info.id;
    skillId.clear();
    specialProduct.clear();
    SetElement(MasterElementType::Item, info.id);
    HideMarks();
    SetName(Localization::GetName(info.id));
    for (int row = 0; row < RowCount; ++row) SetRow(static_cast<Row>(row), row == Count);
    // An item without a master record has no buffer to read from and shows 0.
    SetRowNumber(Count, info.master.ByteBuffer() != nullptr ? info.master.Count() : 0);
    ClearEffects();
    if (FusionRecipeButton* fusion = fusionRecipeButton.Get()) fusion->GetGameObject().SetActive(false);
    if (ToggleUIComponent* toggle = toggleDetail.Get()) toggle->SetIsOn(true);
}

void GameStatusPanel::Set(GameSpecialProductComponent& button) {
    ++setCount_;
    ForgetShown();
    entityId = -1;
    const GamePlayer::SpecialProductInfo& info = *button.Info;
    specialProduct = info.id;
    skillId.clear();
    itemId.clear();
    SetElement(MasterElementType::SpecialProduct, info.id);
    HideMarks();
    SetName(Localization::GetName(info.id));
    for (int row = 0; row < RowCount; ++row) SetRow(static_cast<Row>(row), false);
    ClearEffects();
    // The list is made on first use and kept, so a layout without the template leaves it null and
    // the product is shown without effect rows.
    if (!effects && effectTemplate) {
        effects = std::make_unique<FlexibleList<StatusComponent>>(effectTemplate.Maker(), effectTemplate.Parent(), 0);
    }
    if (effects) {
        const std::vector<Effect> list = EffectsOf(info.master);
        effects->Set(list, [this](StatusComponent& row, const Effect& effect) {
            if (effect.asRatio) {
                row.SetEffect(static_cast<float>(effect.value), effect.property);
            } else {
                row.SetEffect(effect.value, effect.property, effect.positiveIsGood);
            }
            // Counts the rows as they are filled, starting from the 0 that ClearEffects set above.
            // Effects() relies on it to leave out rows kept from a longer list.
            ++effectsShown_;
        });
    }
    if (FusionRecipeButton* fusion = fusionRecipeButton.Get()) fusion->GetGameObject().SetActive(false);
    if (ToggleUIComponent* toggle = toggleDetail.Get()) toggle->SetIsOn(true);
}

void GameStatusPanel::OnClickDetail() {
    if (gameManager == nullptr || page == nullptr || player == nullptr) return;
    GameManager& manager = *gameManager;
    const IGameStatusProvider* status = &player->StatusProvider();
    GameEntity* selected = page->IsSelected ? page->SelectedEntity.Get() : nullptr;
    // With no entity selected, the ids left by the last Set tell what the panel shows: a skill
    // opens its own popup, and an item or product opens the general one from the element widget's
    // info. If none is set, the click does nothing.
    if (selected == nullptr) {
        if (!skillId.empty()) {
            UserDataRecords::SkillInfo skill;
            skill.id = skillId;
            skill.ul = false;
            if (const GamePlayerSkillInfo* record = player->GetSkillInfo(skillId)) skill.eh = record->enhance;
            skill.nt = true;
            skill.v = 0;
            GameInfoPopups::OpenPaused(manager, [status, skill](std::function<void()> onClosed) {
                GameInfoPopups::Get().OpenSkillInformation(status, skill, std::move(onClosed));
            });
        } else if (ElementComponent* element = elementComponent.Get(); element != nullptr && (!itemId.empty() || !specialProduct.empty())) {
            const ElementInfo info = element->Info();
            GameInfoPopups::OpenPaused(manager, [info](std::function<void()> onClosed) {
                OpenInformationPopup(info, std::move(onClosed));
            });
        }
        return;
    }
    if (auto* building = dynamic_cast<GameBuilding*>(selected)) {
        // The popup gets a copy of the building's id, enhance level and modules, and the level as
        // a plain value. The opener therefore does not depend on the building still being there
        // when it runs.
        UserDataRecords::BuildingInfo record;
        record.id = building->BuildingInfo.id;
        record.eh = building->BuildingInfo.enhance;
        record.m1 = building->BuildingInfo.module1;
        record.m2 = building->BuildingInfo.module2;
        record.ul = false;
        record.nt = true;
        const int level = building->Level;
        GameInfoPopups::OpenPaused(manager, [status, record, level](std::function<void()> onClosed) {
            GameInfoPopups::Get().OpenBuildingInformation(status, record, level, std::move(onClosed));
        });
    } else if (dynamic_cast<GameUnit*>(selected) != nullptr) {
        const std::string id = selected->Id;
        const MasterDifficultyType difficulty = manager.Difficulty;
        GameInfoPopups::OpenPaused(manager, [id, difficulty](std::function<void()> onClosed) {
            GameInfoPopups::Get().OpenMonsterInformation(id, difficulty, std::move(onClosed));
        });
    }
}

void GameStatusPanel::OnClickFusionRecipe() {
    if (gameManager == nullptr || page == nullptr || player == nullptr) return;
    // Recipes can't be opened while the game is paused or after it has finished, so a click during
    // an open pause does not put a second popup on top.
    if (gameManager->IsPaused || gameManager->IsFinished) return;
    GameEntity* selected = page->IsSelected ? page->SelectedEntity.Get() : nullptr;
    if (selected == nullptr) return;
    const IGameStatusProvider* status = &player->StatusProvider();
    // Copied out of the entity so that the opener holds the tag itself and no pointer to the
    // selection.
    const std::string idTag = selected->idTag;
    GameInfoPopups::OpenPaused(*gameManager, [status, idTag](std::function<void()> onClosed) {
        GameInfoPopups::Get().OpenFusionRecipe(status, idTag, std::move(onClosed));
    });
}
