/*
 * Registers the lobby widgets under the class names that layouts use, and wires each one from its
 * JSON parameters. Register calls Add for each class; when a layout creates such an object, Add's
 * callback attaches the component and runs the matching Read function. The readers resolve paths
 * to references, copy plain settings, and connect buttons through Bind or by hand. Click
 * subscriptions are stored in a ClickRelay on the button's object, and their handlers hold a Ref
 * to the widget, which they test before calling it.
 */
#include "lobby/widgets/LobbyWidgetClasses.h"

#include <string>

#include "lobby/widgets/AdsRewardPanel.h"
#include "lobby/widgets/ChallengeModePanel.h"
#include "lobby/widgets/ClearRewardPanel.h"
#include "lobby/widgets/ClickRelay.h"
#include "lobby/widgets/CurrencyPanel.h"
#include "lobby/widgets/DifficultyGraphics.h"
#include "lobby/widgets/EnhancePanel.h"
#include "lobby/widgets/GuidePanel.h"
#include "lobby/widgets/LifeIndicator.h"
#include "lobby/widgets/LockedContentsPanel.h"
#include "lobby/widgets/MedalIndicator.h"
#include "lobby/widgets/NoticeButton.h"
#include "lobby/widgets/PackageIcon.h"
#include "lobby/widgets/RenovationPanel.h"
#include "lobby/widgets/StageMinimap.h"
#include "lobby/widgets/StageRewardPanel.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/AutoHideImage.h"

