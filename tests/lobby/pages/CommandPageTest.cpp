/*
 * Checks the lobby's CommandPage and its planet carousel: which planets are listed, how a locked
 * or unopened one looks, how slots shrink and darken away from the centre, and how the page leaves
 * for battle and returns. Tests open the bundled page on a small planet table and a player record,
 * then drive the panel directly through Set, its click handlers or a slot's position. The table
 * decides what exists and what is open or hidden, while the record decides what is unlocked and
 * cleared. Changes that animate are given steps before they are read.
 */
#include "LobbyPagesFixture.h"

#include <cmath>

#include "foundation/UITransitionComponent.h"
#include "lobby/pages/CommandPage.h"
#include "lobby/pages/LobbyBattleLink.h"
#include "lobby/pages/PlanetComponent.h"
#include "lobby/pages/PlanetPanel.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ContentsArt.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using lobbytest::LobbyPagesTest;

// Four main planets in a chain (n03 hidden behind n02, n04 not open yet) and one sub planet.
constexpr const char* kPlanets = R"(
    Planet: [{ Id: "n01", ContentsType: Main, Number: 1, Next: "n02", IsOpen: true, TotalStageCount: 2,
               TotalStarCount: 18, SilverTrophy: 10, GoldTrophy: 20, PlatinumTrophy: 30, DiamondTrophy: 40, ColorH: 0.1, ColorS: 0.2, ColorL: 0.3 },
             { Id: "n02", ContentsType: Main, Number: 2, Next: "n03", IsOpen: true, TotalStageCount: 1,
               TotalStarCount: 9, SilverTrophy: 10, GoldTrophy: 20, PlatinumTrophy: 30, DiamondTrophy: 40, ColorH: 0.5, ColorS: 0.6, ColorL: 0.7 },
             { Id: "n03", ContentsType: Main, Number: 3, Next: "n04", IsOpen: true, IsHidden: true,
               TotalStageCount: 1 },
             { Id: "n04", ContentsType: Main, Number: 4, IsOpen: false, TotalStageCount: 1 },
             { Id: "s01", ContentsType: Sub, Number: 1, IsOpen: true, TotalStageCount: 1 }],
    Stage: [{ PlanetId: "n01", StageNumber: 1 }, { PlanetId: "n01", StageNumber: 2 },
            { PlanetId: "n02", StageNumber: 1 }, { PlanetId: "n03", StageNumber: 1 },
            { PlanetId: "n04", StageNumber: 1 }, { PlanetId: "s01", ContentsType: Sub, StageNumber: 1 }])";

// Fixture around one open page. OpenOn fills panel, which the helpers below dereference, so it has
// to run before Listed or Centre.
class CommandPageTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        UseMaster(kPlanets);
    }
    // The bundled page, opened on a record with these planet records.
    CommandPage* OpenOn(const std::string& planetInfos, const std::string& more = "") {
        // The first argument is the inside of the planetInfos array, objects joined by commas
        // without the brackets. The second goes in after the array, so it has to begin with its
        // own comma.
        UseRecord(R"({"level": 1, "playContents": 1, "planetInfos": [)" + planetInfos + "]" + more + "}");
        CommandPage* page = Open<CommandPage>();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. Callers that use the page assert on the result themselves.
        EXPECT_NE(page, nullptr);
        if (page != nullptr) panel = page->planetPanel.Get();
        EXPECT_NE(panel, nullptr);
        return page;
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> ids;
        for (const MasterPlanet& planet : panel->MasterPlanets()) ids.push_back(planet.Id().value_or(""));
        return ids;
    }
    // A slot is matched by the index it last showed, not by its place in the vector. Slots that
    // are empty or inactive are skipped, and nullptr means that no active slot shows the current
    // index.
    PlanetComponent* Centre() const {
        for (const auto& slot : panel->planetComponents)
            if (slot && slot->GetGameObject().ActiveSelf() && slot->LastIndex() == panel->Index()) return slot.Get();
        return nullptr;
    }
    static bool On(const platform::Ref<ToggleUIComponent>& toggle) { return toggle && toggle->IsOn(); }
    // A panel still on its way in counts as shown, so a check need not wait for the end of its
    // transition.
    static bool Shown(const platform::Ref<OrvAsset::UITransitionComponent>& p) {
        return p && (p->IsShown() || p->IsShowing());
    }
    static std::string Title(const PlanetPanel& p) {
        const auto* text = p.textTitle->GetGameObject().GetComponent<platform::Text>();
        return text != nullptr ? text->GetText() : "";
    }

    // Not owned: it points into the open page. The carousel test that builds its own panel leaves
    // it unset.
    PlanetPanel* panel = nullptr;
};

