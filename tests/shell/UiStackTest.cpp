/*
 * Runs GlobalUIManager through its page and popup stack: opening, ordering, background pages,
 * failed loads, closing and resetting. A test issues requests, steps enough frames for loading and
 * transition, then reads the stack through GetOpenedPage, AllElements and LayerOrder. A closed
 * page can come back as the same instance, while popups are made anew and destroyed after closing.
 * Some checks come before any Step on purpose, because what happens at once and what waits for
 * frames is part of the behaviour they hold fast.
 */
#include <gtest/gtest.h>

#include "platform/device/Log.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayer.h"
#include "UiStackFixture.h"

namespace uitest {
namespace {

TEST_F(UiStackTest, APageOpensOnceAndOpeningItAgainAnswersAtOnceWithoutATransition) {
    int starts = 0, ends = 0, secondStarts = 0;
    // The counters rise only for a non-null page, so an open that failed and answered null would
    // leave them at 0.
    ui->OpenPage<APage>([&](APage* page) { starts += page != nullptr; }, [&](APage* page) { ends += page != nullptr; });
    ui->OpenPage<APage>([&](APage*) { ++secondStarts; }, [&](APage*) { ++secondStarts; });  // same frame: dropped
    Step(6);
    APage* page = ui->GetOpenedPage<APage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(secondStarts, 0);
    EXPECT_TRUE(page->IsShown());
    EXPECT_TRUE(page->IsActivated());

    Open<BPage>();
    ASSERT_EQ(Orders(), (std::vector<int>{10000, 10100}));
    bool atOnce = false;
    // There is no Step before the checks: the page is already open, so the end callback must run
    // inside OpenPage itself. It still counts as an opening, which takes opens from 1 to 2.
    ui->OpenPage<APage>({}, [&](APage*) { atOnce = true; });
    EXPECT_TRUE(atOnce);
    EXPECT_FALSE(ui->IsTransitioning());
    EXPECT_EQ(page->opens, 2);
    EXPECT_EQ(ui->AllElements().front().Get(), page);  // its drawing order stays

    // Closed by class and opened again by name: no longer pending once pushed.
    ui->ClosePage(UIClass::Of<APage>());
    Step(4);
    EXPECT_FALSE(page->IsShown());
    ui->OpenPage(UIClass::Named("APage"));
    Step(6);
    EXPECT_EQ(ui->GetOpenedPage<APage>(), page);  // the cached instance
}

TEST_F(UiStackTest, ElementsTakeTheirBandsOrderInTheStack) {
    struct Case {
        const char* name;
        int padding;
        std::vector<int> orders;
    };
    // An order is the band's base plus the place in the band times the padding. With padding 50
    // the third page gets 10000 + 2 * 50 = 10100, and popups count again from 20000.
    const Case cases[] = {
        {"default padding", 100, {10000, 10100, 10200, 20000, 20100}},
        {"padding 50", 50, {10000, 10050, 10100, 20000, 20050}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui->uiOrderPadding = c.padding;
        Open<APage>();
        Open<BPage>();
        Open<CPage>();
        OpenPopup<APopup>();
        OpenPopup<APopup>();
        EXPECT_EQ(Orders(), c.orders);
        ui->CloseAllPagesImmediately(true);
        ui->CloseAllPopups(true);
        Step();
    }
    // A move re-orders; a page of the main-page band gets a band of its own, above the normal pages.
    APage* a = Open<APage>();
    BPage* b = Open<BPage>();
    ui->uiOrderPadding = 100;
    // The padding is still 50 from the last case when both pages open. The move applies the new
    // 100 to the whole band: b takes 10000 and a goes to 10100.
    b->MoveBack();
    EXPECT_EQ(b->LayerOrder(), 10000);
    EXPECT_EQ(a->LayerOrder(), 10100);
    // The main-page band starts at 15000, between the pages' 10000 and the popups' 20000.
    b->ChangeLayer(UILayerType::MAIN_PAGE);
    EXPECT_EQ(b->LayerOrder(), 15000);
    EXPECT_EQ(ui->AllElements().back().Get(), b);
}

TEST_F(UiStackTest, AnOverridePairIsKeptAndSortsByItsLayersPlace) {
    // Layers draw in the order of this list, so Overlay lies above Default. The list is static
    // state, which is why the test ends by setting a single layer again.
    platform::SortingLayer::SetLayers({"Default", "Overlay"});
    APage* a = Open<APage>();
    BPage* b = Open<BPage>();
    a->OverrideLayer(platform::SortingLayer::NameToID("Overlay"), -5);
    EXPECT_EQ(a->LayerOrder(), -5);
    EXPECT_EQ(a->SortingOrder(), -5);
    EXPECT_EQ(a->GetCanvas()->SortingLayerID(), platform::SortingLayer::NameToID("Overlay"));
    EXPECT_EQ(ui->AllElements().back().Get(), a);  // a later layer draws above, whatever the order
    EXPECT_EQ(b->LayerOrder(), 10000);
    a->ClearLayerOverride();  // back in the band, in the place the sort gave it
    // The override had sorted a above b, so b now takes place 0 of the band and a takes place 1.
    EXPECT_EQ(Orders(), (std::vector<int>{10000, 10100}));
    EXPECT_EQ(ui->AllElements().back().Get(), a);
    platform::SortingLayer::SetLayers({"Default"});
}

TEST_F(UiStackTest, ChildCanvasesAndSortingGroupsKeepTheirOrderRelativeToTheElement) {
    platform::Templates::Clear();  // a template of its own
    AddTemplate<APage>("Page");
    // Four cases for an element at 10100: an overriding canvas in the same layer becomes 10100 +
    // 5, a canvas without the override keeps 3, one in another layer keeps 2, and a sorting group
    // becomes 10100 + 1 even though it is inactive.
    AddTemplate<CPage>("Page", [](CPage& page) {
        auto add = [&](const char* name) { return platform::GameObject::Create(name, &page.GetTransform()); };
        auto* child = add("Child")->AddComponent<platform::Canvas>();
        child->SetOverrideSorting(true);
        child->SetSortingOrder(5);
        add("Plain")->AddComponent<platform::Canvas>()->SetSortingOrder(3);
        auto* other = add("Other")->AddComponent<platform::Canvas>();
        other->SetOverrideSorting(true);
        other->SetSortingLayerID(7);
        other->SetSortingOrder(2);
        auto* group = add("Group");
        group->AddComponent<platform::SortingGroup>()->SetSortingOrder(1);
        group->SetActive(false);
    });
    APage* a = Open<APage>();
    CPage* c = Open<CPage>();
    auto child = [&](const char* name) { return c->GetTransform().Find(name)->GetGameObject().GetComponent<platform::Canvas>(); };
    auto group = [&] { return c->GetTransform().Find("Group")->GetGameObject().GetComponent<platform::SortingGroup>(); };
    EXPECT_EQ(child("Child")->SortingOrder(), 10105);
    EXPECT_EQ(child("Plain")->SortingOrder(), 3);
    EXPECT_EQ(child("Other")->SortingOrder(), 2);
    EXPECT_EQ(group()->SortingOrder(), 10101);
    platform::Object::Destroy(&c->GetTransform().Find("Group")->GetGameObject());
    Step();
    a->MoveFront();  // c moves one step down its band
    EXPECT_EQ(c->LayerOrder(), 10000);
    // Worked out from the authored 5 and not from the earlier 10105, so it is 10000 + 5. The
    // reorder also has to cope with the group destroyed before it.
    EXPECT_EQ(child("Child")->SortingOrder(), 10005);
}

TEST_F(UiStackTest, ABackgroundPageIsOpenedBeneathAndThePreviousOneClosesAfterTheShow) {
    FrontPage* front = Open<FrontPage>();
    ASSERT_NE(front, nullptr);
    BackPage* back = ui->GetOpenedPage<BackPage>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(ui->AllElements().front().Get(), back);
    EXPECT_EQ(ui->AllElements().size(), 2u);

    // A second background page: the first one closes only once the new one has been shown.
    platform::Templates::Clear();
    AddTemplate<APage>("Page", [](APage& page) { page.isBackgroundPage = true; });
    bool ended = false;
    ui->OpenPage<APage>({}, [&](APage*) { ended = true; });
    // Two frames end in the middle of the show: the new page counts as opened, but the transition
    // is still running and the old background page has to be there.
    Step(2);
    ASSERT_NE(ui->GetOpenedPage<APage>(), nullptr);
    EXPECT_TRUE(ui->IsTransitioning());
    EXPECT_NE(ui->GetOpenedPage<BackPage>(), nullptr);  // not before the show has ended
    Step(6);
    EXPECT_TRUE(ended);
    EXPECT_EQ(ui->GetOpenedPage<BackPage>(), nullptr);
    EXPECT_EQ(back->closes, 1);
}

TEST_F(UiStackTest, AFailedLoadIsRememberedUntilTheClassIsUnloaded) {
    platform::LogCapture log;
    // A non-null marker that is never dereferenced, so that an answer of null can be told from no
    // answer.
    UIPage* answered = reinterpret_cast<UIPage*>(1);
    int calls = 0;
    ui->OpenPage(UIClass::Named("Missing"), [&](UIPage* page) { answered = page; ++calls; }, [&](UIPage*) { ++calls; });
    Step(3);
    EXPECT_EQ(answered, nullptr);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Failed to load UIPage(Missing)."));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "OpenPage<Missing>() : failed. Page load failed."));
    log.Clear();
    calls = 0;
    ui->OpenPage(UIClass::Named("Missing"), [&](UIPage*) { ++calls; }, [&](UIPage*) { ++calls; });
    EXPECT_EQ(calls, 2);  // at once, from the cache
    // Only the opening failure is logged this time, because the template is not asked for again.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);

    // The same for popups: the template failure is logged once, the opening failure each time.
    log.Clear();
    for (int i = 0; i < 2; ++i) {
        ui->OpenPopup(UIClass::Named("NoPopup"));
        Step(2);
    }
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2 + 1 + 1);  // resource miss, template, two openings

    // After the unload the next opening loads again.
    ui->UnloadPage(UIClass::Named("Missing"));
    platform::Templates::Clear();
    platform::Templates::Register("UI/Page/Missing", [](platform::GameObject& root) { root.AddComponent<APage>(); });
    ui->OpenPage(UIClass::Named("Missing"));  // the exact-class form: an APage is not a "Missing"
    Step(3);
    EXPECT_EQ(ui->GetOpenedPage(UIClass::Named("Missing")), nullptr);
}

TEST_F(UiStackTest, ClosingWhatIsNotOpenCallsOnlyWhatThePartsSay) {
    APage* page = Open<APage>();
    ui->ClosePageImmediately(page);
    int starts = 0, ends = 0;
    EXPECT_FALSE(ui->ClosePage(page, [&](UIPage*) { ++starts; }, [&] { ++ends; }));
    // A page that is not open gets the end callback alone, so a caller waiting for the close can
    // go on. The null popup below is the reverse: the start callback receives null and the end
    // callback is left out, so ends stays at 1.
    EXPECT_EQ(std::make_pair(starts, ends), std::make_pair(0, 1));
    UIPopup* seen = reinterpret_cast<UIPopup*>(1);
    EXPECT_FALSE(ui->ClosePopup(nullptr, [&](UIPopup* popup) { seen = popup; }, [&] { ++ends; }));
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(ui->CloseTopPage());
    EXPECT_FALSE(ui->CloseTopPopup());
}

TEST_F(UiStackTest, PopupsAreNewEachTimeAndDestroyedAfterClosing) {
    APopup* first = OpenPopup<APopup>();
    APopup* second = OpenPopup<APopup>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(ui->GetOpenedPopup<APopup>(), second);
    EXPECT_EQ(ui->GetOpenedPopup<APopup>(true), first);
    EXPECT_TRUE(ui->IsPopupOpened());
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "ui/open"), 2);

