// The developer popup exists in development builds only.
#ifdef GAME_DEV_BUILD

#include <memory>
#include <string>

#include "SystemPopupFixture.h"
#include "lobby/pages/UserInfoPage.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/events/InputField.h"
#include "playerdata/UserData.h"
#include "popups/dev/DevCommands.h"
#include "popups/dev/DevPopup.h"
#include "popups/dev/DevPopupClasses.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/tutorial/TutorialType.h"

namespace {

using Difficulty = MasterDifficultyType;

// Opens the developer popup on a fresh saved record for each test and offers helpers that find its
// command buttons by label, so that tests press what the template really contains.
class DevPopupTest : public systempopuptest::SystemPopupTest {
public:
    // The order matters: the popup classes and the header template are registered first, the
    // record is put in place next, and the popup is opened last, so it finds all of them ready.
    void SetUp() override {
        SystemPopupTest::SetUp();
        DevPopupClasses::Register();
        // The header page with only its gold counter, to see the redraw.
        platform::Templates::Register(platform::Templates::UiPath("Page", UserInfoPage::kClassName), [](platform::GameObject& root) {
            root.AddComponent<platform::Canvas>();
            platform::GameObject* gold = platform::GameObject::Create("Gold", &root.GetTransform());
            platform::Text* text = gold->AddComponent<platform::Text>();
            root.AddComponent<UserInfoPage>()->textGold = text;
        });
        std::unique_ptr<UserData> record = UserData::FromJsonText("{}");
        ASSERT_NE(record, nullptr);
        UserData::SetData(std::move(record));
        UserData::Save();
        popup = Open<DevPopup>();
        ASSERT_NE(popup, nullptr);
    }
    // The day offsets are static and outlive the popup, so a value typed in one test would carry
    // over into the next without this.
    void TearDown() override {
        DevPopup::OPERATION_DAY_OFFSET = 0;
        DevPopup::ATTENDANCE_DAY_OFFSET = 0;
        SystemPopupTest::TearDown();
    }

    // Looks the record up on each call instead of keeping a reference, because resetting the data
    // puts another record in its place.
    static UserData& User() { return *UserData::Data(); }
    // Returns the first button whose label matches, or null when there is none; empty references
    // in the list are skipped.
    platform::Button* ButtonOf(const std::string& command) const {
        for (const auto& button : popup->commandButtons) {
            if (button && DevPopup::CommandOf(*button) == command) return button.Get();
        }
        return nullptr;
    }
    // A click on the template's button of that command.
    void Click(const std::string& command) {
        platform::Button* button = ButtonOf(command);
        // A failed assertion here leaves only this helper, not the calling test, but it does keep
        // the null button from being used.
        ASSERT_NE(button, nullptr) << command;
        button->OnClick().Invoke();
    }
    // The button for typed commands has no label to search for, so it is recognised by the input
    // field among its children.
    platform::Button* CustomButton() const {
        for (const auto& button : popup->commandButtons) {
            if (button && button->GetGameObject().GetComponentInChildren<platform::InputField>(true) != nullptr) return button.Get();
        }
        return nullptr;
    }

