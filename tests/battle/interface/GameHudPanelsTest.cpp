#include "PageFixture.h"

#include <string>

#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameDronePanel.h"
#include "battle/interface/GameInfoPopups.h"
#include "battle/interface/GameSkillComponent.h"
#include "battle/interface/GameSkillPanel.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTestAccess.h"
#include "battle/stage/GameStage.h"
#include "masterdata/MasterData.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Command = GamePage::CommandType;

// The skill information asked for, kept; the popup closes when the test says so.
class KeptInfoPopups final : public IGameInfoPopups {
public:
    void OpenBuildingInformation(const IGameStatusProvider* , const UserDataRecords::BuildingInfo&, int,
                                 std::function<void()> onClosed) override {
        onClosed();
    }
    void OpenItemInformation(const IGameStatusProvider* , const UserDataRecords::ItemInfo&,
                             std::function<void()> onClosed) override {
        onClosed();
    }
    void OpenSkillInformation(const IGameStatusProvider* status, const UserDataRecords::SkillInfo& skill,
                              std::function<void()> onClosed) override {
        statuses.push_back(status);
        skills.push_back(skill);
        close = std::move(onClosed);
    }
    void OpenFusionRecipe(const IGameStatusProvider* , const std::string&, std::function<void()> onClosed) override {
        onClosed();
    }
    void OpenMonsterCave(const std::string&, const std::vector<MonsterElement>&,
                         std::function<void()> onClosed) override {
        onClosed();
    }
    static inline std::vector<const IGameStatusProvider*> statuses;
    static inline std::vector<UserDataRecords::SkillInfo> skills;
    static inline std::function<void()> close;
};

class GameHudPanelsTest : public PageBattleTest {
protected:
    void TearDown() override {
        GameInfoPopups::Reset();
        KeptInfoPopups::statuses.clear();
        KeptInfoPopups::skills.clear();
        KeptInfoPopups::close = nullptr;
        PageBattleTest::TearDown();
    }
    // The landed battle with its drone and skill panels; the page's own Process of them is recorded only,
    // so the tests call theirs.
    bool Landed() {
        if (!StartBattle() || !LandByTap()) return false;
        Frames(60);
        drones = page->dronePanel.Get();
        skills = page->skillPanel.Get();
        player = page->Player();
        return drones != nullptr && skills != nullptr && player != nullptr;
    }
    // A skill in every slot of the deck, the panel set up again with them.
    void GiveSkills() {
        const auto& list = *MasterData::SkillList();
        for (int slot = 0; slot < GamePlayer::SKILL_SLOT_COUNT && slot < int(list.size()); ++slot) {
            if (player->GetSkillInfo(slot) != nullptr) continue;
            GamePlayerSkillInfo info;
            info.master = list[size_t(slot)];
            info.id = info.master.Id().value_or("");
            info.slotIndex = slot;
            player->SetSkillInfo(info, slot);
        }
        skills->Initialize(*manager, page);
    }
    GameSkillComponent* Button(int slot) const { return skills->components.at(size_t(slot)).Get(); }
    void ProcessDrones() { drones->GameDronePanel::Process(1.0f / 60.0f); }
    std::string Text(const platform::Ref<platform::Text>& text) const { return text->GetText(); }

    GameDronePanel* drones = nullptr;
    GameSkillPanel* skills = nullptr;
    GamePlayer* player = nullptr;
};

// The count against the maximum, the price in its shortest form, the orders beyond the first and the
// drone in creation (10 s with 3.2 s gone: 7 s and a 0.68 gauge); a drone that takes no time shows an
// empty gauge and no seconds.
TEST_F(GameHudPanelsTest, TheDronePanelShowsOrdersAndTheDroneInCreation) {
    ASSERT_TRUE(Landed()) << Printed();
    EXPECT_EQ(GameDronePanel::Shortest(5.0f), "5");
    EXPECT_EQ(GameDronePanel::Shortest(7.5f), "7.5");
    player->DroneCountMax = 7.5f;
    player->DroneCreationTimeStart = 10.0f;
    player->DroneCreationTimeAdd = 0.0f;
    drones->Initialize(*manager, page);
    const int owned = int(player->Drones.size());
    EXPECT_EQ(Text(drones->textCount), std::to_string(owned) + "/7.5");
    EXPECT_EQ(Text(drones->textPrice), GameDronePanel::Shortest(player->DronePrice()));

    struct Case {
        int orders;
        float elapsed;
        float creationTime;
        const char* reservation;
        const char* seconds;
        float gauge;
    };
    const Case cases[] = {
        {1, 3.2f, 10.0f, "", "7", 0.68f}, {2, 3.2f, 10.0f, "2", "7", 0.68f}, {2, 9.5f, 10.0f, "2", "1", 0.05f},
        {1, 1.0f, 0.0f, "", "", 0.0f},     {1, 0.0f, -2.0f, "", "", 0.0f},   {1, 0.5f, 1.0f, "", "1", 0.5f},
        {0, 0.0f, 10.0f, "", "", 0.0f},
    };
    for (const Case& c : cases) {
        player->DroneCreation = c.orders;
        player->DroneCreationRemainTime = c.elapsed;
        player->DroneCreationTimeStart = c.creationTime;
        ProcessDrones();
        EXPECT_EQ(Text(drones->textReservation), c.reservation) << c.orders << " " << c.creationTime;
        EXPECT_EQ(Text(drones->textRemainTime), c.seconds) << c.orders << " " << c.creationTime;
        EXPECT_NEAR(drones->imageRemainTime->FillAmount(), c.gauge, 1e-4f) << c.orders << " " << c.creationTime;
    }
    player->DroneCreation = 0;
}