    // Turns null when the popup is destroyed, which the raw pointer would not show.
    const platform::Ref<APopup> closed = second;
    ui->ClosePopup(second);
    Step(4);
    EXPECT_FALSE(closed);
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "ui/close"), 1);
    EXPECT_EQ(ui->GetOpenedPopup<APopup>(), first);
}

TEST_F(UiStackTest, VisibilityStopsAtTheFirstElementThatKeepsInput) {
    APage* page = Open<APage>();
    EXPECT_TRUE(ui->IsVisible(page));
    // BPopup sets isPassingInput, so the page below it still counts as visible. APopup does not,
    // so it hides everything below it, the passing popup included.
    BPopup* passing = OpenPopup<BPopup>();
    EXPECT_TRUE(ui->IsVisible(page));
    APopup* blocking = OpenPopup<APopup>();
    EXPECT_FALSE(ui->IsVisible(page));
    EXPECT_FALSE(ui->IsVisible(passing));
    EXPECT_TRUE(ui->IsVisible(blocking));
    EXPECT_FALSE(ui->IsVisible(nullptr));
}

TEST_F(UiStackTest, ClosingHandlersAreOneShotAndThoseAddedDuringTheRaiseAreDropped) {
    APage* page = Open<APage>();
    int closing = 0, closed = 0, late = 0;
    page->SubscribeClosing([&] { ++closing; });
    // The handler adds another one while the closed handlers are being raised; that one must run
    // neither now nor at the next close.
    page->SubscribeClosed([&] {
        ++closed;
        page->SubscribeClosed([&] { ++late; });
    });
    ui->ClosePage(page);
    // Closing is raised inside ClosePage, closed only after some frames.
    EXPECT_EQ(closing, 1);
    EXPECT_EQ(closed, 0);
    Step(4);
    EXPECT_EQ(closed, 1);
    ui->OpenPage<APage>();
    Step(6);
    ui->ClosePage(page);
    Step(4);
    EXPECT_EQ(std::make_tuple(closing, closed, late), std::make_tuple(1, 1, 0));
}

