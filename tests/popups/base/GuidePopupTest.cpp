/*
 * Opens the guide popup on an address, on a stage or on nothing, and checks which page, tab and
 * category button it ends up showing. An address is a page id, optionally followed by a colon and
 * a tab key; a stage is first turned into a page id by its type. The fixture installs an empty
 * player record and the localization debug mode around each test, since both are global state. Its
 * helpers read the popup's own fields, so the tests compare what is really switched on and not
 * just what was asked for.
 */
#include "PopupFixture.h"

#include "battle/manager/IGameStage.h"
#include "lobby/widgets/GuidePanel.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"
#include "popups/GuideCategory.h"
#include "popups/GuidePopup.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using popuptest::PopupTest;

// A stage of a type, nothing more.
class TypedStage final : public IGameStage {
public:
    platform::Rect Bounds() const override { return {}; }
    // Returns a reference, so the empty list has to be a member that lives as long as the stage; a
    // local one would dangle.
    const std::vector<OrvAsset::Point>& GroundPoints() const override { return none; }
    const platform::Tilemap* GroundTilemap() const override { return nullptr; }
    const platform::Tilemap* WallTilemap() const override { return nullptr; }
    bool IsGroundTile(OrvAsset::Point) const override { return false; }
    bool IsBuildableTile(OrvAsset::Point) const override { return false; }
    bool IsLandingTile(OrvAsset::Point) const override { return false; }
    void Process(float) override {}
    bool IsMissionCompleted() const override { return true; }
    bool IsFinalMonsterExist() const override { return false; }
    void CreateFinalMonster(std::function<void()>) override {}
    void ActivateAllNonRepeatableStageMagics() override {}
    void CleanUp() override {}
    IGameMonsterSequence* GetMonsterSequence(MasterDifficultyType) override { return nullptr; }
    void SetMonsterSequence(std::unique_ptr<IGameMonsterSequence>) override {}
    IGameStage* Copy(platform::Transform&) const override { return nullptr; }
    void OnCreateEntity(GameEntity&) override {}
    void OnDieEntity(GameEntity&, bool) override {}
    void OnInvalidatedEntity(GameEntity&) override {}
    int GetLocationSize(int) const override { return 1; }

private:
    std::vector<OrvAsset::Point> none;
};

class GuidePopupTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        Localization::SetDebugMode(true);
        // An empty object gives a record without planet entries; the test of the planet button
        // replaces it with its own progress.
        UserData::SetData(UserData::FromJsonText("{}"));
    }
    // Undoes SetUp in reverse order, with the base fixture last, so that neither the record nor
    // the debug mode reaches other tests.
    void TearDown() override {
        UserData::SetData(nullptr);
        Localization::SetDebugMode(false);
        PopupTest::TearDown();
    }
    // The fill keeps its own copy of the address and so does not depend on the caller's string.
    GuidePopup* OpenOn(const std::string& address, bool categories = true) {
        return Open<GuidePopup>([address, categories](GuidePopup* p) { p->Set(address, categories); });
    }
    // Collects the keys of all tabs that are on, so comparing with a list of one also proves that
    // the other tabs are off. Without a page the list is empty.
    static std::vector<std::string> TabsOn(const GuidePopup& popup) {
        std::vector<std::string> on;
        if (const GuidePanel* page = popup.Guide()) {
            for (const GuidePanel::TabInfo& tab : page->tabInfos)
                if (tab.toggle && tab.toggle->IsOn()) on.push_back(tab.key);
        }
        return on;
    }
    // Page buttons are found by the name of their game object, which equals the page id. Returns
    // null when no category holds such a button.
    static GuidePageButton* PageButton(const GuidePopup& popup, const std::string& page) {
        for (const auto& category : popup.categories) {
            for (const auto& button : category->pageButtons)
                if (button && button->GetGameObject().Name() == page) return button.Get();
        }
        return nullptr;
    }
    // False both when the notice is hidden and when the popup has no root for it.
    static bool EmptyShown(const GuidePopup& popup) { return popup.emptyRoot && popup.emptyRoot->ActiveSelf(); }
};

// The part before the colon chooses the page and the part after it the tab, and the button of that
// page is the selected one.
TEST_F(GuidePopupTest, AnAddressWithATabOpensThePageOnThatTabAndTheSamePageKeepsItsTab) {
    GuidePopup* popup = OpenOn("operation:strongholddefense");
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Guide(), nullptr);
    EXPECT_EQ(popup->PageId(), std::optional<std::string>("operation"));
    EXPECT_EQ(popup->Guide()->tabInfos.size(), 3u);
    EXPECT_EQ(TabsOn(*popup), std::vector<std::string>{"strongholddefense"});
    EXPECT_FALSE(EmptyShown(*popup));
    EXPECT_TRUE(PageButton(*popup, "operation")->IsSelected());
    EXPECT_FALSE(PageButton(*popup, "building")->IsSelected());

    GuidePanel* shown = popup->Guide();
    // The address names the page already shown, so the panel is kept and the new tab key is
    // ignored: strongholddefense stays on. The category flag is still applied.
    popup->Set("operation:trojanhorse", false);
    EXPECT_EQ(popup->Guide(), shown) << "the page is not made again";
    EXPECT_EQ(TabsOn(*popup), std::vector<std::string>{"strongholddefense"});
    EXPECT_FALSE(popup->ShowsCategory());
}

