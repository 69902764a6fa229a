/*
 * Drives the save-slot popup and the popup that settles two conflicting records, through their
 * click handlers and the confirmation dialogs they open. A handler only starts a dialog, so the
 * tests step some frames before looking it up, and again after answering it. While a dialog is up
 * the slot popup is not interactable, and it becomes so again once the dialog is gone. Cancelling
 * leaves the popup open and nothing chosen.
 */
#include <memory>
#include <string>

#include "SystemPopupFixture.h"
#include "lobby/widgets/CurrencyPanel.h"
#include "playerdata/UserData.h"
#include "popups/system/DataLoadPopup.h"
#include "shell/pages/Common2Popup.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

class DataPopupsTest : public systempopuptest::SystemPopupTest {
public:
    // The blank record is saved as well as set, which is what makes slot 0 count as occupied; the
    // other slots start empty.
    void SetUp() override {
        SystemPopupTest::SetUp();
        std::unique_ptr<UserData> record = UserData::FromJsonText("{}");
        ASSERT_NE(record, nullptr);
        UserData::SetData(std::move(record));
        UserData::Save();
    }
    Common2Popup* Question() { return ui->GetOpenedPopup<Common2Popup>(); }
    static bool RemoveShown(const DataSlotComponent& slot) { return slot.toggleRemove.Get() != nullptr && slot.toggleRemove->IsOn(); }
};

TEST_F(DataPopupsTest, DeletingSlotIndexTwoAsksWithThreeAndEndsRemoveMode) {
    DataLoadPopup* popup = Open<DataLoadPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->slots.size(), 3u);
    EXPECT_TRUE(popup->IsInteractable());
    EXPECT_FALSE(popup->slots[0]->IsEmpty) << "the stored record";
    DataSlotComponent& third = *popup->slots[2];
    // Marked as occupied by hand, before remove mode starts, because empty slots get no remove
    // control.
    third.IsEmpty = false;
    popup->OnClockRemoveMode();
    EXPECT_TRUE(popup->isRemoveMode);
    EXPECT_TRUE(popup->toggleRemove->IsOn());
    EXPECT_TRUE(RemoveShown(third));
    EXPECT_FALSE(RemoveShown(*popup->slots[1])) << "an empty slot shows no remove control";

    third.OnClickRemove();
    // The lock holds from the click itself, before any frame has passed, so a second click cannot
    // slip in ahead of the dialog.
    EXPECT_FALSE(popup->IsInteractable());
    Step(20);
    ASSERT_NE(Question(), nullptr);
    // The player sees slots counted from one, so index 2 is asked about as 3.
    EXPECT_EQ(Question()->textMessage->GetText(), Localization::Format("data_remove_question_p1", {3}));
    Question()->OnClickConfirm();
    Step(30);
    EXPECT_FALSE(UserData::IsHaveLocalSave());
    EXPECT_FALSE(popup->isRemoveMode);
    for (const auto& slot : popup->slots) EXPECT_FALSE(RemoveShown(*slot));
    EXPECT_TRUE(popup->IsInteractable());
}

TEST_F(DataPopupsTest, TheBackKeyDuringADialogGoesToTheDialog) {
    DataLoadPopup* popup = Open<DataLoadPopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnClickExit();
    Step(20);
    ASSERT_NE(Question(), nullptr);
    EXPECT_FALSE(popup->BackKey()) << "not interactable while its dialog is open";
    PressBack();
    Step(30);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(ui->GetOpenedPopup<DataLoadPopup>(), popup);
    EXPECT_TRUE(popup->IsInteractable());
}

TEST_F(DataPopupsTest, AnEmptySlotAsksForANewGameAndAStoredOneLoadsAtOnce) {
    DataLoadPopup* popup = Open<DataLoadPopup>();
    ASSERT_NE(popup, nullptr);
    popup->slots[1]->OnClickSelect();
    Step(20);
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->textMessage->GetText(), Localization::Get("new_game_question"));
    Question()->Cancel();
    Step(30);
    EXPECT_FALSE(popup->IsCloseRequested());

    popup->slots[0]->OnClickSelect();
    // No frame is stepped here: a stored slot requests the close within the click, without a
    // question.
    EXPECT_TRUE(popup->IsCloseRequested());
    EXPECT_NE(UserData::Data(), nullptr);
}

TEST_F(DataPopupsTest, TheResolveChoiceIsReportedOnlyWhenConfirmed) {
    std::shared_ptr<const UserData> left = UserData::FromJsonText("{}");
    std::shared_ptr<const UserData> right = UserData::FromJsonText("{}");
    DataResolvePopup* popup = Open<DataResolvePopup>([&](DataResolvePopup* p) { p->Set(left, right); });
    ASSERT_NE(popup, nullptr);
    std::vector<const UserData*> chosen;
    const platform::Subscription held = popup->OnSelectData().Subscribe([&](const UserData* data) { chosen.push_back(data); });
    // False picks the right record and true the left one, as the message and the reported pointer
    // show.
    popup->OnClickData(false);
    Step(20);
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->textMessage->GetText(),
              Localization::Get("right_data_selected") + "\n\n" + Localization::Get("data_resolve_notice"));
    Question()->Cancel();
    Step(30);
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(popup->IsCloseRequested());

    popup->OnClickData(true);
    Step(20);
    ASSERT_NE(Question(), nullptr);
    // The popup closes itself after the choice and may be gone a few frames later.
    const platform::Ref<DataResolvePopup> shown = popup;
    Question()->OnClickConfirm();
    Step(5);
    // Both records come from the same text, so only the address tells which one was chosen. The
    // single element also shows that the cancelled round reported nothing.
    EXPECT_EQ(chosen, std::vector<const UserData*>{left.get()});
    EXPECT_TRUE(!shown || shown->IsCloseRequested());
}

}  // namespace
