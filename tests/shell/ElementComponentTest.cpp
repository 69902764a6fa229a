/*
 * Builds an element widget from a JSON layout, gives it elements of different types, and checks
 * the picture slot, sprite, amount text, button state and the request that a click sends. Two
 * substitutes make the results readable: sprites are named after the path they were loaded from,
 * and RecordingUi writes the information popups asked for into the fixture's list as short
 * strings. SetUp installs both before a test calls Build, and TearDown removes them before the
 * base class is torn down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/MasterData.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "playerdata/PlayerDataServices.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ShellClasses.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ElementComponent.h"
#include "support/EngineTest.h"

namespace {

using T = MasterElementType;

// Records what the element asks player data to open; nothing opens, so onClosed runs at once.
class RecordingUi final : public IPlayerDataUi {
public:
    // Not owned: this points at the fixture's list, which outlives the recorder's use because
    // TearDown resets the player data services before the fixture is destroyed.
    std::vector<std::string>* calls;
    explicit RecordingUi(std::vector<std::string>* log) : calls(log) {}
    // Returns true as if a popup had opened and closed again within the call. The whole chain
    // behind a click has therefore finished when OnClickButton returns, and a test can read the
    // list straight away. An empty onClosed is skipped, since calling an empty std::function
    // throws.
    bool Record(std::string call, const std::function<void()>& onClosed) {
        calls->push_back(std::move(call));
        if (onClosed) onClosed();
        return true;
    }
    // Sounds and toasts are not recorded, so they cannot disturb the comparisons, which expect the
    // information request alone.
    void PlaySound(std::string_view) override {}
    void ShowToast(const std::string&) override {}
    bool OpenMessagePopup(const std::string& title, const std::string& message,
                          std::function<void()> onClosed) override {
        return Record("message " + title + " " + message, onClosed);
    }
    bool OpenBuildingInformation(const UserDataRecords::BuildingInfo& info, bool,
                                 std::function<void()> onClosed) override {
        return Record("building " + info.id, onClosed);
    }
    bool OpenModuleInformation(const UserDataRecords::ModuleInfo& info,
                               std::function<void()> onClosed) override {
        return Record("module " + info.id, onClosed);
    }
    bool OpenItemInformation(const UserDataRecords::ItemInfo& info, std::function<void()> onClosed) override {
        return Record("item " + info.id, onClosed);
    }
    bool OpenSkillInformation(const UserDataRecords::SkillInfo& info,
                              std::function<void()> onClosed) override {
        return Record("skill " + info.id, onClosed);
    }
    bool OpenBuildingCardInformation(const UserDataRecords::BuildingCardInfo& info,
                                     std::function<void()> onClosed) override {
        return Record("card " + info.id + " " + std::to_string(info.lv), onClosed);
    }
    // The difficulty is written as its number, giving entries such as "monster 2"; the master row
    // itself is left out.
    bool OpenMonsterInformation(const MasterMonster&, MasterDifficultyType difficulty,
                                std::function<void()> onClosed) override {
        return Record("monster " + std::to_string(static_cast<int>(difficulty)), onClosed);
    }
    bool OpenSpecialProductInformation(const MasterSpecialProduct&, std::function<void()> onClosed) override {
        return Record("special", onClosed);
    }
    bool OpenPlayerSkinInformation(const std::string& skinId, std::function<void()> onClosed) override {
        return Record("skin " + skinId, onClosed);
    }
    bool OpenRewardPopup(const std::string&, const std::vector<ElementInfo>&,
                         std::function<void()> onClosed) override {
        return Record("reward", onClosed);
    }
};

// One element widget as the layouts author it: eight picture slots, a count, a name, a shield and a button.
class ElementComponentTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }
    void SetUp() override {
        EngineTest::SetUp();
        // The layout in Build names its components by class string, so the shell's classes are
        // registered before a test can build one.
        ShellClasses::Register();
        GlobalResourceManager::ResetForTests();
        // Every path has a picture, named by its path, so a slot's sprite tells which loader gave it.
        GlobalResourceManager::SetSpriteSource(
            [](const std::string& path) { return platform::MakeSprite(path); });
        PlayerDataServices::SetUi(std::make_unique<RecordingUi>(&calls));
    }
    void TearDown() override {
        // The recorder goes first, while the list it writes to still exists; the base class goes
        // last, mirroring SetUp.
        PlayerDataServices::Reset();
        GlobalResourceManager::ResetForTests();
        EngineTest::TearDown();
    }
    // Returns null when the layout yields no root or the root has no ElementComponent, so callers
    // should assert before using it. The slot names come from kSlots and serve twice: as entries
    // of "images" and as names of the child objects those entries refer to.
    ElementComponent* Build(bool small = false) {
        std::string slots;
        std::string children;
        for (const char* name : kSlots) {
            // The comma goes in front of the second and later names because this list is closed
            // right after the last one. The children below can each end in a comma, since the
            // fixed children such as Shield follow them.
            slots += std::string(slots.empty() ? "" : ", ") + "\"" + name + "\"";
            children += std::string(R"({"name": ")") + name +
                        R"(", "components": [{"class": "RectTransform"}, {"class": "Image"}]}, )";
        }
        auto node = platform::ObjectLayout::Json::parse(std::string(R"({"name": "Element", "components": [
            {"class": "RectTransform"}, {"class": "Image"}, {"class": "Button"},
            {"class": "ElementComponent", "images": [)") +
                                                        slots + R"(],
             "imageCurrency": "Currency", "imageBuilding": "Building", "imageModule": "Module", "imageSkill": "Skill",
             "imageItem": "Item", "imageMonster": "Monster", "imageSpecialProduct": "SpecialProduct",
             "imagePlayerSkin": "PlayerSkin", "shield": "Shield", "nameText": "Name", "countText": "Count",
             "check": "Check", "fxReward": "Fx", "useSmallIcon": )" +
                                                        (small ? "true" : "false") + R"(}],
            "children": [)" + children + R"(
                {"name": "Shield", "components": [{"class": "RectTransform"}]},
                {"name": "Name", "components": [{"class": "RectTransform"}, {"class": "Text"}, {"class": "LocalizationText"}]},
                {"name": "Count", "components": [{"class": "RectTransform"}, {"class": "Text"}, {"class": "LocalizationText"}]},
                {"name": "Check", "active": false, "components": [{"class": "RectTransform"}]},
                {"name": "Fx", "active": false, "components": [{"class": "RectTransform"}]}]})");
        platform::GameObject* root = platform::ObjectLayout::Build(node, nullptr);
        return root != nullptr ? root->GetComponent<ElementComponent>() : nullptr;
    }
    // The name of the one slot shown, empty when none is.
    static std::string ShownSlot(const ElementComponent& element) {
        // Names are joined without a separator, so two slots shown at once give a string like
        // "CurrencyItem", which matches no expected name and fails the test.
        std::string shown;
        for (const auto& image : element.images) {
            if (image->GetGameObject().ActiveSelf()) shown += image->GetGameObject().Name();
        }
        return shown;
    }
    // A hidden label gives "(hidden)" rather than an empty string, so it cannot be confused with a
    // visible label that has no text.
    static std::string Count(const ElementComponent& element) {
        LocalizationText* count = element.countText.Get();
        return count->GetGameObject().ActiveSelf() ? count->Text()->GetText() : "(hidden)";
    }

    static constexpr const char* kSlots[] = {"Currency", "Building", "Module",         "Skill",
                                             "Item",     "Monster",  "SpecialProduct", "PlayerSkin"};
    std::vector<std::string> calls;
};

// Every element type: the slot its picture goes to and which picture, the amount text, whether the button
// takes clicks (a type that shows nothing leaves it as it was), and what a click opens.
TEST_F(ElementComponentTest, EachTypeShowsItsPictureAmountAndButtonState) {
    GlobalResourceManager& resources = *GlobalResourceManager::Instance();
    const std::string id = "bd_basic_cannon";
    auto sprite = [&resources](const std::string& resourceId) {
        return resources.LoadSprite(resourceId)->Name();
    };
    struct Row {
        int type;
        std::string slot;
        // A function rather than a string, so the expected sprite is looked up when a row is
        // checked, after the widget has loaded its own.
        std::function<std::string()> picture;  // the expected sprite's name; none for no slot
        std::string count;
        int clickable;  // 1 yes, 0 no, -1 left as it was
        std::string opens;
    };
    const auto none = std::function<std::string()>();
    // Makes the picture function for a currency: currency("gold") looks up "icon_gold". The stem
    // is copied as a pointer, which is fine for string literals, and sprite is held by reference,
    // so the result must not outlive this test body.
    const auto currency = [&](const char* stem) {
        return [&sprite, stem] { return sprite(std::string("icon_") + stem); };
    };
    // The elements all get amount 7 and level 2. Currencies show "7", a monster shows "x7", and
    // types such as a building or a skin hide the amount. Type 25 has a disabled button yet still
    // expects a request, because the test calls the click handler directly; type 11 is disabled
    // and expects none.
    const Row rows[] = {
        {0, "", none, "", -1, ""},
        {1, "Currency", currency("gold"), "7", 1, "message information desc_element_gold"},
        {2, "Currency", currency("exp"), "7", 1, "message information desc_element_exp"},
        {3, "Currency", currency("parts"), "7", 1, "message information desc_element_parts"},
        {4, "Currency", currency("core"), "7", 1, "message information desc_element_core"},
        {5, "Currency", currency("dstone"), "7", 1, "message information desc_element_dstone"},
        {6, "Building", [&] { return resources.LoadBuildingUISprite(1, id, 1)->Name(); }, "", 1,
         "building " + id},
        {7, "Module", [&] { return resources.LoadModuleSprite(id)->Name(); }, "", 1, "module " + id},
        {8, "Skill", [&] { return resources.LoadSkillSprite(id)->Name(); }, "", 1, "skill " + id},
        {9, "Item", [&] { return resources.LoadItemSprite(id)->Name(); }, "", 1, "item " + id},
        {10, "Currency", currency("skill_point"), "7", 1, "message information desc_element_skillpoint"},
        {11, "Currency", currency("tv_mileage"), "7", 0, ""},
        {12, "Currency", currency("hyper_cell"), "7", 1, "message information desc_element_hypercell"},
        {13, "Currency", currency("module_card"), "7", 1, "message information desc_element_modulecard"},
        {14, "Currency", currency("item_card"), "7", 1, "message information desc_element_itemcard"},
        {15, "Monster", [&] { return resources.LoadUnitUISprite(2, id)->Name(); }, "x7", 1, "monster 2"},
        {16, "SpecialProduct", [&] { return resources.LoadSpecialProductSprite(id)->Name(); }, "", 1,
         "special"},
        {17, "", none, "", -1, ""},
        {18, "Currency", currency("life"), "7", 1, "message information desc_element_life"},
        {19, "Currency", currency("booster_resource"), "7", 1,
         "message information desc_element_boosterresource"},
        {20, "Currency", currency("booster_power"), "7", 1, "message information desc_element_boosterpower"},
        {21, "Currency", currency("booster_drone"), "7", 1, "message information desc_element_boosterdrone"},
        {22, "", none, "", -1, ""},
        {23, "", none, "", -1, ""},
        {24, "", none, "", -1, ""},
        {25, "Building", [&] { return resources.LoadBuildingUISprite(1, id, 2)->Name(); }, "", 0,
         "card " + id + " 2"},
        {26, "Currency", currency("manufacturing_point"), "7", 1,
         "message information desc_element_manufacturing_point"},
        {27, "PlayerSkin", [&] { return resources.LoadPlayerSkinIcon(id)->Name(); }, "", 1, "skin " + id},
        {28, "", none, "", -1, ""},
    };
    for (const Row& row : rows) {
        // Both starting states are needed: from one alone, a button set to true could not be told
        // from one left at true. For a row with -1 the expected state is the starting one.
        for (bool before : {false, true}) {
            ElementComponent* element = Build();
            ASSERT_NE(element, nullptr);
            element->button->SetInteractable(before);
            ElementInfo info(static_cast<T>(row.type), id, 7);
            info.level = 2;
            // Even types get a shield and odd ones do not, so the table covers both the shown and
            // the hidden shield.
            info.isShield = row.type % 2 == 0;
            element->Set(info);
            EXPECT_EQ(element->Info(), info) << row.type;
            EXPECT_EQ(ShownSlot(*element), row.slot) << row.type;
            if (row.picture) {
                platform::Image* slot = nullptr;
                for (const auto& image : element->images)
                    if (image->GetGameObject().Name() == row.slot) slot = image.Get();
                ASSERT_NE(slot, nullptr);
                ASSERT_NE(slot->GetSprite(), nullptr) << row.type;
                EXPECT_EQ(slot->GetSprite()->Name(), row.picture()) << row.type;
            }
            EXPECT_EQ(Count(*element), row.count.empty() ? "(hidden)" : row.count) << row.type;
            EXPECT_FALSE(element->nameText->GetGameObject().ActiveSelf()) << row.type;
            EXPECT_EQ(element->shield->ActiveSelf(), info.isShield) << row.type;
            EXPECT_EQ(element->button->Interactable(), row.clickable < 0 ? before : row.clickable == 1)
                << row.type;
            // The recorder appends, so entries from the previous element have to go before the
            // whole list is compared.
            calls.clear();
            element->OnClickButton();
            EXPECT_EQ(calls,
                      row.opens.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.opens})
                << row.type;
            // The table builds two elements per row, and removing each one keeps them from piling
            // up in the scene.
            platform::Object::Destroy(&element->GetGameObject());
        }
    }
}

// Amount forms: a monster shows no amount below 1; gold groups its digits; the small variant of a picture.
TEST_F(ElementComponentTest, AmountsAndSmallIcons) {
    ElementComponent* element = Build();
    // An amount of 0 hides the label but not the picture. The next Set on the same element has to
    // bring the label back as "x3".
    element->Set(ElementInfo(T::Monster, std::string("mo_slime"), 0));
    EXPECT_EQ(ShownSlot(*element), "Monster");
    EXPECT_EQ(Count(*element), "(hidden)");
    element->Set(ElementInfo(T::Monster, std::string("mo_slime"), 3));
    EXPECT_EQ(Count(*element), "x3");
    element->Set(ElementInfo(T::Gold, 1234567));
    EXPECT_EQ(Count(*element), "1,234,567");
    EXPECT_EQ(element->imageCurrency->GetSprite()->Name(),
              GlobalResourceManager::Instance()->LoadSprite("icon_gold")->Name());

    ElementComponent* small = Build(true);
    small->Set(ElementInfo(T::Gold, 1234567));
    EXPECT_EQ(small->imageCurrency->GetSprite()->Name(),
              GlobalResourceManager::Instance()->LoadSprite("icon_gold_s")->Name());
    EXPECT_EQ(ElementComponent::CurrencySpriteId(T::Gold, true), "icon_gold_s");
    // A type without a currency picture gives an empty id, not a fallback icon.
    EXPECT_EQ(ElementComponent::CurrencySpriteId(T::Weapon, false), "");
}

// The click raises OnOpenInformation at once after the request; for a type without information the
// caller's onClosed has run already. The check mark and reward effect survive Set.
TEST_F(ElementComponentTest, ClickRaisesTheEventAfterTheRequestAndMarksSurviveSet) {
    ElementComponent* element = Build();
    std::vector<std::string> order;
    // The subscription is kept in a local so that it lasts through the click. It is declared after
    // order, so it is destroyed before the list its handler writes to.
    platform::Subscription opened = element->OnOpenInformation().Subscribe([&](ElementComponent& shown) {
        order.push_back(shown.Info().type == T::Weapon ? "event weapon" : "event");
    });
    // Removes the recorder, which would run onClosed itself, so "closed" in the order below cannot
    // come from it.
    PlayerDataServices::Reset();
    element->Set(ElementInfo(T::Weapon, std::string("wp_rifle"), 1));
    element->OnClickButton([&order] { order.push_back("closed"); });
    EXPECT_EQ(order, (std::vector<std::string>{"closed", "event weapon"}));

    element->SetCheck(true);
    element->SetFxReward(true);
    // Both marks start inactive in the layout and were just switched on; changing the element from
    // a weapon to gold must leave them on.
    element->Set(ElementInfo(T::Gold, 5));
    EXPECT_TRUE(element->check->ActiveSelf());
    EXPECT_TRUE(element->fxReward->ActiveSelf());
    element->SetCheck(false);
    EXPECT_FALSE(element->check->ActiveSelf());
}

}  // namespace