// Values 0, 3 and 4 fall back to the main planets instead of giving an empty list. n03 is left out
// because it is hidden, but n04 stays although it is not open: hidden and not open are separate
// states.
TEST_F(CommandPageTest, ContentsOtherThanMainAndSubShowTheMainPlanets) {
    OpenOn(R"({"id": "n01", "ul": true})");
    for (int contents : {0, 3, 4}) {
        panel->Set(static_cast<MasterPlayContentsType>(contents), 1);
        EXPECT_EQ(panel->ContentsType(), MasterPlayContentsType::Main) << contents;
        EXPECT_EQ(Listed(), (std::vector<std::string>{"n01", "n02", "n04"})) << contents;
    }
    panel->Set(MasterPlayContentsType::Sub, 1);
    EXPECT_EQ(Listed(), std::vector<std::string>{"s01"});
}

// n03 follows n02 through Next. With n02 at "ec" 0 it stays out, and with 1 it takes its place
// between n02 and n04. The second record no longer mentions n01, which is still listed, since the
// list comes from the planet table.
TEST_F(CommandPageTest, AHiddenPlanetJoinsTheCarouselOnceThePlanetBeforeItIsCleared) {
    OpenOn(R"({"id": "n01", "ul": true}, {"id": "n02", "ul": true, "ec": 0})");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"n01", "n02", "n04"}));
    UseRecord(R"({"level": 1, "playContents": 1, "planetInfos": [{"id": "n02", "ul": true, "ec": 1}]})");
    // The record alone does not change the carousel; Set is what builds the list again.
    panel->Set(MasterPlayContentsType::Main, 1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"n01", "n02", "n03", "n04"}));
}

TEST_F(CommandPageTest, LockedAndNotYetOpenPlanetsShowNoNameAndCannotBeChosen) {
    struct Case {
        const char* name;
        // Position in the shown list counted from 1, not the planet's own Number: position 3 is
        // n04, because the hidden n03 takes no place.
        int number;
        std::string title;
        bool locked, update, select, tappable;
        std::string art;
        float tint; // red of the art's tint; negative: the distance shade
    };
    const Case cases[] = {
        {"unlocked", 1, Localization::GetPlanetName("n01"), false, false, true, true, "planet_n01(Clone)", -1.0f},
        {"locked and open", 2, "???", true, false, false, false, "planet_n02(Clone)", 0.0f},
        {"not open", 3, "???", false, true, false, false, "planet_update(Clone)", 1.0f},
    };
    // n04 is unlocked in the record on purpose. It must still show the update panel and not its
    // name, which proves that being open in the table counts before the unlock.
    OpenOn(R"({"id": "n01", "ul": true}, {"id": "n02", "ul": false}, {"id": "n04", "ul": true})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel->Set(MasterPlayContentsType::Main, c.number);
        Step(30);
        EXPECT_EQ(Title(*panel), c.title);
        EXPECT_EQ(Shown(panel->lockedPanel), c.locked);
        EXPECT_EQ(Shown(panel->updatePanel), c.update);
        EXPECT_EQ(On(panel->togglePlay), c.select);
        PlanetComponent* slot = Centre();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->button->Interactable(), c.tappable);
        ASSERT_NE(slot->Art(), nullptr);
        EXPECT_EQ(slot->Art()->GetGameObject().Name(), c.art);
        const float red = slot->Art()->images.at(0)->GetColor().r;
        // A negative tint stands for the slot's own distance shade. The locked planet is expected
        // at 0, fully dark, and the update art at 1, untinted.
        EXPECT_FLOAT_EQ(red, c.tint < 0.0f ? slot->Color().r : c.tint);
    }
}

TEST_F(CommandPageTest, ScaleAndShadeFollowTheDistanceFromTheCentre) {
    OpenOn(R"({"id": "n01", "ul": true})");
    PlanetComponent* slot = Centre();
    ASSERT_NE(slot, nullptr);
    struct Case {
        float d, scale, shade;
    };
    // The shade is not clamped: past the shade's distance it goes below 0.
    const Case cases[] = {{0.0f, 1.0f, 1.15f}, {250.0f, std::sqrt(0.5f), 0.575f}, {500.0f, 0.0f, 0.0f},
                          {600.0f, 0.0f, -0.23f}, {-250.0f, std::sqrt(0.5f), 0.575f}};
    for (const Case& c : cases) {
        // Moving the slot by hand and refreshing it with its own index recomputes scale and shade
        // for an exact distance, with no swipe involved.
        slot->GetRectTransform()->SetAnchoredPosition({c.d, 0.0f});
        slot->Refresh(slot->LastIndex());
        EXPECT_NEAR(slot->planetRoot->GetTransform().LocalScale().x, c.scale, 1e-5f) << c.d;
        EXPECT_NEAR(slot->Color().r, c.shade, 1e-5f) << c.d;
        EXPECT_NEAR(slot->Art()->images.at(0)->GetColor().r, c.shade, 1e-5f) << c.d;
    }
}