// Ordering the last possible drone turns the max toggle on at once and the button toggle off, and neither
// comes back during the battle; a failed order below the maximum flashes the price.
TEST_F(GameHudPanelsTest, TheLastDroneTurnsTheMaximumOnForGood) {
    ASSERT_TRUE(Landed()) << Printed();
    player->DroneCreation = 0;
    player->DroneCountMax = float(player->Drones.size()) + 1.0f;
    drones->Initialize(*manager, page);
    player->ModifyResource(100000.0f);
    ProcessDrones();
    EXPECT_TRUE(drones->toggleButton->IsOn());
    EXPECT_FALSE(drones->toggleMax->IsOn());

    drones->OnClickCreate();
    EXPECT_EQ(player->DroneCreation, 1);
    EXPECT_TRUE(drones->toggleMax->IsOn());
    ProcessDrones();
    EXPECT_FALSE(drones->toggleButton->IsOn());
    player->DroneCountMax += 5.0f;
    ProcessDrones();
    EXPECT_TRUE(drones->toggleMax->IsOn());
    EXPECT_FALSE(drones->toggleButton->IsOn());

    player->ModifyResource(-player->Resource);
    EXPECT_FALSE(drones->IsPriceAlertRunning());
    page->OnClickCreateDrone();
    EXPECT_TRUE(drones->IsPriceAlertRunning());
    Frame();
    EXPECT_LT(drones->textPrice->GetColor().g, 0.2f);
}

// The tap on a skill: ready with power selects it; cooling plays the time alert whatever the power; ready
// without power plays the price alert; an empty slot, or any tap while paused, clears the choice.
TEST_F(GameHudPanelsTest, ASkillTapFollowsPowerAndCoolDown) {
    ASSERT_TRUE(Landed()) << Printed();
    GiveSkills();
    GameSkillComponent* skill = Button(0);
    ASSERT_TRUE(skill->HasSkill());
    GamePlayerSkillInfo* record = skill->Info;
    const float cost = float(record->Power());
    struct Case {
        const char* name;
        float power;
        float remain;
        bool selected;
        bool timeAlert;
        bool priceAlert;
    };
    const Case cases[] = {
        {"power, ready", cost, 0.0f, true, false, false},
        {"power, cooling", cost, 2.0f, false, true, false},
        {"no power, ready", cost - 1.0f, 0.0f, false, false, true},
        {"no power, cooling", cost - 1.0f, 2.0f, false, true, false},
    };
    for (const Case& c : cases) {
        Frames(90); // the last case's alerts end
        page->OnSelectSkill(nullptr);
        player->Power = c.power;
        record->remainTime = c.remain;
        skills->GameSkillPanel::Process(0.0f);
        skills->OnClickSkill(skill);
        EXPECT_EQ(page->SelectedSkill.Get() == skill, c.selected) << c.name;
        EXPECT_EQ(page->Command() == Command::UseSkill, c.selected) << c.name;
        EXPECT_EQ(skill->IsSelected(), c.selected) << c.name;
        EXPECT_EQ(skill->IsTimeAlertRunning(), c.timeAlert) << c.name;
        EXPECT_EQ(skill->IsPriceAlertRunning(), c.priceAlert) << c.name;
    }
    record->remainTime = 0.0f;
    player->Power = cost;
    skills->GameSkillPanel::Process(0.0f);
    skills->OnClickSkill(skill);
    ASSERT_EQ(page->SelectedSkill.Get(), skill);
    manager->Pause();
    skills->OnClickSkill(skill);
    EXPECT_EQ(page->SelectedSkill.Get(), nullptr) << "a paused tap clears the choice";
    EXPECT_NE(page->Command(), Command::UseSkill);
    manager->Resume();

    skills->OnClickSkill(skill);
    ASSERT_EQ(page->SelectedSkill.Get(), skill);
    GameSkillComponent* empty = platform::GameObject::Create("empty")->AddComponent<GameSkillComponent>();
    skills->OnClickSkill(empty);
    EXPECT_EQ(page->SelectedSkill.Get(), nullptr);
}

