/*
 * Checks the behaviour shared by the icon kinds, using two tiny icon classes so that no master
 * rows are involved. Set stores the record, level and bonus, redraws through Refresh and then
 * tells OnRefresh subscribers. A click may first request the information popup and then tells
 * OnClick subscribers. The popup is filled later, when StartPopups runs the queued request, so a
 * test can change or destroy the icon in between.
 */
#include <string>
#include <vector>

#include "IconFixture.h"
#include "lobby/icons/IconEntityComponent.h"

namespace {

// The smallest concrete icon: an integer record, drawn by counting.
class NumberIcon final : public IconEntityComponent<int> {
public:
    // Grows with each redraw, which lets a listener tell whether it was called before or after
    // Refresh.
    int refreshes = 0;
    // Without a record the id is the empty string, which is also what IsElementId matches for an
    // emptied icon.
    std::string DataId() const override { return Data() ? std::to_string(*Data()) : std::string(); }
    std::string ElementId() const override { return DataId(); }
    void Refresh() override { ++refreshes; }
    // The popup has no overload for an integer, so the number travels inside a skill record and
    // the recorder writes "skill number 5" for 5.
    void SetInfoData(IInformationPopup& popup) override {
        UserData::SkillInfo shown;
        shown.id = "number " + DataId();
        popup.Set(nullptr, shown);
    }
};

// A record with an id of its own, as the player's records have.
struct IdRecord {
    std::string id;
};
// Complements NumberIcon with an id that is stored text rather than made from a number, so
// matching can be tried against the record's own string.
class IdIcon final : public IconEntityComponent<IdRecord> {
public:
    std::string DataId() const override { return Data() ? Data()->id : std::string(); }
    std::string ElementId() const override { return DataId(); }
    void Refresh() override {}
    void SetInfoData(IInformationPopup&) override {}
};

using IconBaseTest = IconTest;

TEST_F(IconBaseTest, AnIconEmptiedAndFilledAgainShowsTheNewRecordAndMatchesItsIdInPlace) {
    IdIcon* icon = MakeIcon<IdIcon>();
    // Long enough that common std::string implementations keep it outside the object, so matching
    // is tried beyond the short-string case.
    const std::string first = "a record id longer than a short string";
    icon->Set(IdRecord{first}, 1);
    EXPECT_TRUE(icon->IsElementId(first));
    EXPECT_FALSE(icon->IsElementId(""));
    // An empty optional removes the record. The old id must stop matching at once, and the icon
    // must accept a new record afterwards.
    icon->Set(std::nullopt, 1);
    EXPECT_FALSE(icon->Data().has_value());
    EXPECT_TRUE(icon->IsElementId("")) << "an icon without a record has the empty id";
    EXPECT_FALSE(icon->IsElementId(first));
    icon->Set(IdRecord{"second"}, 2);
    ASSERT_TRUE(icon->Data().has_value());
    EXPECT_EQ(icon->Data()->id, "second");
    EXPECT_TRUE(icon->IsElementId("second"));
    // A filled optional works like a plain record.
    icon->Set(std::optional<IdRecord>(IdRecord{"third"}), 2);
    EXPECT_EQ(icon->ElementId(), "third");
}

TEST_F(IconBaseTest, TheDeckIndexComesFromTheOwnersFunctionAndIsZeroWithout) {
    NumberIcon* icon = MakeIcon<NumberIcon>();
    icon->Initialize(nullptr);
    EXPECT_EQ(icon->DeckIndex(), 0);
    icon->Initialize([] { return 4; });
    EXPECT_EQ(icon->DeckIndex(), 4);
}

TEST_F(IconBaseTest, SetStoresTheRecordLevelAndBonusRedrawsThenTellsAndTheShortFormZeroesTheBonus) {
    NumberIcon* icon = MakeIcon<NumberIcon>();
    std::vector<int> heard;
    platform::Subscription s = icon->OnRefresh().Subscribe([&heard](NumberIcon::Icon* i) {
        // The cast is valid because the sender is the NumberIcon made above. Noting the counter
        // during the call shows the order: telling before the redraw would record 0 and 1 instead
        // of 1 and 2.
        heard.push_back(static_cast<NumberIcon*>(i)->refreshes);
    });
    StatusBonusData bonus;
    bonus.resource = -20;
    icon->Set(7, bonus, 3);
    EXPECT_EQ(icon->Bonus().resource, -20);
    EXPECT_EQ(icon->DataLevel(), 3);
    // The form without a bonus must not leave the earlier -20 behind.
    icon->Set(8, 2);
    EXPECT_EQ(icon->Bonus(), StatusBonusData{});
    EXPECT_EQ(icon->DataId(), "8");
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));  // each time after the redraw
    icon->Set(std::nullopt, 1);
    EXPECT_EQ(icon->DataId(), "");
}