    DevPopup* popup = nullptr;
};

TEST_F(DevPopupTest, EveryButtonOfTheTemplateIsLabelledWithACommand) {
    ASSERT_GE(popup->commandButtons.size(), 40u);
    // Commands run against a throwaway record, so going through the whole list does not pile up
    // changes in the loaded one.
    UserData scratch;
    for (const auto& button : popup->commandButtons) {
        const std::string command = DevPopup::CommandOf(*button);
        if (button.Get() == CustomButton()) {
            EXPECT_EQ(command, "") << "the typed command's button has no label";
            continue;
        }
        // Run's result tells whether the command was recognised, so a label in the template that
        // no command answers to fails here under its own name.
        EXPECT_TRUE(DevCommands::Run(scratch, command, "")) << command;
    }
}

TEST_F(DevPopupTest, CommandsChangeTheRecordAndAskForASave) {
    struct Case {
        const char* command;
        std::int32_t (*read)(const UserData&);
        std::int32_t before, after;
    };
    // Gold and module cards are set to 5 and 2 before each row, so 5 + 1000000 = 1000005 and 2 +
    // 10 = 12 show that commands add to the counter instead of setting it. The other counters
    // start from the blank record, and as the rows share that record, each row reads a counter
    // that no earlier row has changed.
    const Case cases[] = {
        {"gold1M", [](const UserData& u) { return u.Gold(); }, 5, 1000005},
        {"dstone100", [](const UserData& u) { return u.DStone(); }, 0, 100},
        {"module_card10", [](const UserData& u) { return u.ModuleCard(); }, 2, 12},
        {"booster_drone", [](const UserData& u) { return u.GetBoosterTicketCount(MasterBoosterType::Drone); }, 0, 1},
        {"level5", [](const UserData& u) { return u.Level(); }, 1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // ModifyGold takes a difference, so passing 5 minus the present gold always lands on 5.
        // With 1000005 left by the first row, the second row passes -1000000.
        ASSERT_EQ(User().ModifyGold(5 - User().Gold()), ResultCode::Success);
        ASSERT_EQ(User().ModifyModuleCard(2 - User().ModuleCard()), ResultCode::Success);
        ASSERT_EQ(c.read(User()), c.before);
        // Empties the queue after the preparation, so a save found queued afterwards can only come
        // from the click.
        UserData::FlushQueuedSave();
        Click(c.command);
        EXPECT_EQ(c.read(User()), c.after);
        EXPECT_TRUE(UserData::IsSaveQueued());
    }
}

TEST_F(DevPopupTest, ResetLifeTakesLivesAndHyperCellsToNothing) {
    // Both counters start above zero, at 3 and 2; otherwise a command that did nothing could pass.
    ASSERT_EQ(User().ModifyLife(3 - User().Life()), ResultCode::Success);
    ASSERT_EQ(User().ModifyHyperCell(2 - User().HyperCell()), ResultCode::Success);
    Click("reset_life");
    EXPECT_EQ(User().Life(), 0);
    EXPECT_EQ(User().HyperCell(), 0);
}

TEST_F(DevPopupTest, ClearingOnePlanetUnlocksTheNextButNoContent) {
    // Typed into the button without a label.
    platform::Button* custom = CustomButton();
    ASSERT_NE(custom, nullptr);
    custom->GetGameObject().GetComponentInChildren<platform::InputField>(true)->SetText("clear_n01");
    custom->OnClick().Invoke();

    const MasterPlanet n01 = MasterData::GetPlanet("n01");
    const UserData::PlanetInfo first = User().GetPlanetInfo("n01");
    EXPECT_TRUE(first.ul);
    // Expected counts are read from the master planet, so the test keeps holding when the number
    // of stages in the master data changes.
    EXPECT_EQ(first.ec, n01.TotalStageCount());
    EXPECT_EQ(first.nc, n01.TotalStageCount());
    EXPECT_EQ(first.hc, 0);
    EXPECT_EQ(first.lm, n01.TotalLandingMissionCount());
    EXPECT_TRUE(first.nm && first.nw);
    EXPECT_EQ(first.nt, TrophyType::Bronze);
    const UserData::StageInfo stage = User().GetStageInfo("n01", false, 1);
    EXPECT_TRUE(stage.ec && stage.nc && stage.lm);
    EXPECT_FALSE(stage.hc) << "Hard only when perfect";
    EXPECT_TRUE(User().GetPlanetInfo("n02").ul);
    EXPECT_EQ(User().GetPlanetInfo("n02").nc, 0);
    EXPECT_FALSE(User().GetPlanetInfo("n03").ul);
    // Clearing a single planet opens no content, in contrast to clear_main, which sets the whole
    // mask.
    EXPECT_EQ(User().unlockedContents, UserData::ContentsType::None);
}

TEST_F(DevPopupTest, ClearingTheMainPlanetsClearsEachAndUnlocksEveryContent) {
    Click("clear_main");
    for (const char* id : {"n01", "n02", "n03"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(User().GetPlanetInfo(id).nc, MasterData::GetPlanet(id).TotalStageCount());
        EXPECT_EQ(User().GetPlanetInfo(id).hs, 0);
    }
    EXPECT_EQ(User().unlockedContents, UserData::ContentsType::All);

    // Runs on the record that the plain command has just cleared, so this also shows that the
    // perfect variant raises results already stored.
    Click("clear_main_perfect");
    const int stages = static_cast<int>(MasterData::FindAllMainOrSubStage("n03")->size());
    const UserData::PlanetInfo last = User().GetPlanetInfo("n03");
    // The totals grow with the number of stages: for 4 stages the expected values would be 3 * 4 =
    // 12 here and 5 * 4 = 20 on the next line.
    EXPECT_EQ(last.hs, 3 * stages);
    EXPECT_EQ(last.mc, 5 * stages);
    EXPECT_EQ(last.nt, TrophyType::Diamond);
    EXPECT_TRUE(User().GetStageInfo("n03", false, 1).hc);
}

TEST_F(DevPopupTest, TextsThatNameNothingChangeNothingButStillRedrawTheOpenPages) {
    UserInfoPage* header = OpenPage<UserInfoPage>();
    ASSERT_NE(header, nullptr);
    platform::Button* custom = CustomButton();
    ASSERT_NE(custom, nullptr);
    platform::InputField* typed = custom->GetGameObject().GetComponentInChildren<platform::InputField>(true);
    // Three ways to miss: a known beginning with an amount that is no number, a planet that does
    // not exist, and a command in the wrong letter case.
    for (const char* text : {"gold_lots", "clear_n99", "Gold1K"}) {
        SCOPED_TRACE(text);
        // Changing the record directly leaves the header with its old text. Adding 7 in each round
        // makes that text stale again, so the match below can only come from a redraw.
        ASSERT_EQ(User().ModifyGold(7), ResultCode::Success);  // behind the header's back
        // Taken after the gold change, so the comparison covers the command alone.
        const std::string before = User().ToJsonText();
        UserData::FlushQueuedSave();
        typed->SetText(text);
        custom->OnClick().Invoke();
        EXPECT_EQ(User().ToJsonText(), before);
        EXPECT_TRUE(UserData::IsSaveQueued());
        EXPECT_EQ(header->textGold->GetText(), UserInfoPage::CounterText(User().Gold(), 100'000'000, "")) << "redrawn";
    }
    // An empty command does nothing at all.
    ASSERT_EQ(User().ModifyGold(7), ResultCode::Success);
    UserData::FlushQueuedSave();
    typed->SetText("");
    custom->OnClick().Invoke();
    EXPECT_FALSE(UserData::IsSaveQueued());
    // The header still shows the amount from before the last 7, which proves that no redraw took
    // place.
    EXPECT_NE(header->textGold->GetText(), UserInfoPage::CounterText(User().Gold(), 100'000'000, ""));
}

TEST_F(DevPopupTest, TheTutorialCommandsTakeOnlyANumberThatNamesATutorial) {
    constexpr auto first = static_cast<std::int32_t>(TutorialTypes::Type::Verud_Main_1_Start);
    ASSERT_NE(popup->inputFieldTutorial.Get(), nullptr);
    // The first four are not whole numbers from start to end: a trailing letter or a leading space
    // is enough to refuse the text. 9999 and 0 are numbers, but name no tutorial.
    for (const char* text : {"", "abc", "11x", " 11", "9999", "0"}) {
        SCOPED_TRACE(text);
        popup->inputFieldTutorial->SetText(text);
        const std::string before = User().ToJsonText();
        Click("tutorial_check");
        EXPECT_EQ(User().ToJsonText(), before);
    }
    popup->inputFieldTutorial->SetText(std::to_string(first));
    Click("tutorial_check");
    // Checking a tutorial stores a progress of 100, and removing it brings the progress back to 0.
    EXPECT_EQ(User().GetTutorialProgress(first), 100);
    Click("tutorial_remove");
    EXPECT_EQ(User().GetTutorialProgress(first), 0);
}

TEST_F(DevPopupTest, TheDayOffsetsReadTheirFieldsAsWholeNumbers) {
    ASSERT_NE(popup->inputFieldOperation.Get(), nullptr);
    EXPECT_EQ(popup->inputFieldOperation->GetText(), "0");
    popup->inputFieldOperation->SetText("-3");
    popup->inputFieldAttendance->SetText("12");
    // Setting the text is enough; the offset follows the field without any button being pressed.
    EXPECT_EQ(DevPopup::OPERATION_DAY_OFFSET, -3);
    EXPECT_EQ(DevPopup::ATTENDANCE_DAY_OFFSET, 12);
    popup->inputFieldAttendance->SetText("12d");
    // Text that is not wholly a number gives 0. It neither keeps the 12 from before nor takes the
    // digits in front of the letter.
    EXPECT_EQ(DevPopup::ATTENDANCE_DAY_OFFSET, 0);
}

TEST_F(DevPopupTest, DeletingTheDataAsksFirstAndStartsANewRecord) {
    ASSERT_NE(popup->buttonDeletePlatformData.Get(), nullptr);
    EXPECT_FALSE(popup->buttonDeletePlatformData->GetGameObject().ActiveSelf()) << "shown only while logged in";
    ASSERT_EQ(User().ModifyGold(1234), ResultCode::Success);
    UserData::Save();
    // Read back instead of assumed to be 1234, since ModifyGold adds to whatever the record
    // started with.
    const std::int32_t gold = User().Gold();

    popup->OnClickReset();
    Step(20);
    Common2Popup* question = ui->GetOpenedPopup<Common2Popup>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->textMessage->GetText(), Localization::Get("dev_reset_question"));
    question->Cancel();
    Step(30);
    // Only the answer to the question decides: after a cancel the old record is still there with
    // its gold.
    EXPECT_EQ(User().Gold(), gold);

    popup->OnClickReset();
    Step(20);
    ASSERT_NE(ui->GetOpenedPopup<Common2Popup>(), nullptr);
    ui->GetOpenedPopup<Common2Popup>()->Confirm();
    Step(30);
    // Compared with a default-built record, so the test does not depend on how much gold a new
    // player is given.
    EXPECT_EQ(User().Gold(), UserData().Gold()) << "a new record";
    EXPECT_TRUE(UserData::IsHaveLocalSave()) << "and saved";
    // The closing message is another popup class than the question, so looking it up by type
    // cannot return the dialog just confirmed.
    CommonPopup* done = ui->GetOpenedPopup<CommonPopup>();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->textMessage->GetText(), Localization::Get("dev_reset_done"));
}

}  // namespace

#endif  // GAME_DEV_BUILD