// The information of a skill pauses the battle, asks for the saved record of its id and enhance level
// with its notice flag, and resumes when it closes; nothing while paused.
TEST_F(GameHudPanelsTest, SkillInformationPausesTheBattle) {
    ASSERT_TRUE(Landed()) << Printed();
    GiveSkills();
    GameInfoPopups::Set(std::make_unique<KeptInfoPopups>());
    GameSkillComponent* skill = Button(0);
    skill->Info->enhance = 4;
    skill->OnRightClickButton();
    ASSERT_EQ(KeptInfoPopups::skills.size(), 1u);
    EXPECT_EQ(KeptInfoPopups::skills[0].id, skill->Info->id);
    EXPECT_EQ(KeptInfoPopups::skills[0].eh, 4);
    EXPECT_TRUE(KeptInfoPopups::skills[0].nt);
    EXPECT_EQ(KeptInfoPopups::statuses[0], player->PlayerStatusProvider());
    EXPECT_TRUE(manager->IsPaused);
    skill->OnRightClickButton();
    EXPECT_EQ(KeptInfoPopups::skills.size(), 1u) << "nothing while paused";
    KeptInfoPopups::close();
    EXPECT_FALSE(manager->IsPaused);
}

// After landing the panels show unless the stage disables it or it is the tutorial; the skill panel
// also needs the skill contents unlocked, or a test harness.
TEST_F(GameHudPanelsTest, PanelsShowAfterLandingByTheStageAndTheContents) {
    ASSERT_TRUE(Landed()) << Printed();
    auto* stage = dynamic_cast<GameStage*>(manager->Stage.Get());
    ASSERT_NE(stage, nullptr);
    UserData* data = UserData::Data();
    ASSERT_NE(data, nullptr);
    const bool tutorial = manager->IsTutorialStage;
    const UserData::ContentsType unlocked = data->unlockedContents;
    IGameTester* harness = platform::GameObject::Create("tester")->AddComponent<IGameTester>();
    struct Case {
        const char* name;
        bool disabled;
        bool tutorial;
        bool skillsUnlocked;
        bool test;
        bool drone;
        bool skill;
    };
    const Case cases[] = {
        {"plain, skills locked", false, false, false, false, true, false},
        {"skills unlocked", false, false, true, false, true, true},
        {"test battle, skills locked", false, false, false, true, true, true},
        {"auto show disabled", true, false, true, false, false, false},
        {"tutorial", false, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        drones->Initialize(*manager, page);
        skills->Initialize(*manager, page);
        stage->DisablePanelAutoShow = c.disabled;
        manager->IsTutorialStage = c.tutorial;
        data->unlockedContents = c.skillsUnlocked ? UserData::ContentsType::Skill : UserData::ContentsType::None;
        GameManagerTestAccess::SetTester(*manager, c.test ? harness : nullptr);
        drones->GameDronePanel::OnFinishLand();
        skills->GameSkillPanel::OnFinishLand();
        Frames(60);
        EXPECT_EQ(drones->IsShown(), c.drone) << c.name;
        EXPECT_EQ(skills->IsShown(), c.skill) << c.name;
    }
    GameManagerTestAccess::SetTester(*manager, nullptr);
    stage->DisablePanelAutoShow = false;
    manager->IsTutorialStage = tutorial;
    data->unlockedContents = unlocked;
}

// Through the window: a click on the drone button orders a drone; a click on a skill button and then on
// the map casts the skill.
TEST_F(GameHudPanelsTest, AClickOrdersADroneAndCastsASkill) {
    ASSERT_TRUE(Landed()) << Printed();
    GiveSkills();
    drones->GetGameObject().SetActive(true);
    skills->GetGameObject().SetActive(true);
    drones->Show();
    skills->Show();
    Frames(60);
    const auto click = [this](platform::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        const platform::Vector2 at{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        platform::Input::SetMousePosition(at);
        platform::Input::SetMouseButton(0, true);
        Frame();
        platform::Input::SetMousePosition(at);
        platform::Input::SetMouseButton(0, false);
        Frame();
    };

    player->DroneCountMax = float(player->Drones.size()) + 3.0f;
    player->ModifyResource(100000.0f);
    const int orders = player->DroneCreation;
    click(*drones->textPrice->GetTransform().Parent()->GetGameObject().GetComponent<platform::RectTransform>());
    EXPECT_EQ(player->DroneCreation, orders + 1);

    GameSkillComponent* skill = Button(0);
    skill->Info->remainTime = 0.0f;
    player->Power = player->PowerMax = 1000.0f;
    skills->GameSkillPanel::Process(0.0f);
    click(*skill->GetRectTransform());
    ASSERT_EQ(page->Command(), Command::UseSkill);
    Tap(LandingTile());
    EXPECT_EQ(page->Command(), Command::BuildOrSignal);
    EXPECT_GT(skill->Info->remainTime, 0.0f) << "the skill was cast and cools down";
}

} // namespace