// The stored index counts from 0, so the second planet is stored as 1. The refresh then has to
// come back to n02 and not to the first planet, which shows that the index is read from the record
// again.
TEST_F(CommandPageTest, ASwipeStoresTheIndexAndTheNextRefreshShowsThatPlanet) {
    CommandPage* page = OpenOn(R"({"id": "n01", "ul": true}, {"id": "n02", "ul": true})");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(panel->PlanetId(), "n01");
    EXPECT_FALSE(On(panel->leftArrow));
    EXPECT_TRUE(On(panel->rightArrow));
    panel->OnClickNext();
    Step(60);
    EXPECT_EQ(panel->PlanetId(), "n02");
    EXPECT_EQ(Record().GetPlayContentsInfo(MasterPlayContentsType::Main).planetIndex, 1);
    // The total belongs to the planet swiped to: n02 has 9 stars in the table, n01 has 18.
    EXPECT_EQ(platform::Ref<platform::Text>(panel->textStar)->GetText(), "0/9");
    page->Refresh();
    EXPECT_EQ(panel->PlanetId(), "n02");
    EXPECT_TRUE(On(panel->leftArrow));
}

TEST_F(CommandPageTest, TheFirstPlanetSetsTheLobbyColourAtOnceAndLaterOnesFade) {
    UseRecord(R"({"level": 1, "playContents": 1, "planetInfos": [{"id": "n01", "ul": true}]})");
    LobbyPage* lobby = Open<LobbyPage>();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->CreatedCloudMaterial(), nullptr);
    // A fresh carousel, so that its first planet is the first it shows.
    platform::GameObject* root = platform::GameObject::Create("Carousel");
    PlanetPanel* fresh = root->AddComponent<PlanetPanel>();
    SwipePanel* swipe = platform::GameObject::Create("Swipe", &root->GetTransform())->AddComponent<SwipePanel>();
    swipe->spacing = 100.0f;
    fresh->swipePanel = swipe;
    // Opening the lobby may already have coloured the clouds from n01. Clearing the vector makes
    // sure that the values read below were set by the fresh carousel.
    lobby->CreatedCloudMaterial()->SetVector(LobbyPage::HSLA_ADJUST, {});

    fresh->Set(MasterPlayContentsType::Main, 1);
    // Read without a step in between: the first planet's hue 0.1 and lightness 0.3 must be in the
    // material as soon as Set returns.
    platform::Vector4 shown = lobby->CreatedCloudMaterial()->GetVector(LobbyPage::HSLA_ADJUST);
    EXPECT_FLOAT_EQ(shown.x, 0.1f);
    EXPECT_FLOAT_EQ(shown.z, 0.3f);

    // For the second planet the material still holds n01's 0.1 while the target is already n02's
    // 0.5; the steps of later frames would close that gap.
    fresh->Set(MasterPlayContentsType::Main, 2);
    shown = lobby->CreatedCloudMaterial()->GetVector(LobbyPage::HSLA_ADJUST);
    EXPECT_FLOAT_EQ(shown.x, 0.1f);
    EXPECT_FLOAT_EQ(lobby->CloudColorTarget().x, 0.5f);
    // This carousel was created outside the UI manager, so the test removes it itself.
    platform::Object::Destroy(root);
}

// The battle's entry hides the content and then closes the page; the way back, or an opening before it,
// shows the content again.
TEST_F(CommandPageTest, TheBattleHidesThePageAndTheWayBackShowsItAgain) {
    // The pointer is kept across the closing because the manager hands out the same page again, as
    // the second opening checks.
    CommandPage* page = OpenOn(R"({"id": "n01", "ul": true})");
    ASSERT_NE(page, nullptr);
    LobbyBattleLink link;
    link.OnLeaveForBattle();
    Step(60);
    EXPECT_FALSE(Shown(page->sceneChangePanel));
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPage<CommandPage>(), nullptr);

    // Opening the page before the cover ends must bring the content back on its own. Ending the
    // cover afterwards finds it shown already and has to leave both the content and the page as
    // they are.
    ASSERT_EQ(Open<CommandPage>(), page);
    EXPECT_TRUE(Shown(page->sceneChangePanel));
    link.EndStageSelectionCover();
    Step(60);
    EXPECT_TRUE(Shown(page->sceneChangePanel));
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPage<CommandPage>(), page);
}

// The table from SetUp is dropped first, so that the carousel has no planet to centre. Choosing
// then opens the CommonPopup, and the page has to cope with an empty list on opening as well.
TEST_F(CommandPageTest, SelectWithoutAPlanetShowsTheError) {
    MasterData::ResetForTests();
    UseMaster(R"(Planet: [])");
    OpenOn("");
    CommandPage* page = GlobalUIManager::Instance()->GetOpenedPage<CommandPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(panel->PlanetId(), "");
    page->OnClickSelect();
    Step(30);
    EXPECT_NE(GlobalUIManager::Instance()->GetOpenedPopup<CommonPopup>(), nullptr);
}

} // namespace