TEST_F(IconBaseTest, AClickRequestsThePopupFirstWhenAskedAndAlwaysTellsTheOwner) {
    NumberIcon* icon = MakeIcon<NumberIcon>();
    icon->Set(5, 1);
    std::vector<std::string> heard;
    platform::Subscription s = icon->OnClick().Subscribe([this, &heard](NumberIcon::Icon*, bool right) {
        // The queue's size at the moment of the call reveals the order. On the second click it is
        // already 1, so the popup was requested before the owner heard of the click.
        heard.push_back(std::string(right ? "right" : "left") + " after " + std::to_string(requested.size()) + " requests");
    });
    icon->OnClickButton(false);
    EXPECT_TRUE(requested.empty());
    icon->openInfoOnClick = true;
    // The right click requests the popup too; the side only matters to the listener.
    icon->OnClickButton(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"left after 0 requests", "right after 1 requests"}));
    StartPopups();
    EXPECT_EQ(popup.lines, (std::vector<std::string>{"skill number 5"}));
}

TEST_F(IconBaseTest, AnIconDestroyedBeforeItsPopupStartsFillsNothing) {
    NumberIcon* icon = MakeIcon<NumberIcon>();
    icon->openInfoOnClick = true;
    icon->Set(5, 1);
    icon->OnClickButton(false);
    // The queued fill outlives the icon. When it runs it has to notice that the icon is gone and
    // leave the popup untouched.
    platform::Object::DestroyImmediate(&icon->GetGameObject());
    StartPopups();
    EXPECT_TRUE(popup.lines.empty());
}

TEST_F(IconBaseTest, TheButtonsPressesReachTheIconAsLeftAndRightClicks) {
    NumberIcon* icon = MakeIcon<NumberIcon>();
    platform::GameObject& object = icon->GetGameObject();
    // The layout names no button but does give the slot settings, which are checked at the end.
    icon->ReadIconLayout(nlohmann::ordered_json::parse(R"({"isSlot": true, "slotIndex": 2})"));
    std::vector<bool> heard;
    platform::Subscription s = icon->OnClick().Subscribe([&heard](NumberIcon::Icon*, bool right) { heard.push_back(right); });
    auto* button = object.GetComponent<platform::Button>();
    ASSERT_EQ(icon->button.Get(), button);  // the icon's own button when the template names none
    // Goes through the button's own events instead of calling OnClickButton, so the wiring between
    // them is covered. The primary press arrives as false and the secondary one as true.
    button->OnClick().Invoke();
    button->OnSecondaryClick().Invoke();
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(icon->IsSlot());
    EXPECT_EQ(icon->SlotIndex(), 2);
}