namespace {

using Json = platform::ObjectLayout::Json;

// A missing key, another JSON type and an empty string all give a null sprite, so a layout can
// leave a picture out.
platform::SpritePtr Sprite(const Json& params, const char* key) {
    const auto found = params.find(key);
    return found != params.end() && found->is_string() && !found->get<std::string>().empty()
               ? platform::MakeSprite(found->get<std::string>())
               : nullptr;
}

// Checks the type by hand because nlohmann's value() throws when the key holds something other
// than a string; here that reads as empty.
std::string String(const Json& params, const char* key) {
    const auto found = params.find(key);
    return found != params.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Takes an array of exactly two numbers or the whole fallback, not a mix of both: [12, 8] gives 12
// and 8, while [12] or [12, "8"] gives the fallback.
platform::Vector2 Pair(const Json& params, const char* key, platform::Vector2 fallback) {
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array() || found->size() != 2 || !(*found)[0].is_number() ||
        !(*found)[1].is_number())
        return fallback;
    return {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

// An empty path yields a default-constructed template instead of a lookup with no name.
template <class T> OrvAsset::ObjectTemplate<T> Template(const Json& params, const char* key) {
    const std::string path = String(params, key);
    return path.empty() ? OrvAsset::ObjectTemplate<T>() : OrvAsset::ObjectTemplate<T>::FromPath(path);
}

// Connects a button's click to a handler without arguments. The button is the one under the key,
// or else the one on the widget's own object, so a widget that is itself a button needs no key;
// with neither, nothing is bound.
template <class W> void Bind(W& widget, const Json& params, const char* key, void (W::*handler)()) {
    platform::Button* button = LayoutRef<platform::Button>(widget, params, key);
    if (button == nullptr) button = widget.GetGameObject().template GetComponent<platform::Button>();
    if (button == nullptr) return;
    // An existing relay is reused, so widgets and handlers that share a button add to one list.
    ClickRelay* relay = button->GetGameObject().template GetComponent<ClickRelay>();
    if (relay == nullptr) relay = button->GetGameObject().template AddComponent<ClickRelay>();
    if (relay == nullptr) return;
    // The relay may outlive the widget, since it sits on the button's object; the Ref lets the
    // handler notice that and do nothing.
    platform::Ref<W> target(&widget);
    // The relay's list keeps the subscription handle, which as a temporary would be gone at the
    // end of this statement.
    relay->clicks.push_back(button->OnClick().Subscribe([target, handler] {
        if (W* w = target.Get()) (w->*handler)();
    }));
}

// The after-children registration matters because the readers look up objects below the widget,
// which have to exist by then.
template <class W> void Add(const char* name, void (*read)(W&, const Json&)) {
    // Only the plain function pointer is captured, by value, so the callback stays valid after Add
    // returns.
    platform::ObjectLayout::RegisterClassAfterChildren(name, [read](platform::GameObject& object, const Json& params) {
        if (W* made = object.AddComponent<W>()) read(*made, params);
    });
}

void ReadLife(LifeIndicator& w, const Json& p) {
    // p.value falls back to the default only when the key is absent; a string in its place makes
    // nlohmann throw. The number is cast as it stands, and LifeIndicator draws no amount for a
    // kind it does not handle.
    w.elementType = static_cast<MasterElementType>(p.value("elementType", static_cast<int>(MasterElementType::Life)));
    w.togglePremium = LayoutRef<ToggleUIComponent>(w, p, "togglePremium");
    w.toggles = LayoutRefList<ToggleUIComponent>(w, p, "toggles");
    w.toggleFull = LayoutRef<ToggleUIComponent>(w, p, "toggleFull");
    w.textOverCount = LayoutRef<platform::Text>(w, p, "textOverCount");
    w.textRecoverTime = LayoutRef<platform::Text>(w, p, "textRecoverTime");
    w.recoverTimeSecondsFondSize = p.value("recoverTimeSecondsFondSize", 18);
    // Without a button key, a Button on the indicator's own object opens the shop.
    Bind(w, p, "button", &LifeIndicator::OnClickShop);
}

void ReadPackage(PackageIcon& w, const Json& p) {
    w.productId = String(p, "productId");
    w.isMembership = p.value("isMembership", false);
    w.toggle = LayoutRef<ToggleUIComponent>(w, p, "toggle");
    w.toggleMembershipHave = LayoutRef<ToggleUIComponent>(w, p, "toggleMembershipHave");
    w.textLimitTime = LayoutRef<LocalizationText>(w, p, "textLimitTime");
    Bind(w, p, "button", &PackageIcon::OnClickButton);
}

void ReadLocked(LockedContentsPanel& w, const Json& p) {
    w.toggle = LayoutRef<ToggleUIComponent>(w, p, "toggle");
    w.text = LayoutRef<LocalizationText>(w, p, "text");
}

// Wired by hand instead of through Bind, whose handlers take no arguments: the click has to carry
// the page and the choice of category. Both are copied into the closure, so the params need not
// outlive the reader.
void ReadGuideButton(GuideButton& w, const Json& p) {
    platform::Button* button = LayoutRef<platform::Button>(w, p, "button");
    if (button == nullptr) button = w.GetGameObject().GetComponent<platform::Button>();
    if (button == nullptr) return;
    ClickRelay* relay = button->GetGameObject().AddComponent<ClickRelay>();
    if (relay == nullptr) return;
    platform::Ref<GuideButton> target(&w);
    const std::string page = String(p, "pageId");
    // Left out, showCategory is true and the click goes to OnClickGuide; false picks
    // OnClickGuideNoCategory.
    const bool category = p.value("showCategory", true);
    relay->clicks.push_back(button->OnClick().Subscribe([target, page, category] {
        if (GuideButton* b = target.Get()) category ? b->OnClickGuide(page) : b->OnClickGuideNoCategory(page);
    }));
}

// Without a tabInfos array the panel gets no tabs, and OnClickTab then has nothing to switch.
// Entries that are no objects are skipped one by one.
void ReadGuidePanel(GuidePanel& w, const Json& p) {
    const auto tabs = p.find("tabInfos");
    if (tabs == p.end() || !tabs->is_array()) return;
    for (const Json& tab : *tabs) {
        if (!tab.is_object()) continue;
        const std::string key = String(tab, "key");
        // The tab is stored before its button is looked up, so a tab without a button still has
        // its toggle switched when another tab is chosen.
        w.tabInfos.push_back({key, LayoutRef<ToggleUIComponent>(w, tab, "toggle")});
        // A tab's own button switches the page to it.
        platform::Button* button = LayoutRef<platform::Button>(w, tab, "button");
        if (button == nullptr) continue;
        // Reuses the relay like Bind, so a button that carries other handlers keeps them in the
        // same list.
        ClickRelay* relay = button->GetGameObject().GetComponent<ClickRelay>();
        if (relay == nullptr) relay = button->GetGameObject().AddComponent<ClickRelay>();
        if (relay == nullptr) continue;
        platform::Ref<GuidePanel> target(&w);
        // The key is captured by value, as the loop's string ends with this pass.
        relay->clicks.push_back(button->OnClick().Subscribe([target, key] {
            if (GuidePanel* panel = target.Get()) panel->OnClickTab(key);
        }));
    }
}

void ReadNotice(NoticeButton& w, const Json& p) {
    w.toggleNew = LayoutRef<ToggleUIComponent>(w, p, "toggleNew");
    Bind(w, p, "button", &NoticeButton::OnClickButton);
}

void ReadDetailed(DetailedStatusButton& w, const Json& p) {
    Bind(w, p, "button", &DetailedStatusButton::OnClickDetailedStatus);
}

void ReadDifficulty(DifficultyGraphics& w, const Json& p) {
    w.graphic = LayoutRef<platform::Graphic>(w, p, "graphic");
    // With no path given or none found, the graphic on the widget's own object is used.
    if (!w.graphic) w.graphic = w.GetGameObject().GetComponent<platform::Graphic>();
    w.normalSprite = Sprite(p, "normalSprite");
    w.hardSprite = Sprite(p, "hardSprite");
    w.wildSprite = Sprite(p, "wildSprite");
}

void ReadChallengeIcon(IconChallengeModeComponent& w, const Json& p) {
    w.toggleEmpty = LayoutRef<ToggleUIComponent>(w, p, "toggleEmpty");
    w.image = LayoutRef<platform::Image>(w, p, "image");
    w.useBigIcon = p.value("useBigIcon", false);
    w.imageSelected = LayoutRef<platform::Image>(w, p, "imageSelected");
    w.toggleProhibited = LayoutRef<ToggleUIComponent>(w, p, "toggleProhibited");
    Bind(w, p, "button", &IconChallengeModeComponent::OnClickButton);
}

void ReadChallengePanel(ChallengeModePanel& w, const Json& p) {
    w.layout1 = LayoutRef<platform::RectTransform>(w, p, "layout1");
    w.layout2 = LayoutRef<platform::RectTransform>(w, p, "layout2");
    w.layout1Size = p.value("layout1Size", 0);
    // The parameter is called template, unlike the field, which could not take that name: it is a
    // C++ keyword.
    w.iconTemplate = Template<IconChallengeModeComponent>(p, "template");
    w.icon = LayoutRef<platform::Image>(w, p, "icon");
    w.textName = LayoutRef<platform::Text>(w, p, "textName");
    w.textDescription = LayoutRef<platform::Text>(w, p, "textDescription");
    w.organizedIcons = LayoutRefList<IconChallengeModeComponent>(w, p, "organizedIcons");
}

void ReadMinimap(StageMinimap& w, const Json& p) {
    w.image = Template<platform::Image>(p, "image");
    // The widget's own gap and border serve as the fallback, so a layout overrides just what it
    // gives in full.
    w.gap = Pair(p, "gap", w.gap);
    w.border = Pair(p, "border", w.border);
    const auto sprites = p.find("sprites");
    if (sprites == p.end() || !sprites->is_object()) return;
    // Starts at 1, so the entry of tile type 0 is left untouched. The keys are the names
    // TileTypeName gives, and a tile whose key is missing or empty in the layout gets a null
    // sprite.
    for (int i = 1; i < StageMinimap::TILE_TYPE_COUNT; ++i)
        w.sprites[static_cast<size_t>(i)] = Sprite(*sprites, StageMinimap::TileTypeName(StageMinimap::TileType(i)));
}

// Resolves a list of paths, each relative to the owner's transform, to game objects.
std::vector<platform::Ref<platform::GameObject>> Objects(const platform::Component& owner, const Json& params,
                                                        const char* key) {
    std::vector<platform::Ref<platform::GameObject>> list;
    const auto paths = params.find(key);
    if (paths == params.end() || !paths->is_array()) return list;
    for (const Json& path : *paths) {
        if (!path.is_string()) continue;
        // A path that finds nothing adds no entry, so positions here need not match the layout's.
        // The lists filled from it are switched as a whole, and order plays no part.
        if (platform::Transform* found = owner.GetTransform().Find(path.get<std::string>()))
            list.emplace_back(&found->GetGameObject());
    }
    return list;
}

void ReadEnhanceComponent(EnhanceComponent& w, const Json& p) {
    w.rootLocked = Objects(w, p, "rootLocked");
    w.rootUnlocked = Objects(w, p, "rootUnlocked");
    w.rootActivated = Objects(w, p, "rootActivated");
    w.textLevel = LayoutRefList<platform::Text>(w, p, "textLevel");
    w.textEffect = LayoutRefList<LocalizationText>(w, p, "textEffect");
    w.rootUnlockLevel = Objects(w, p, "rootUnlockLevel");
    w.textUnlockLevel = LayoutRef<platform::Text>(w, p, "textUnlockLevel");
    w.textPrice = LayoutRefList<platform::Text>(w, p, "textPrice");
    w.textSecondPrice = LayoutRefList<platform::Text>(w, p, "textSecondPrice");
    w.toggleMax = LayoutRef<ToggleUIComponent>(w, p, "toggleMax");
    w.button = LayoutRef<platform::Button>(w, p, "button");
    // The same fallback as in Bind, so the button that Set enables and disables is also the one
    // whose click is bound below.
    if (!w.button) w.button = w.GetGameObject().GetComponent<platform::Button>();
    Bind(w, p, "button", &EnhanceComponent::OnClickButton);
}

void ReadEnhancePanel(EnhancePanel& w, const Json& p) {
    // The order of the list is the order of the ladder: the first component shows level 1, the
    // second level 2.
    w.components = LayoutRefList<EnhanceComponent>(w, p, "components");
}

void ReadRenovationComponent(RenovationComponent& w, const Json& p) {
    w.toggleDisabled = LayoutRef<ToggleUIComponent>(w, p, "toggleDisabled");
    w.toggleAvailable = LayoutRef<ToggleUIComponent>(w, p, "toggleAvailable");
    w.toggleActivated = LayoutRef<ToggleUIComponent>(w, p, "toggleActivated");
    w.statusEffect = LayoutRefList<StatusComponent>(w, p, "statusEffect");
    w.textParts = LayoutRefList<platform::Text>(w, p, "textParts");
    w.textCore = LayoutRefList<platform::Text>(w, p, "textCore");
    w.textDStone = LayoutRefList<platform::Text>(w, p, "textDStone");
    w.fx = LayoutObject(w, p, "fx");
    // The first button pays in parts and core, the second in d-stones.
    w.buttons = LayoutRefList<platform::Button>(w, p, "buttons");
    platform::Ref<RenovationComponent> target(&w);
    // The position decides the payment, so a null button is skipped but still counts. Index 0
    // passes false, index 1 true.
    for (size_t i = 0; i < w.buttons.size(); ++i) {
        platform::Button* button = w.buttons[i].Get();
        ClickRelay* relay = button != nullptr ? button->GetGameObject().AddComponent<ClickRelay>() : nullptr;
        if (relay == nullptr) continue;
        // Fixed per button here, as the closure runs after the loop counter has moved on.
        const bool useDStone = i == 1;
        relay->clicks.push_back(button->OnClick().Subscribe([target, useDStone] {
            if (RenovationComponent* row = target.Get()) row->OnClickButton(useDStone);
        }));
    }
}

void ReadRenovationSlot(RenovationSlotComponent& w, const Json& p) {
    w.toggleLocked = LayoutRef<ToggleUIComponent>(w, p, "toggleLocked");
    w.toggleSelected = LayoutRef<ToggleUIComponent>(w, p, "toggleSelected");
    w.textNames = LayoutRefList<LocalizationText>(w, p, "textNames");
    Bind(w, p, "button", &RenovationSlotComponent::OnClickButton);
}

void ReadRenovationInfo(RenovationInfoComponent& w, const Json& p) {
    w.status = LayoutRef<StatusComponent>(w, p, "status");
    w.textChance = LayoutRef<platform::Text>(w, p, "textChance");
}

void ReadRenovationPanel(RenovationPanel& w, const Json& p) {
    w.toggleLocked = LayoutRef<ToggleUIComponent>(w, p, "toggleLocked");
    w.components = LayoutRefList<RenovationComponent>(w, p, "components");
    w.slotPanel = LayoutObject(w, p, "slotPanel");
    w.slots = LayoutRefList<RenovationSlotComponent>(w, p, "slots");
    w.toggleReset = LayoutRef<ToggleUIComponent>(w, p, "toggleReset");
    w.textResetPrice = LayoutRef<platform::Text>(w, p, "textResetPrice");
    Bind(w, p, "buttonInfo", &RenovationPanel::OnClickInfo);
    Bind(w, p, "buttonReset", &RenovationPanel::OnClickReset);
}

void ReadAdsReward(AdsRewardPanel& w, const Json& p) {
    w.toggleRewardPass = LayoutRef<ToggleUIComponent>(w, p, "toggleRewardPass");
    w.rewardPanels = LayoutRefList<ElementPanel>(w, p, "rewardPanels");
    Bind(w, p, "button", &AdsRewardPanel::OnClickGetAdReward);
}

void ReadBooster(BoosterComponent& w, const Json& p) {
    // A layout without boosterType gets the value 0 cast to the enum, so a booster of another type
    // has to name it.
    w.boosterType = static_cast<MasterBoosterType>(p.value("boosterType", 0));
    w.toggleActivated = LayoutRef<ToggleUIComponent>(w, p, "toggleActivated");
    w.textPrice = LayoutRef<platform::Text>(w, p, "textPrice");
    w.toggleTicket = LayoutRef<ToggleUIComponent>(w, p, "toggleTicket");
    w.textTicket = LayoutRef<platform::Text>(w, p, "textTicket");
    Bind(w, p, "button", &BoosterComponent::OnClickButton);
}

void ReadAttendance(AttendanceComponent& w, const Json& p) {
    w.textDay = LayoutRef<platform::Text>(w, p, "textDay");
    w.component = LayoutRef<ElementComponent>(w, p, "component");
    w.toggleDefault = LayoutRef<ToggleUIComponent>(w, p, "toggleDefault");
    w.toggleDay5 = LayoutRef<ToggleUIComponent>(w, p, "toggleDay5");
    w.toggleDayLast = LayoutRef<ToggleUIComponent>(w, p, "toggleDayLast");
    w.toggleToday = LayoutRef<ToggleUIComponent>(w, p, "toggleToday");
    w.toggleReceived = LayoutRef<ToggleUIComponent>(w, p, "toggleReceived");
    // A flash that fades itself in and out plays the receipt; else the object's first component.
    if (platform::GameObject* animated = LayoutObject(w, p, "receiveAnimation")) {
        if (AutoHideImage* flash = animated->GetComponent<AutoHideImage>()) w.receiveAnimation = flash;
        else w.receiveAnimation = animated->GetComponent<platform::Component>();
    }
}

void ReadMedalIndicator(MedalIndicator& w, const Json& p) {
    w.isFixed = p.value("isFixed", false);
    w.textCount = LayoutRef<platform::Text>(w, p, "textCount");
}

void ReadCurrency(CurrencyPanel& w, const Json& p) {
    w.textGold = LayoutRef<platform::Text>(w, p, "textGold");
    w.textParts = LayoutRef<platform::Text>(w, p, "textParts");
    w.textCore = LayoutRef<platform::Text>(w, p, "textCore");
    // The two indicators are widgets with a reader of their own; they are only referenced here,
    // which needs their components attached before this reader runs.
    w.lifeIndicator = LayoutRef<LifeIndicator>(w, p, "lifeIndicator");
    w.hyperCellIndicator = LayoutRef<LifeIndicator>(w, p, "hyperCellIndicator");
    // A missing lifeType is read as 0 and cast to the enum.
    w.lifeType = static_cast<CurrencyPanel::LifeType>(p.value("lifeType", 0));
    Bind(w, p, "button", &CurrencyPanel::OnClickCurrencyShop);
}

void ReadDataSlot(DataSlotComponent& w, const Json& p) {
    // Slots that leave slotIndex out all read 0, so a layout with several slots gives each its
    // number.
    w.slotIndex = p.value("slotIndex", 0);
    w.toggleEmpty = LayoutRef<ToggleUIComponent>(w, p, "toggleEmpty");
    w.textDate = LayoutRef<platform::Text>(w, p, "textDate");
    w.textTime = LayoutRef<platform::Text>(w, p, "textTime");
    w.textLevel = LayoutRef<LocalizationText>(w, p, "textLevel");
    w.textProgress = LayoutRef<LocalizationText>(w, p, "textProgress");
    w.toggleRemove = LayoutRef<ToggleUIComponent>(w, p, "toggleRemove");
    Bind(w, p, "buttonSelect", &DataSlotComponent::OnClickSelect);
    Bind(w, p, "buttonRemove", &DataSlotComponent::OnClickRemove);
}

void ReadClearRewardComponent(ClearRewardComponent& w, const Json& p) {
    w.rootNotReceived = LayoutObject(w, p, "rootNotReceived");
    w.rootReceivable = LayoutObject(w, p, "rootReceivable");
    w.rootReceived = LayoutObject(w, p, "rootReceived");
    w.infoPanel = LayoutRef<OrvAsset::UITransitionComponent>(w, p, "infoPanel");
    w.overlay = LayoutRef<OrvAsset::UITransitionComponent>(w, p, "overlay");
    w.elementPanel = LayoutRef<ElementPanel>(w, p, "elementPanel");
    w.textNumber = LayoutRef<platform::Text>(w, p, "textNumber");
    Bind(w, p, "buttonReceive", &ClearRewardComponent::OnClickReceive);
    Bind(w, p, "buttonInfo", &ClearRewardComponent::OnClickInfo);
    Bind(w, p, "buttonHideInfo", &ClearRewardComponent::OnClickHideInfo);
}

void ReadClearRewardPanel(ClearRewardPanel& w, const Json& p) {
    w.components = LayoutRefList<ClearRewardComponent>(w, p, "components");
    if (const auto lines = p.find("lines"); lines != p.end() && lines->is_array()) {
        for (const Json& path : *lines) {
            if (!path.is_string()) continue;
            platform::Transform* found = w.GetTransform().Find(path.get<std::string>());
            // Unlike in Objects, a path that finds nothing keeps its place as a null entry, so the
            // index of a line still matches its position in the layout as long as the entries are
            // strings. An entry of another type takes no place.
            w.lines.emplace_back(found != nullptr ? &found->GetGameObject() : nullptr);
        }
    }
}

void ReadStageRewardComponent(StageRewardComponent& w, const Json& p) {
    w.rewardPanel = LayoutRef<ElementPanel>(w, p, "rewardPanel");
    w.toggleRewarded = LayoutRef<ToggleUIComponent>(w, p, "toggleRewarded");
    w.difficultyComponents = LayoutRefList<DifficultyComponent>(w, p, "difficultyComponents");
}

void ReadStageRewardPanel(StageRewardPanel& w, const Json& p) {
    // The difficulty falls back to Normal, so only panels for other difficulties need the key.
    w.difficulty = static_cast<MasterDifficultyType>(p.value("difficulty", static_cast<int>(MasterDifficultyType::Normal)));
    w.textScore = LayoutRef<platform::Text>(w, p, "textScore");
    w.stars = LayoutRefList<ToggleUIComponent>(w, p, "stars");
    w.rewardComponents = LayoutRefList<StageRewardComponent>(w, p, "rewardComponents");
    Bind(w, p, "buttonRanking", &StageRewardPanel::OnClickRanking);
}

}  // namespace

// Has to run before a layout that names one of these classes is built. The strings are the
// contract with the layouts: a C++ class can be renamed freely, but a changed string leaves
// layouts asking for a name that is not registered here.
void LobbyWidgetClasses::Register() {
    Add<LifeIndicator>("LifeIndicator", &ReadLife);
    Add<PackageIcon>("PackageIcon", &ReadPackage);
    // The group has no parameters to read, so its reader is empty; the plus turns the lambda into
    // the plain function pointer Add takes.
    Add<PackageIconGroup>("PackageIconGroup", +[](PackageIconGroup&, const Json&) {});
    Add<LockedContentsPanel>("LockedContentsPanel", &ReadLocked);
    Add<GuideButton>("GuideButton", &ReadGuideButton);
    Add<GuidePanel>("GuidePanel", &ReadGuidePanel);
    Add<NoticeButton>("NoticeButton", &ReadNotice);
    Add<DetailedStatusButton>("DetailedStatusButton", &ReadDetailed);
    Add<DifficultyGraphics>("DifficultyGraphics", &ReadDifficulty);
    Add<IconChallengeModeComponent>("IconChallengeModeComponent", &ReadChallengeIcon);
    Add<ChallengeModePanel>("ChallengeModePanel", &ReadChallengePanel);
    Add<StageMinimap>("StageMinimap", &ReadMinimap);
    Add<EnhanceComponent>("EnhanceComponent", &ReadEnhanceComponent);
    Add<EnhancePanel>("EnhancePanel", &ReadEnhancePanel);
    Add<RenovationComponent>("RenovationComponent", &ReadRenovationComponent);
    Add<RenovationSlotComponent>("RenovationSlotComponent", &ReadRenovationSlot);
    Add<RenovationInfoComponent>("RenovationInfoComponent", &ReadRenovationInfo);
    Add<RenovationPanel>("RenovationPanel", &ReadRenovationPanel);
    Add<AdsRewardPanel>("AdsRewardPanel", &ReadAdsReward);
    Add<BoosterComponent>("BoosterComponent", &ReadBooster);
    Add<AttendanceComponent>("AttendanceComponent", &ReadAttendance);
    Add<CurrencyPanel>("CurrencyPanel", &ReadCurrency);
    Add<DataSlotComponent>("DataSlotComponent", &ReadDataSlot);
    Add<ClearRewardComponent>("ClearRewardComponent", &ReadClearRewardComponent);
    Add<ClearRewardPanel>("ClearRewardPanel", &ReadClearRewardPanel);
    Add<StageRewardComponent>("StageRewardComponent", &ReadStageRewardComponent);
    Add<StageRewardPanel>("StageRewardPanel", &ReadStageRewardPanel);
    Add<MedalIndicator>("MedalIndicator", &ReadMedalIndicator);
}
