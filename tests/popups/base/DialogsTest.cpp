// The message, question, purchase and sale dialogs.
#include <gtest/gtest.h>

#include <vector>

#include "PopupFixture.h"
#include "masterdata/ElementInfo.h"
#include "popups/PurchaseQuestionPopups.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"

namespace popuptest {
namespace {

using DialogsTest = PopupTest;

// With only a title and a message, Set takes the button labels from the "confirm" and "cancel"
// entries. The four-argument Set then runs on the question that is already open and has to replace
// both labels in place.
TEST_F(DialogsTest, TheShortFillsReadTheLocalizedButtonTexts) {
    CommonPopup* message = Open<CommonPopup>([](CommonPopup* p) { p->Set("Title", "Message"); });
    Common2Popup* question = Open<Common2Popup>([](Common2Popup* p) { p->Set("Title", "Question"); });
    ASSERT_NE(message, nullptr);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(message->textConfirm->GetText(), Localization::Get("confirm"));
    EXPECT_EQ(question->textMessage->GetText(), "Question");
    EXPECT_EQ(question->textConfirm->GetText(), Localization::Get("confirm"));
    EXPECT_EQ(question->textCancel->GetText(), Localization::Get("cancel"));
    question->Set("Title", "Question", "Buy", "Later");
    EXPECT_EQ(question->textConfirm->GetText(), "Buy");
    EXPECT_EQ(question->textCancel->GetText(), "Later");
}

// The header stands in front while the purchase is asked, and shows what the confirm changed.
TEST_F(DialogsTest, APurchaseQuestionBringsTheHeaderForwardAndRedrawsItAfterTheAnswer) {
    FakeHeaderPage* header = OpenPage<FakeHeaderPage>();
    BelowPage* other = OpenPage<BelowPage>();  // opened later, so above the header
    ASSERT_NE(header, nullptr);
    ASSERT_NE(other, nullptr);
    // The later check only means something if the header starts out below the other page.
    ASSERT_LT(header->LayerOrder(), other->LayerOrder());
    int gold = 100;
    std::vector<int> drawn;
    // Each redraw records the gold at that moment, so the list shows how often the header was
    // redrawn and also whether that came before or after the confirm took its 30.
    HeaderPage::SetRefresh([&](UIPage&) { drawn.push_back(gold); });
    BuyMessagePopup* popup = Open<BuyMessagePopup>([&gold](BuyMessagePopup* p) {
        p->Set("Buy it?", ElementInfo(MasterElementType::Gold, "", 30));
        Keep(p->OnConfirm().Subscribe([&gold](BuyMessagePopup*) { gold -= 30; }));
    });
    ASSERT_NE(popup, nullptr);
    EXPECT_GT(header->LayerOrder(), other->LayerOrder());
    // Moving the header forward does not redraw it; the redraw waits for the answer.
    EXPECT_TRUE(drawn.empty());
    PressBack();  // cancels: nothing bought, the header still redrawn
    Step(20);
    EXPECT_EQ(drawn, std::vector<int>{100});

    popup = Open<BuyMessagePopup>([&gold](BuyMessagePopup* p) {
        p->Set("Buy it?");
        Keep(p->OnConfirm().Subscribe([&gold](BuyMessagePopup*) { gold -= 30; }));
    });
    ASSERT_NE(popup, nullptr);
    popup->OnClickConfirm();
    popup->OnClickConfirm();  // a second press while it closes
    Step(20);
    // The confirm turns 100 into 70 before the redraw reads it. A second press that counted would
    // bring 40 or a third entry.
    EXPECT_EQ(drawn, (std::vector<int>{100, 70}));
    EXPECT_EQ(ui->GetOpenedPopup<BuyMessagePopup>(), nullptr);
}

TEST_F(DialogsTest, ASaleListOpensAtItsStartAndTheBackKeyCancels) {
    // Thirty entries of 5 make up the 150 shown as the total.
    std::vector<ElementInfo> sold(30, ElementInfo(MasterElementType::Gold, "", 5));
    int cancelled = 0;
    int confirmed = 0;
    SalePopup* popup = Open<SalePopup>([&](SalePopup* p) {
        p->Set("Sell these?", ElementInfo(MasterElementType::Gold, "", 150), sold);
        // The fill moves the list to its far end, so the 0 read below must come from a reset that
        // runs after this fill.
        p->scrollRect->SetHorizontalNormalizedPosition(1.0f);
        Keep(p->OnCancel().Subscribe([&cancelled](SalePopup*) { ++cancelled; }));
        Keep(p->OnConfirm().Subscribe([&confirmed](SalePopup*) { ++confirmed; }));
    });
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->scrollRect.Get(), nullptr);
    EXPECT_FLOAT_EQ(popup->scrollRect->HorizontalNormalizedPosition(), 0.0f);
    PressBack();
    Step(20);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(confirmed, 0);
}

// Texts from outside the game keep their markup as text.
TEST_F(DialogsTest, APlainMessageShowsItsMarkupAsText) {
    CommonPopup* popup = Open<CommonPopup>([](CommonPopup* p) { p->SetPlain("Notice", "<color=red>x</color>"); });
    ASSERT_NE(popup, nullptr);
    // Both checks are needed: with rich text off the tags are not interpreted, and the equal
    // string shows they were not stripped or escaped on the way in.
    EXPECT_FALSE(popup->textMessage->IsRichText());
    EXPECT_EQ(popup->textMessage->GetText(), "<color=red>x</color>");
}

}  // namespace
}  // namespace popuptest
