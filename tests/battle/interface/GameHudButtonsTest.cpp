/*
 * Exercises the battle HUD's skill, item and special product buttons one at a time, without a
 * battle page around them. The Make helpers build each button by hand: a root object, child
 * objects for the pictures and labels, and a platform Button handed over last. A test then fills
 * the button through Set, drives it with setters, clicks or alerts, and reads the result back from
 * the pictures, labels and toggles. Records come from the first entries of the master data, which
 * is loaded once for the suite, so the tests compare against values read from the record rather
 * than fixed numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameItemComponent.h"
#include "battle/interface/GameSkillComponent.h"
#include "battle/interface/GameSpecialProductComponent.h"
#include "foundation/FakeShell.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using platform::Color;

// Makes a named object under root's transform and returns the new component on it. Nothing here
// deletes the result, so callers just assign it to a button's field.
template <class T> T* Child(platform::GameObject& root, const char* name) {
    return platform::GameObject::Create(name, &root.GetTransform())->AddComponent<T>();
}

// Compares all four channels, alpha included, with a tolerance of 0.001, because tinted and
// animated colours are computed floats and may miss the target by a rounding error.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
           std::abs(a.a - b.a) < 1e-3f;
}

class GameHudButtonsTest : public testsupport::ShellTest {
protected:
    // The load is shared by the tests of the suite, and the matching reset keeps this content from
    // leaking into suites that run later in the same process.
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }

    // A skill button with its pictures and labels, as the layout makes it.
    GameSkillComponent* MakeSkill() {
        auto* root = platform::GameObject::Create("skill");
        auto* skill = root->AddComponent<GameSkillComponent>();
        skill->image = Child<platform::Image>(*root, "Picture");
        skill->imageRemainTime = Child<platform::Image>(*root, "Cooldown");
        skill->imageSelected = Child<platform::Image>(*root, "Selected");
        skill->textPower = Child<platform::Text>(*root, "Power");
        skill->textRemainTime = Child<platform::Text>(*root, "RemainTime");
        skill->SetButton(root->AddComponent<platform::Button>());
        return skill;
    }
    // Copies the first skill of the master data, so the list must not be empty. ctBonus goes into
    // the record's cool time bonus, which lets a test shorten the cool time without a special
    // skill in the data.
    GamePlayerSkillInfo SkillRecord(int ctBonus = 0) {
        GamePlayerSkillInfo info;
        info.master = MasterData::SkillList()->front();
        info.id = info.master.Id().value_or("");
        info.bonus.ct = ctBonus;
        return info;
    }
    GameItemComponent* MakeItem() {
        auto* root = platform::GameObject::Create("item");
        auto* item = root->AddComponent<GameItemComponent>();
        item->toggleExtra = Child<ToggleUIComponent>(*root, "Extra");
        item->toggleReset = Child<ToggleUIComponent>(*root, "Reset");
        item->image = Child<platform::Image>(*root, "Picture");
        item->imageEmpty = Child<platform::Image>(*root, "Empty");
        item->imageSelected = Child<platform::Image>(*root, "Selected");
        // The count label hangs below this holder rather than below the root, so switching the
        // holder off takes the label with it. Tests read the holder's own active flag.
        item->rootCount = platform::GameObject::Create("CountRoot", &root->GetTransform());
        item->textCount = Child<platform::Text>(*item->rootCount, "Count");
        item->SetButton(root->AddComponent<platform::Button>());
        return item;
    }
    // Same pattern as SkillRecord: a copy of the first entry, with an empty id if the entry has
    // none.
    GamePlayerItemInfo ItemRecord() {
        GamePlayerItemInfo info;
        info.master = MasterData::ItemList()->front();
        info.id = info.master.Id().value_or("");
        return info;
    }
    GameSpecialProductComponent* MakeProduct() {
        auto* root = platform::GameObject::Create("product");
        auto* product = root->AddComponent<GameSpecialProductComponent>();
        product->image = Child<platform::Image>(*root, "Picture");
        product->toggleSelect = Child<ToggleUIComponent>(*root, "Select");
        product->textCount = Child<platform::Text>(*root, "Count");
        product->SetButton(root->AddComponent<platform::Button>());
        return product;
    }
    static std::string Label(const platform::Ref<platform::Text>& text) { return text->GetText(); }
};

// The seconds label: none for a skill without a cool time; otherwise the whole seconds rounded up, written
// only when that number changes, empty at 0, and a following cool-down shows from its first frame, also
// at 1 s or less.
TEST_F(GameHudButtonsTest, TheSkillSecondsFollowTheCoolDown) {
    GameSkillComponent* skill = MakeSkill();
    // A bonus of -100 is meant to bring the cool time down to 0; the assert after Set confirms
    // that before anything else relies on it.
    GamePlayerSkillInfo none = SkillRecord(-100);
    skill->Set(nullptr, &none, 0);
    ASSERT_EQ(skill->CoolTime(), 0.0f);
    skill->RemainTime(5.0f);
    // With a cool time of 0 there is no ratio to divide out, so the fill is expected at 1, the
    // label empty and the displayed number at -1, although 5 seconds were passed in.
    EXPECT_EQ(skill->imageRemainTime->FillAmount(), 1.0f);
    EXPECT_EQ(Label(skill->textRemainTime), "");
    EXPECT_EQ(skill->DisplayRemainTime(), -1);

    GamePlayerSkillInfo record = SkillRecord();
    skill->Set(nullptr, &record, 0);
    const float cool = skill->CoolTime();
    // The largest remaining time below is 2.5 s, so a cool time above 3 s keeps the expected fills
    // under 1.
    ASSERT_GT(cool, 3.0f);
    struct Case {
        float remain;
        const char* shown;
    };
    // The rows run in order on one button, so each starts from the label the previous one left.
    // 0.4 rounds up to "1", 0.0 empties the label, and 0.8 must write "1" again although "1" was
    // shown before the gap. -2.0 counts as 0 for both the label and the fill.
    const Case cases[] = {{2.5f, "3"}, {1.5f, "2"}, {0.4f, "1"}, {0.0f, ""}, {0.8f, "1"}, {-2.0f, ""}, {1.0f, "1"}};
    for (const Case& c : cases) {
        skill->RemainTime(c.remain);
        EXPECT_EQ(Label(skill->textRemainTime), c.shown) << c.remain;
        EXPECT_FLOAT_EQ(skill->imageRemainTime->FillAmount(), std::max(c.remain, 0.0f) / cool) << c.remain;
    }
    EXPECT_EQ(skill->RemainTime(), 1.0f);
    // The same whole number leaves the label as it stands.
    skill->textRemainTime->SetText("kept");
    // The last row left the number at 1, and 0.3 also rounds up to 1. A rewrite of the label would
    // replace the marker text, so finding "kept" proves that the label was not touched.
    skill->RemainTime(0.3f);
    EXPECT_EQ(Label(skill->textRemainTime), "kept");
}

// Filling from a record shows its picture and power cost; without one the slot is empty but valid to
// press. Activation tints the picture, selection shows the frame.
TEST_F(GameHudButtonsTest, ASkillSlotFillsFromItsRecord) {
    GameSkillComponent* skill = MakeSkill();
    // A null record empties the slot: the picture object is switched off and the power label is
    // blank. The later Set with a record has to undo both.
    skill->Set(nullptr, nullptr, 2);
    EXPECT_FALSE(skill->IsValid());
    EXPECT_FALSE(skill->image->GetGameObject().ActiveSelf());
    EXPECT_EQ(Label(skill->textPower), "");
    EXPECT_TRUE(Near(skill->image->GetColor(), skill->dimmedColor)) << "a new button is not activated";

    GamePlayerSkillInfo record = SkillRecord();
    skill->Set(nullptr, &record, 1);
    EXPECT_TRUE(skill->IsValid());
    EXPECT_EQ(skill->SlotIndex, 1);
    EXPECT_TRUE(skill->image->GetGameObject().ActiveSelf());
    // The cost is compared with the record's own Power(), so the test holds whichever skill comes
    // first in the data.
    EXPECT_EQ(Label(skill->textPower), std::to_string(record.Power()));
    skill->IsActivated(true);
    EXPECT_TRUE(Near(skill->image->GetColor(), Color::White()));
    skill->IsSelected(true);
    EXPECT_TRUE(skill->imageSelected->GetGameObject().ActiveSelf());
    skill->IsSelected(false);
    EXPECT_FALSE(skill->imageSelected->GetGameObject().ActiveSelf());
}

// Each alert flashes its own label from the alert colour back to white in real time; a second alert
// restarts from the alert colour.
TEST_F(GameHudButtonsTest, AlertsFlashTheirLabelAndRestart) {
    GameSkillComponent* skill = MakeSkill();
    GameItemComponent* item = MakeItem();
    GameSpecialProductComponent* product = MakeProduct();
    struct Case {
        const char* name;
        std::function<void()> play;
        platform::Text* label;
    };
    // The label is taken as a plain pointer beside the call that should flash it, so a button that
    // flashed the wrong label would leave the listed one unchanged and fail.
    const Case cases[] = {
        {"skill time", [skill] { skill->PlayTimeAlert(); }, skill->textRemainTime.Get()},
        {"skill price", [skill] { skill->PlayPriceAlert(); }, skill->textPower.Get()},
        {"item price", [item] { item->PlayPriceAlert(); }, item->textCount.Get()},
        {"product count", [product] { product->PlayCountAlert(); }, product->textCount.Get()},
    };
    for (const Case& c : cases) {
        c.play();
        Step(2);
        // Green serves as the measure of progress: it is close to 0 in the alert colour and 1 in
        // white, so it climbs as the flash fades.
        EXPECT_LT(c.label->GetColor().g, 0.1f) << c.name;
        Step(30);
        const float midway = c.label->GetColor().g;
        EXPECT_GT(midway, 0.3f) << c.name;
        // The second alert starts while the first is still fading. Green must fall by more than
        // 0.3 from the midway value, which a flash that simply ran on could not do.
        c.play();
        Step(2);
        EXPECT_LT(c.label->GetColor().g, midway - 0.3f) << c.name << " restarts";
        // Long enough for the restarted flash to end, after which the label must be white again in
        // every channel.
        Step(90);
        EXPECT_TRUE(Near(c.label->GetColor(), Color::White())) << c.name;
    }
}

// The extra item slot is pressable while empty and shows the reset button only while it holds an item;
// an ordinary empty slot cannot be pressed. The count holder shows while the slot is usable.
TEST_F(GameHudButtonsTest, TheExtraItemSlotAndItsResetButton) {
    GameItemComponent* item = MakeItem();
    item->Set(nullptr, nullptr, 0, false);
    EXPECT_FALSE(item->Button()->Interactable());
    EXPECT_FALSE(item->rootCount->ActiveSelf());
    EXPECT_TRUE(item->imageEmpty->GetGameObject().ActiveSelf());

    GameItemComponent* extra = MakeItem();
    // The last argument makes this the extra slot. It is empty like the one above, yet it stays
    // interactable and its label reads "x0".
    extra->Set(nullptr, nullptr, 3, true);
    EXPECT_TRUE(extra->toggleExtra->IsOn());
    EXPECT_TRUE(extra->Button()->Interactable());
    EXPECT_FALSE(extra->toggleReset->IsOn());
    EXPECT_EQ(Label(extra->textCount), "x0");

    GamePlayerItemInfo record = ItemRecord();
    // The short form of Set changes the item alone; the slot stays the extra one, as the reset
    // toggle shows.
    extra->Set(&record);
    EXPECT_TRUE(extra->toggleReset->IsOn());
    EXPECT_TRUE(extra->IsActivated());
    EXPECT_TRUE(extra->rootCount->ActiveSelf());
    EXPECT_FALSE(extra->imageEmpty->GetGameObject().ActiveSelf());
    EXPECT_EQ(extra->Count(), record.master.Count());
    EXPECT_EQ(Label(extra->textCount), "x" + std::to_string(record.master.Count()));
    // Deactivating hides the count holder and dims the picture while the item stays in the slot.
    extra->IsActivated(false);
    EXPECT_FALSE(extra->rootCount->ActiveSelf());
    EXPECT_TRUE(Near(extra->image->GetColor(), extra->dimmedColor));
    extra->Set(nullptr);
    EXPECT_FALSE(extra->toggleReset->IsOn());
    EXPECT_TRUE(extra->Button()->Interactable());
}

// A special product's count plays the get effect only when it grows; below 1 the picture is dimmed.
TEST_F(GameHudButtonsTest, AProductCountPlaysTheGetEffectOnlyWhenItGrows) {
    GameSpecialProductComponent* product = MakeProduct();
    GamePlayer::SpecialProductInfo info;
    info.id = "sp_test";
    // The effect counter must still be 0 after this, so the first fill may not be treated as a
    // growth from nothing.
    product->Set(nullptr, &info);
    EXPECT_EQ(product->FxGetPlays(), 0) << "filling is no gain";
    struct Case {
        int count;
        bool fx;
        bool dimmed;
    };
    // Each row is compared with the count before it. 3 after the initial fill grows and plays, 3
    // again and 2 do not, 0 dims the picture, and 1 after 0 plays once more and restores white.
    const Case cases[] = {{3, true, false}, {3, false, false}, {2, false, false}, {0, false, true}, {1, true, false}};
    for (const Case& c : cases) {
        // The counter adds up over the button's life, so each row looks at the difference it
        // caused.
        const int before = product->FxGetPlays();
        product->Count(c.count);
        EXPECT_EQ(product->FxGetPlays() - before, c.fx ? 1 : 0) << c.count;
        EXPECT_EQ(Label(product->textCount), std::to_string(c.count));
        EXPECT_TRUE(Near(product->image->GetColor(), c.dimmed ? product->dimmedColor : Color::White())) << c.count;
    }
    product->IsSelected(true);
    EXPECT_TRUE(product->toggleSelect->IsOn());
}

// Clicks and right clicks reach the subscribers with the button; a released token hears nothing more.
TEST_F(GameHudButtonsTest, ClicksAndRightClicksRaiseTheirEvents) {
    GameSkillComponent* skill = MakeSkill();
    GameItemComponent* item = MakeItem();
    // Declared before the subscriptions, so it is destroyed after them and the handlers never
    // write into a dead vector.
    std::vector<std::string> heard;
    platform::Subscription click = skill->SubscribeClick([&](GameSkillComponent* b) {
        heard.push_back(b == skill ? "click" : "other");
    });
    platform::Subscription info = skill->SubscribeInfo([&](GameSkillComponent*) { heard.push_back("info"); });
    platform::Subscription reset = item->SubscribeReset([&](GameItemComponent*) { heard.push_back("reset"); });
    platform::PointerEventData left;
    // The left click goes through the Button component, while the right click below goes to the
    // skill button itself with button set to 1; the two must raise different events.
    skill->Button()->OnPointerClick(left);
    platform::PointerEventData right;
    right.button = 1;
    skill->OnPointerClick(right);
    item->OnClickReset();
    EXPECT_EQ(heard, (std::vector<std::string>{"click", "info", "reset"}));
    click.Release();
    // Calls the click handler directly after the release. The list staying at 3 entries shows that
    // the released token is no longer called.
    skill->OnClickButton();
    EXPECT_EQ(heard.size(), 3u);
}

} // namespace