TEST_F(UiStackTest, ResetAndReturnLeavesOnlyTheNewPageAndForgetsEveryPopup) {
    Open<BPage>();
    BackPage* back = Open<BackPage>();
    ASSERT_NE(back, nullptr);
    // CPage is loaded but not opened, so it must not turn up in the count of 2 below.
    ui->LoadPage(UIClass::Of<CPage>(), {});
    OpenPopup<APopup>();
    const platform::Ref<BackPage> kept = back;
    APage* returned = nullptr;
    // With false, BPage and the popup go while BackPage stays beneath the new APage; these are the
    // two elements counted below.
    ui->ResetAndReturnToPage(UIClass::Of<APage>(), false, {}, [&](UIPage* page) { returned = static_cast<APage*>(page); });
    Step(8);
    ASSERT_NE(returned, nullptr);
    EXPECT_EQ(ui->GetOpenedPage<APage>(), returned);
    EXPECT_EQ(ui->GetOpenedPage<BPage>(), nullptr);
    EXPECT_FALSE(ui->IsPopupOpened());
    EXPECT_TRUE(kept);  // a background page stays without the flag
    Step();
    EXPECT_EQ(ui->AllElements().size(), 2u);

    // The same page is asked for again, now with the flag that takes background pages along, so
    // BackPage is destroyed and the Ref turns null.
    ui->ResetAndReturnToPage(UIClass::Of<APage>(), true);
    Step(4);
    Step();
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace uitest