TEST_F(GuidePopupTest, AMissingPageShowsTheAddressAndTheNextPageReplacesIt) {
    GuidePopup* popup = OpenOn("foo:bar");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Guide(), nullptr);
    EXPECT_TRUE(EmptyShown(*popup));
    ASSERT_TRUE(popup->emptyText);
    // The notice repeats the whole address, tab part included, on its second line.
    EXPECT_EQ(popup->emptyText->GetComponent<platform::Text>()->GetText(), "[NOT FOUND GUIDE PAGE]\nfoo:bar");

    // The categories still work.
    GuidePageButton* expedition = PageButton(*popup, "expedition");
    ASSERT_NE(expedition, nullptr);
    // Goes through the button's own click event, so the path from a category button to the popup
    // is covered as well.
    expedition->button->OnClick().Invoke();
    EXPECT_EQ(popup->PageId(), std::optional<std::string>("expedition"));
    EXPECT_NE(popup->Guide(), nullptr);
    EXPECT_FALSE(EmptyShown(*popup));
    EXPECT_TRUE(expedition->IsSelected());
}

// Checks the page id worked out from the type, then opens the popup on the stage to see that a
// page exists under that id.
TEST_F(GuidePopupTest, AStageOpensThePageOfItsType) {
    platform::GameObject* holder = platform::GameObject::Create("Stage");
    TypedStage* stage = holder->AddComponent<TypedStage>();
    // Some types share a page: both landmark types lead to landmark_stage, and Spaceship and
    // SpaceBoss both lead to hidden_stage. Even None has a page of its own.
    const std::pair<MasterStageType, const char*> cases[] = {
        {MasterStageType::Protection, "protection_stage"}, {MasterStageType::Boss, "boss_stage"},
        {MasterStageType::LandmarkBoss, "landmark_stage"}, {MasterStageType::Landmark, "landmark_stage"},
        {MasterStageType::Spaceship, "hidden_stage"},      {MasterStageType::SpaceBoss, "hidden_stage"},
        {MasterStageType::None, "none_stage"},
    };
    for (const auto& [type, page] : cases) {
        SCOPED_TRACE(page);
        stage->type = type;
        EXPECT_EQ(GuidePopup::StagePageId(stage), page);
        GuidePopup* popup = Open<GuidePopup>([stage](GuidePopup* p) { p->Set(stage, true); });
        ASSERT_NE(popup, nullptr);
        EXPECT_NE(popup->Guide(), nullptr) << "every stage page is bundled";
        // Closes the popup and lets two frames pass, so that the next type starts without the
        // previous popup.
        ui->CloseAllPopups(true);
        Step(2);
    }
    // No stage falls back to the building page, the same one a popup opened without an address
    // shows.
    EXPECT_EQ(GuidePopup::StagePageId(nullptr), "building");
    // The stage is a component of the holder and goes away with it, so this has to wait until no
    // popup uses the stage.
    platform::Object::Destroy(holder);
}

// No fill runs here, so the page and the visible categories are the popup's own defaults.
TEST_F(GuidePopupTest, APopupOpenedWithoutAnAddressShowsTheBuildingPage) {
    GuidePopup* popup = Open<GuidePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->PageId(), std::optional<std::string>("building"));
    EXPECT_TRUE(popup->ShowsCategory());
}

TEST_F(GuidePopupTest, APageButtonBoundToAPlanetStaysDisabledUntilItsStagesAreClearedOnEasy) {
    const MasterPlanet n02 = MasterData::GetPlanet("n02");
    // Without a real n02 row the stage counts below would mean nothing, so the test stops here.
    ASSERT_NE(n02.ByteBuffer(), nullptr);
    const std::string main = std::to_string(n02.MainStageCount());
    // One clear below the limit is the edge case: it must still keep the button hidden, while the
    // full count opens it.
    const std::string oneShort = std::to_string(n02.MainStageCount() - 1);
    // The Easy clears of n02 and whether the button stays hidden.
    const std::pair<std::string, bool> cases[] = {{"0", true}, {oneShort, true}, {main, false}};
    for (const auto& [ec, hidden] : cases) {
        SCOPED_TRACE(ec);
        // The record is replaced before the popup opens, because the button takes its state from
        // the progress present at that time.
        UserData::SetData(UserData::FromJsonText(R"({"planetInfos": [{"id": "n02", "ec": )" + ec + "}]}"));
        GuidePopup* popup = OpenOn("building");
        ASSERT_NE(popup, nullptr);
        GuidePageButton* button = PageButton(*popup, "hidden_stage");
        ASSERT_NE(button, nullptr);
        // The flag, the clickable state and the toggle express the same condition and have to
        // agree.
        EXPECT_EQ(button->IsHidden(), hidden);
        EXPECT_EQ(button->button->Interactable(), !hidden);
        EXPECT_EQ(button->toggleHidden->IsOn(), hidden);
        ui->CloseAllPopups(true);
        Step(2);
    }
    // With openClearAll the special stages count too; a planet without a master row keeps it hidden.
    UserData::SetData(UserData::FromJsonText(R"({"planetInfos": [{"id": "n02", "ec": )" + main + "}]}"));
    GuidePopup* popup = OpenOn("building");
    ASSERT_NE(popup, nullptr);
    GuidePageButton* button = PageButton(*popup, "hidden_stage");
    button->openClearAll = true;
    // Only the main stages are cleared, so the button is hidden exactly when the planet has stages
    // beyond them. The expected value is worked out from the master data instead of being fixed
    // here.
    EXPECT_EQ(button->ComputeHidden(), n02.TotalStageCount() > n02.MainStageCount());
    button->openPlanetId = "zz_none";
    EXPECT_TRUE(button->ComputeHidden());
}

} // namespace