TEST_F(IconBaseTest, DimmingColoursThePictureAndSwitchesTheButtonOnlyWhenTheTemplateSaysSo) {
    struct Case {
        bool nonDimmed;
        bool dim;
        bool interactable;
    };
    // Only the third case turns the button off: the template flag is set and the icon is dimmed.
    // Without the flag, dimming changes the colour alone.
    for (const Case c : {Case{false, true, true}, Case{false, false, true}, Case{true, true, false}, Case{true, false, true}}) {
        NumberIcon* icon = MakeIcon<NumberIcon>();
        icon->isInteractableNonDimmed = c.nonDimmed;
        // Starting from the opposite state makes the later SetDimmed a real change, and
        // SetInteractable in between gives the button a known state to change from.
        icon->SetDimmed(!c.dim);
        icon->SetInteractable(true);
        icon->SetDimmed(c.dim);
        EXPECT_EQ(icon->IsInteractable(), c.interactable) << c.nonDimmed << c.dim;
        const platform::Color color = icon->image->GetColor();
        EXPECT_EQ(color, c.dim ? IconEntityBase::kDefaultDimmedColor : IconEntityBase::kPlainColor);
    }
}

TEST_F(IconBaseTest, ASlotIconsIndexIsItsSlotWhereverItStandsAndTheBaseOrdersByIndex) {
    NumberIcon* first = MakeIcon<NumberIcon>("A");
    NumberIcon* second = MakeIcon<NumberIcon>("B");
    // Outside a slot the index follows the object's place under the canvas, here the order of
    // creation.
    EXPECT_EQ(first->Index(), 0);
    EXPECT_EQ(second->Index(), 1);
    // The base has no level to compare, so even Level_Up falls back to the index: 0 comes before
    // 1.
    EXPECT_LT(first->CompareTo(*second, EntitySortingType::Level_Up), 0);
    first->isSlot = second->isSlot = true;
    // The slot numbers run against the order under the canvas, so the comparison must flip: 7 now
    // comes after 3.
    first->slotIndex = 7;
    second->slotIndex = 3;
    EXPECT_EQ(first->Index(), 7);
    EXPECT_GT(first->CompareTo(*second, EntitySortingType::None), 0);
    EXPECT_EQ(first->CompareTo(*first, EntitySortingType::None), 0);
}

TEST_F(IconBaseTest, AnIconWithoutAButtonIsNeverInteractable) {
    NumberIcon* icon = MakeIcon<NumberIcon>();
    // MakeIcon always adds a button, so it is taken away here. Both ways of switching it on,
    // directly and by ending the dimming, must then do nothing.
    icon->button = nullptr;
    icon->SetInteractable(true);
    EXPECT_FALSE(icon->IsInteractable());
    icon->isInteractableNonDimmed = true;
    icon->SetDimmed(false);
    EXPECT_FALSE(icon->IsInteractable());
}

TEST_F(IconBaseTest, InitializeAppliesThePresetFlagsAndBlockingSwitchesItsRoots) {
    NumberIcon* icon = MakeIcon<NumberIcon>();
    // The names match the parts made by MakeIcon. Only the selected flag is given, so Initialize
    // must show that mark and hide the organized one.
    icon->ReadIconLayout(nlohmann::ordered_json::parse(R"({"isSelected": true, "image": "Image",
        "selectedImage": "Selected", "organizedImage": "Organized"})"));
    icon->Initialize(nullptr);
    EXPECT_TRUE(Shown(icon->selectedImage.Get()));
    EXPECT_FALSE(Shown(icon->organizedImage.Get()));
    platform::GameObject* blocked = platform::GameObject::Create("Blocked", &icon->GetTransform());
    platform::GameObject* open = platform::GameObject::Create("Open", &icon->GetTransform());
    // The null entry stands for an unfilled reference in the list. Switching has to skip it and
    // still reach the other roots.
    icon->blockedRoot = {blocked, nullptr};
    icon->unblockedRoot = {open};
    icon->SetBlocked(true);
    EXPECT_TRUE(blocked->ActiveSelf());
    EXPECT_FALSE(open->ActiveSelf());
    icon->SetBlocked(false);
    EXPECT_FALSE(blocked->ActiveSelf());
    EXPECT_TRUE(open->ActiveSelf());
}

}  // namespace
