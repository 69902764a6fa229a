/*
 * Drives the battle's management ring against a landed battle: entities are put on the field,
 * chosen through the page's selection, and the panel's Process then decides which buttons are
 * active. The tests read those buttons and check what clicks do to the resource, the selection,
 * the pause and the popups. Popup requests go to a recorder whose static lists outlive one test,
 * so they are emptied during set-up. Set-up order matters: the battle starts, the recorder
 * replaces the popups, the lander lands, and the page must reach its building command before the
 * panel is used. The refund arithmetic is tested alone, without a battle.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PageFixture.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/entities/GameUnit.h"
#include "battle/interface/GameBuildComponent.h"
#include "battle/interface/GameControlPanel.h"
#include "battle/interface/GameInfoPopups.h"
#include "battle/interface/GameManagementPanel.h"
#include "battle/magics/GameMagic.h"
#include "battle/magics/MonsterCaveMagic.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/GameUIManager.h"
#include "masterdata/MasterData.h"
#include "platform/math/Rounding.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/Parameter.h"
#include "shell/TargetModeResourceAsset.h"
#include "shell/pages/Common2Popup.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Team = GameEntity::TeamType;
using Mode = IGameMagic::InteractionModeType;
using OrvAsset::Point;

// Records what the ring asks the popups to show; each popup stays open until the test closes it.
class RecordingPopups final : public IGameInfoPopups {
public:
    // One request, with unused fields left at their defaults: level is filled for buildings,
    // monsters for caves, and for a cave the id holds the message text.
    struct Opened {
        std::string what;
        std::string id;
        int level = 0;
        std::vector<MonsterElement> monsters;
    };
    // Static because the recorder itself is handed over as a unique_ptr; the tests read the lists
    // without keeping a pointer to it.
    static inline std::vector<Opened> opened;
    // Runs parallel to opened: closers[i] is the callback of opened[i]. Calling it plays the part
    // of the player closing that popup.
    static inline std::vector<std::function<void()>> closers;

    void OpenBuildingInformation(const IGameStatusProvider* , const UserDataRecords::BuildingInfo& building,
                                 int level, std::function<void()> onClosed) override {
        Keep({"building", building.id, level, {}}, std::move(onClosed));
    }
    void OpenItemInformation(const IGameStatusProvider* , const UserDataRecords::ItemInfo& item,
                             std::function<void()> onClosed) override {
        Keep({"item", item.id, 0, {}}, std::move(onClosed));
    }
    void OpenSkillInformation(const IGameStatusProvider* , const UserDataRecords::SkillInfo& skill,
                              std::function<void()> onClosed) override {
        Keep({"skill", skill.id, 0, {}}, std::move(onClosed));
    }
    void OpenFusionRecipe(const IGameStatusProvider* , const std::string& id,
                          std::function<void()> onClosed) override {
        Keep({"fusion", id, 0, {}}, std::move(onClosed));
    }
    void OpenMonsterCave(const std::string& message, const std::vector<MonsterElement>& monsters,
                         std::function<void()> onClosed) override {
        Keep({"cave", message, 0, monsters}, std::move(onClosed));
    }

private:
    // The single place where both lists grow, one entry each, which keeps their indexes matched.
    // The callback is stored and not run, so whatever waits for the close keeps waiting.
    static void Keep(Opened what, std::function<void()> onClosed) {
        opened.push_back(std::move(what));
        closers.push_back(std::move(onClosed));
    }
};

}  // namespace

// The landed window battle with the scene's management ring; entities are made on the field and
// selected through the page's selection, as a tap would.
class ManagementRingTest : public PageBattleTest {
protected:
    // A fatal assertion here makes GoogleTest skip the test body, so the tests may use panel and
    // me without checking them again.
    void SetUp() override {
        PageBattleTest::SetUp();
        // Cleared before the battle starts, or requests from the previous test would still be
        // counted and index 0 would be the wrong popup.
        RecordingPopups::opened.clear();
        RecordingPopups::closers.clear();
        ASSERT_TRUE(StartBattle());
        // After the start: the window's battle installs the real popups.
        GameInfoPopups::Set(std::make_unique<RecordingPopups>());
        ASSERT_TRUE(LandByTap());
        // Landing takes a number of frames, so the battle is stepped until the page offers
        // building, for at most 600 frames. The assertion after the loop tells a timeout from
        // success.
        for (int frame = 0; frame < 600 && page->Command() != GamePage::CommandType::BuildOrSignal; ++frame)
            Frame();
        ASSERT_EQ(page->Command(), GamePage::CommandType::BuildOrSignal);
        // The cast yields null if the layout attached another kind of panel, and the assertion
        // below then stops the set-up.
        panel = dynamic_cast<GameManagementPanel*>(manager->UIManager()->managementPanel.Get());
        ASSERT_NE(panel, nullptr);
        me = page->Player();
        ASSERT_NE(me, nullptr);
    }
    void TearDown() override {
        // Undone in the reverse order of set-up: the popup replacement goes first, then the base
        // fixture takes down the rest.
        GameInfoPopups::Reset();
        PageBattleTest::TearDown();
    }

    // A free cell near the landing tile, each call another one.
    Point FreeCell() {
        // Searches squares of growing radius, 2 to 11, around the landing tile. With the landing
        // tile at (10, 10) the first candidate is (8, 8), then (9, 8). Each radius scans its whole
        // square and not just the edge, so inner cells come up again and are rejected by the same
        // two checks.
        const Point land = LandingTile();
        for (int radius = 2; radius < 12; ++radius) {
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const Point at{land.x + dx, land.y + dy};
                    bool taken = false;
                    // Cells handed out earlier are refused even if the manager still calls them
                    // buildable, since an entity put there need not block building.
                    for (const Point& used : usedCells) taken = taken || used == at;
                    if (!taken && manager->CanBuildAt(at)) {
                        usedCells.push_back(at);
                        return at;
                    }
                }
            }
        }
        // Reached when no cell within the search range qualifies. The landing tile is not recorded
        // as used, so later calls may return it again.
        return land;
    }

    // Moves an entity by hand, which means keeping its copies of the position in step: the
    // transform, the position field and the grid point that Select later reads. The grid point is
    // updated after position is set, and the physics sync makes colliders follow the moved
    // transform at once instead of at a later step.
    static void Place(GameEntity& entity, Point at) {
        const platform::Vector2 world = at.ToVector();
        entity.GetTransform().SetPosition({world.x, world.y, 0.0f});
        entity.position = world;
        entity.UpdateGridPoint();
        platform::Physics2D::SyncTransforms();
    }
    // Gives the entity a circle collider on a child object, so it moves along with the entity.
    // RadiusSqr must stay the square of radius (0.4 x 0.4 = 0.16), and the collider uses the same
    // 0.4.
    static void Targetable(GameEntity& entity) {
        platform::GameObject* target = platform::GameObject::Create("Target", &entity.GetTransform());
        entity.radius = 0.4f;
        entity.RadiusSqr = 0.16f;
        entity.targetCollider = target->AddComponent<platform::CircleCollider2D>(0.4f);
    }

    // A deck tower from the player's first slot, complete unless asked otherwise.
    GameBuilding* Tower(bool complete = true) {
        // Ample resource, so that the price cannot be what stops the build. Tests that check the
        // resource set their own amount afterwards.
        me->Resource = 100000.0f;
        int price = 0;
        GameBuilding* tower = me->Build(0, FreeCell(), price);
        if (tower != nullptr && complete) {
            // Setting the three values directly skips the construction work and leaves a finished
            // tower. Without this the tower stays as Build made it, which the blueprint test
            // relies on.
            tower->IsBluePrint = false;
            tower->IsBuilding = false;
            tower->BuildRatio = 1.0f;
        }
        return tower;
    }
    // A plain building of a team, targetable.
    GameBuilding* Structure(Team team, MasterNeutralBuildingType neutral) {
        // Assembled by hand instead of through the player's Build, so team and neutral kind can be
        // chosen freely, including buildings of another team.
        platform::GameObject* object = platform::GameObject::Create("structure", &manager->GetTransform());
        auto* building = object->AddComponent<GameBuilding>();
        Targetable(*building);
        building->Initialize(*manager);
        building->Configure();
        building->idTag = building->Id = "structure";
        building->Level = 1;
        building->Team = team;
        // The neutral kind decides the building type as well: None gives an ordinary tower, while
        // NormalWall, for example, gives a Neutral building.
        building->buildingType = neutral != MasterNeutralBuildingType::None ? MasterBuildingType::Neutral
                                                                            : MasterBuildingType::Tower;
        building->neutralBuildingType = neutral;
        // The base values are filled first and then copied, so current and base properties both
        // start at 100 hit points.
        building->baseProperty.hp = building->baseProperty.hpMax = 100;
        building->property = building->baseProperty;
        Place(*building, FreeCell());
        building->Activate();
        return building;
    }
    // A monster with 100 hit points. The argument decides whether it may be aimed at, although the
    // collider is attached either way.
    GameUnit* Unit(bool targetable) {
        platform::GameObject* object = platform::GameObject::Create("unit", &manager->GetTransform());
        auto* unit = object->AddComponent<GameUnit>();
        Targetable(*unit);
        unit->Initialize(*manager);
        unit->Team = Team::Monster;
        unit->baseProperty.hp = unit->baseProperty.hpMax = 100;
        unit->property = unit->baseProperty;
        Place(*unit, FreeCell());
        unit->Activate();
        // Set last, so that neither initialization nor activation can overwrite the choice.
        unit->IsTargetExcepted = !targetable;
        return unit;
    }
    // A field device that no tower may aim at, with the interactions given.
    GameMagic* Device(int mode, bool interactable) {
        const platform::Vector2 at = FreeCell().ToVector();
        // Null when the manager makes no such magic; the caller has to check before using the
        // device.
        GameMagic* magic = manager->CreateMagic<GameMagic>(Team::None, {at.x, at.y, 0.0f}, "mg_beacon");
        if (magic == nullptr) return nullptr;
        // Targeting and removal are both switched off, so neither the aim buttons nor the destroy
        // button mix with the interaction buttons. Cases that want them turn the flag back on
        // before selecting.
        magic->canBeTarget = false;
        magic->canRemove = false;
        // A bit mask built from InteractionModeType values, so one device can offer several
        // interactions; 0 offers none.
        magic->interactionMode = mode;
        magic->IsInteractable = interactable;
        // The price is set for each device whatever its mode, which lets the tests compare the
        // shown text and the payment with this same value.
        magic->repairMagicInfo.repairResource = Parameter("mg_defense_turret_repair_resource");
        return magic;
    }

    // Writes the three selection fields together, with Point::max standing for no point, then lets
    // the panel react at once. A zero time step decides the buttons without moving any animation
    // on.
    void Select(GameEntity* entity) {
        page->SelectedEntity = entity;
        page->IsSelected = entity != nullptr;
        page->SelectedPoint = entity != nullptr ? entity->gridPoint : Point::max;
        panel->Process(0.0f);
    }

    // The shown buttons, in a fixed order.
    std::string Shown() const {
        // The order of this list fixes the order of names in the expected strings, so reordering
        // it breaks the comparisons in the tests.
        const std::vector<std::pair<const char*, const platform::Component*>> buttons = {
            {"upgrade", panel->upgradeButton.Get()},
            {"targetMode", panel->targetModeToggle.Get()},
            {"repair", panel->repairToggle.Get()},
            {"attackWall", panel->attackWallToggle.Get()},
            {"destroy", panel->destroyToggle.Get()},
            {"aim", panel->aimToggle.Get()},
            {"cancelAim", panel->cancelAimToggle.Get()},
            {"signal", panel->signalToggle.Get()},
            {"magicRepair", panel->magicRepairToggle.Get()},
            {"repairPrice", panel->textMagicRepairPrice.Get()},
            {"charge", panel->chargeToggle.Get()},
            {"search", panel->searchToggle.Get()},
            {"info", panel->infoToggle.Get()},
            {"cancelInteraction", panel->cancelInteractionToggle.Get()},
        };
        std::string shown;
        for (const auto& [name, button] : buttons) {
            // A missing button counts as hidden. ActiveSelf looks at the button's own flag, so a
            // hidden parent, such as a ring still opening, does not change the result.
            if (button == nullptr || !button->GetGameObject().ActiveSelf()) continue;
            shown += shown.empty() ? name : std::string(" ") + name;
        }
        // The price badge is a GameObject and not a component, so it cannot join the list above.
        // Its name therefore comes last, separate from repairPrice, which is the text.
        if (const platform::GameObject* badge = panel->magicRepairPrice.Get();
            badge != nullptr && badge->ActiveSelf()) {
            shown += shown.empty() ? "badge" : " badge";
        }
        return shown;
    }

    GameManagementPanel* panel = nullptr;
    GamePlayer* me = nullptr;
    // Grows with each FreeCell call that finds a cell. GoogleTest builds a new fixture for each
    // test, so the list starts empty every time.
    std::vector<Point> usedCells;
};

TEST_F(ManagementRingTest, TheLayoutNamesEveryButtonOfTheRing) {
    EXPECT_NE(panel->controlPanel.Get(), nullptr);
    EXPECT_NE(panel->upgradeButton.Get(), nullptr);
    // Plain void pointers let components of different types share one list for the null check.
    const std::vector<const void*> parts = {panel->targetModeToggle.Get(),
                                            panel->targetModeImage.Get(),
                                            panel->targetModeText.Get(),
                                            panel->repairToggle.Get(),
                                            panel->attackWallToggle.Get(),
                                            panel->destroyToggle.Get(),
                                            panel->aimToggle.Get(),
                                            panel->cancelAimToggle.Get(),
                                            panel->signalToggle.Get(),
                                            panel->signalGaugeToggle.Get(),
                                            panel->signalGauge.Get(),
                                            panel->magicRepairToggle.Get(),
                                            panel->textMagicRepairPrice.Get(),
                                            panel->chargeToggle.Get(),
                                            panel->searchToggle.Get(),
                                            panel->infoToggle.Get(),
                                            panel->cancelInteractionToggle.Get()};
    for (const void* part : parts) EXPECT_NE(part, nullptr);
    EXPECT_NE(panel->magicRepairPrice.Get(), nullptr);
    ASSERT_NE(panel->targetModeResourceAsset, nullptr);
    EXPECT_EQ(panel->targetModeResourceAsset->Get(TargetModeType::Range).text, "target_mode_range");
    // A value outside the enumeration must give an entry with empty text instead of failing.
    EXPECT_EQ(panel->targetModeResourceAsset->Get(static_cast<TargetModeType>(42)).text, "");
}

TEST_F(ManagementRingTest, ButtonsFollowTheKindAndTeamOfTheSelectedEntity) {
    // The entity comes from a function and not a ready pointer, so it is made inside the loop,
    // after the previous case has been deselected and its landmark signal removed.
    struct Case {
        const char* name;
        std::function<GameEntity*()> make;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"lander without a landmark signal", [&] { return static_cast<GameEntity*>(me->CoreEntity()); },
         "repair"},
        {"lander with a landmark signal",
         [&] {
             // The signal has to be in place before the lander is selected, because the buttons
             // are decided at selection.
             panel->SetLandmarkSignal([] { return 0.25f; }, [] {});
             return static_cast<GameEntity*>(me->CoreEntity());
         },
         "repair signal"},
        {"own tower", [&] { return static_cast<GameEntity*>(Tower()); },
         "upgrade targetMode repair attackWall destroy"},
        {"own neutral wall",
         [&] {
             // The player's own wall is offered for aiming like another team's building and gets
             // none of the tower buttons.
             return static_cast<GameEntity*>(Structure(Team::Player, MasterNeutralBuildingType::NormalWall));
         },
         "aim cancelAim"},
        {"other team's building",
         [&] { return static_cast<GameEntity*>(Structure(Team::Monster, MasterNeutralBuildingType::None)); },
         "aim cancelAim"},
        {"targetable unit", [&] { return static_cast<GameEntity*>(Unit(true)); }, "aim cancelAim"},
        {"unit excepted from targeting", [&] { return static_cast<GameEntity*>(Unit(false)); }, ""},
        {"removable device without interactions",
         [&] {
             // Interactable but with an empty mode mask, so the removal flag alone accounts for
             // the destroy button.
             GameMagic* magic = Device(0, true);
             if (magic != nullptr) magic->canRemove = true;
             return static_cast<GameEntity*>(magic);
         },
         "destroy"},
        {"targetable device",
         [&] {
             GameMagic* magic = Device(0, true);
             if (magic != nullptr) magic->canBeTarget = true;
             Targetable(*magic);
             return static_cast<GameEntity*>(magic);
         },
         "aim cancelAim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed because selecting the same entity twice keeps its buttons: the first two cases
        // both use the lander, and the second would otherwise show the first one's result.
        Select(nullptr);
        panel->SetLandmarkSignal(nullptr, nullptr);
        GameEntity* entity = c.make();
        ASSERT_NE(entity, nullptr);
        Select(entity);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(panel->selectedEntityId, entity->EntityId);
    }
}

TEST_F(ManagementRingTest, ADeviceOffersItsInteractionsByModeDroneAndPayment) {
    struct Case {
        const char* name;
        int mode;
        bool interactable;
        bool droneAtWork;
        bool paid;
        const char* shown;
    };
    // Converted to int so that the modes can be combined with bitwise or, as the device's mask
    // expects.
    const int signal = int(Mode::Signal), charge = int(Mode::Charge), info = int(Mode::Info),
              repair = int(Mode::Repair), search = int(Mode::Search);
    // A drone at work replaces the offered buttons with the cancel button for charge and repair,
    // but for search alone nothing is shown. The badge depends on the repair mode and payment and
    // not on interactability, which is why it can appear without its button.
    const std::vector<Case> cases = {
        {"signal and info", signal | info, true, false, false, "signal info"},
        {"not interactable", signal | info | charge | search, false, false, false, ""},
        {"repair not paid", repair, true, false, false, "magicRepair repairPrice badge"},
        {"repair paid", repair, true, false, true, "magicRepair"},
        {"repair not interactable keeps its price badge", repair, false, false, false, "badge"},
        {"charge and search", charge | search, true, false, false, "charge search"},
        {"charge with a drone at work", charge | search, true, true, false, "cancelInteraction"},
        {"repair with a drone at work", repair, true, true, false, "cancelInteraction"},
        {"search with a drone at work", search, true, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(nullptr);
        GameMagic* magic = Device(c.mode, c.interactable);
        ASSERT_NE(magic, nullptr);
        // The panel merely stands in for a drone; the case needs something to be registered as
        // interacting. This and the payment flag are set before Select, since the buttons follow
        // the state at that moment.
        if (c.droneAtWork) magic->SetInteractingDrone(panel);
        magic->IsRepairResourcePaid = c.paid;
        Select(magic);
        EXPECT_EQ(Shown(), c.shown);
    }
    // The price shown is the repair resource as a number.
    Select(nullptr);
    GameMagic* unpaid = Device(repair, true);
    Select(unpaid);
    EXPECT_EQ(panel->textMagicRepairPrice->GetText(),
              std::to_string(unpaid->repairMagicInfo.repairResource.IntValue()));
}

TEST_F(ManagementRingTest, TheLanderSignalGaugeShowsWhatIsLeftAndFiresOnlyWhenFull) {
    float progress = 0.25f;
    int signals = 0;
    // The callbacks capture the local variables by reference, so the test can change the progress
    // later without registering the signal again.
    panel->SetLandmarkSignal([&progress] { return progress; }, [&signals] { ++signals; });
    Select(me->CoreEntity());
    EXPECT_TRUE(panel->signalGaugeToggle->IsOn());
    // The fill is what remains: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(panel->signalGauge->FillAmount(), 0.75f);

    // Just short of full: the click must neither call the signal nor drop the selection.
    progress = 0.99f;
    panel->OnClickSignal();
    EXPECT_EQ(signals, 0);
    EXPECT_EQ(page->SelectedEntity.Get(), me->CoreEntity());
    // The gauge keeps the value it got when the lander was chosen.
    panel->Process(0.0f);
    EXPECT_FLOAT_EQ(panel->signalGauge->FillAmount(), 0.75f);

    // The click asks for the current progress. It fires at 1.0 although the gauge still shows the
    // fill drawn for 0.25, and then it clears the selection.
    progress = 1.0f;
    panel->OnClickSignal();
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(page->SelectedEntity.Get(), nullptr);
}

TEST_F(ManagementRingTest, ADeviceRepairIsPaidOnceEvenWhenNoDroneTakesIt) {
    // With no drones left nobody can take the repair job, so what follows shows the payment on its
    // own.
    me->Drones.clear();
    GameMagic* magic = Device(int(Mode::Repair), true);
    ASSERT_NE(magic, nullptr);
    const int price = magic->repairMagicInfo.repairResource.IntValue();
    ASSERT_GT(price, 0);

    // One unit below the price: the click is refused, nothing is deducted and the device stays
    // selected, so the next click needs no new Select.
    me->Resource = float(price) - 1.0f;
    Select(magic);
    panel->OnClickMagicRepair();
    EXPECT_FALSE(magic->IsRepairResourcePaid);
    EXPECT_FLOAT_EQ(me->Resource, float(price) - 1.0f);

    // Three times the price leaves twice the price after one payment; a second charge would show
    // up as one price left.
    me->Resource = float(price) * 3.0f;
    panel->OnClickMagicRepair();
    EXPECT_TRUE(magic->IsRepairResourcePaid);
    EXPECT_FLOAT_EQ(me->Resource, float(price) * 2.0f);
    EXPECT_EQ(page->SelectedEntity.Get(), nullptr);

    // The successful click dropped the selection, so the device is chosen again. Being already
    // paid, it must leave the resource at twice the price.
    Select(magic);
    panel->OnClickMagicRepair();
    EXPECT_FLOAT_EQ(me->Resource, float(price) * 2.0f);
}

TEST(ManagementRingRefund, RoundsHalfToEvenAndPaysNothingBelowOnePercent) {
    struct Case {
        int price;
        bool underConstruction;
        // A whole percentage of the price, used for a completed building.
        int collect;
        // A fraction of the price, used while the building is under construction.
        float returnRatio;
        int refund;
    };
    // Under construction the refund is price x returnRatio: 111 x 0.5 = 55.5 goes to the even 56,
    // and 113 x 0.5 = 56.5 also goes to 56. Once complete it is price x collect / 100 and the
    // ratio plays no part: 100 at 1 percent gives 1, whereas multiplying by 0.5 as well would give
    // 0.5 and round to 0.
    const std::vector<Case> cases = {
        {111, true, 0, 0.5f, 56},  // 55.5
        {113, true, 0, 0.5f, 56},  // 56.5
        {100, true, 0, 0.3f, 30},  // the collect share does not count while building
        {100, false, 0, 0.5f, 0},  // complete without a collect share
        {100, false, 1, 0.5f, 1},   {111, false, 50, 0.5f, 56},  // 55.5
        {113, false, 50, 0.5f, 56},                              // 56.5
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameManagementPanel::DestroyRefund(c.price, c.underConstruction, c.collect, c.returnRatio),
                  c.refund)
            << c.price << " " << c.underConstruction << " " << c.collect;
    }
}

TEST_F(ManagementRingTest, TheTutorialKeepsTheDestroyButtonOff) {
    // Set before the tower is selected, so the ring already opens under the tutorial rule.
    manager->IsTutorialStage = true;
    Select(Tower());
    ASSERT_NE(panel->destroyToggle.Get(), nullptr);
    EXPECT_FALSE(panel->destroyToggle->IsOn());
    // Switching the toggle on by hand and processing again shows that the rule is applied on later
    // updates too, and not just when the entity is chosen.
    panel->destroyToggle->SetIsOn(true);
    panel->Process(0.0f);
    EXPECT_FALSE(panel->destroyToggle->IsOn());
    manager->IsTutorialStage = false;
}

TEST_F(ManagementRingTest, TheSameEntityKeepsItsRingAndButtons) {
    GameMagic* magic = Device(int(Mode::Repair), true);
    ASSERT_NE(magic, nullptr);
    Select(magic);
    GameControlPanel* ring = panel->controlPanel.Get();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->IsShowing());
    // The opening animation has to finish first; otherwise the later check that nothing is
    // animating could not tell a restarted animation from the first one.
    for (int frame = 0; frame < 120 && ring->IsTransitioning(); ++frame) {
        Frame();
        panel->Process(0.0f);
    }
    ASSERT_TRUE(ring->IsShown());
    ASSERT_FALSE(ring->IsTransitioning());

    // A drone starts on it and the player taps it again: nothing is chosen or animated anew.
    magic->SetInteractingDrone(panel);
    // The buttons stay those of the first selection. A repair device newly chosen with a drone at
    // work would show cancelInteraction instead.
    Select(magic);
    EXPECT_FALSE(ring->IsTransitioning());
    EXPECT_EQ(Shown(), "magicRepair repairPrice badge");

    // Another entity rebuilds the ring; a deselection closes it and forgets the entity.
    Select(me->CoreEntity());
    EXPECT_EQ(Shown(), "repair");
    Select(nullptr);
    // -1 is the value for no entity.
    EXPECT_EQ(panel->selectedEntityId, -1);
    // Closing may still be animating or may already be over, so either state is accepted.
    EXPECT_TRUE(ring->IsHiding() || !ring->IsShown());
}

// The question is answered on the building it asked about, while that is still the building it was.
TEST_F(ManagementRingTest, DestroyConfirmActsOnTheBuildingAskedAbout) {
    GlobalUIManager* stack = GlobalUIManager::Instance();
    ASSERT_NE(stack, nullptr);
    // Opens the question for a building and returns its popup, or null if none appears. The popup
    // may need some frames to open, hence the wait of up to 60.
    const auto ask = [&](GameBuilding* building) -> Common2Popup* {
        Select(building);
        panel->OnClickDestroy();
        for (int frame = 0; frame < 60 && stack->GetOpenedPopup<Common2Popup>() == nullptr; ++frame) Frame();
        return stack->GetOpenedPopup<Common2Popup>();
    };
    // Closes nothing itself: it steps frames until the popup is gone and the pause has ended,
    // because both have to be over before the next question.
    const auto closeAll = [&] {
        for (int frame = 0;
             frame < 120 && (stack->GetOpenedPopup<Common2Popup>() != nullptr || manager->IsPaused);
             ++frame) {
            Frame();
        }
    };

    // A building under construction, asked about, pays back its price x the return share; the selection
    // cancelled while the question is open, the asked building still goes.
    GameBuilding* first = Tower();
    ASSERT_NE(first, nullptr);
    // Puts the finished tower back under construction, so its refund comes from the return share
    // and not from the collect percentage.
    first->IsBuilding = true;
    Common2Popup* question = ask(first);
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(manager->IsPaused);
    // Computed with the same half-to-even rounding as the panel's refund; another rounding could
    // differ by one on exact halves.
    const int refund =
        platform::RoundHalfToEven(float(first->Price) * MasterData::GamePlaySetting().BuildingReturnPrice());
    // With a refund of 0 the comparison with the recycle question below would not test a real
    // payback.
    ASSERT_GE(refund, 1);
    ASSERT_NE(question->textMessage.Get(), nullptr);
    EXPECT_EQ(question->textMessage->GetText(),
              Localization::Format("building_destroy_recycle_question_p2",
                                   {Localization::GetName(first->Id), refund}));
    // Checks that the number really appears in the text. The comparison above would also pass if
    // the localized string had no place for it.
    EXPECT_NE(question->textMessage->GetText().find(std::to_string(refund)), std::string::npos);
    page->CancelEntitySelection();
    question->Confirm();
    closeAll();
    EXPECT_TRUE(first->IsDead || !first->IsValid);
    EXPECT_FALSE(manager->IsPaused);

    // The asked building died meanwhile and another one is selected: nothing else is destroyed.
    GameBuilding* second = Tower();
    GameBuilding* other = Tower();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(other, nullptr);
    question = ask(second);
    ASSERT_NE(question, nullptr);
    second->Die(false);
    // With another building selected, a confirmation that acted on the current selection would
    // destroy the wrong one.
    Select(other);
    question->Confirm();
    closeAll();
    EXPECT_TRUE(other->IsValid);
    EXPECT_FALSE(other->IsDead);
}

TEST_F(ManagementRingTest, ABlueprintGoesWithoutAQuestion) {
    GameBuilding* blueprint = Tower(false);
    ASSERT_NE(blueprint, nullptr);
    ASSERT_TRUE(blueprint->IsBluePrint);
    Select(blueprint);
    // No frame runs between this click and the checks, so the removal and the deselection must
    // happen within the click, and the missing pause shows that no question was opened.
    panel->OnClickDestroy();
    EXPECT_FALSE(manager->IsPaused);
    EXPECT_EQ(page->SelectedEntity.Get(), nullptr);
    EXPECT_TRUE(blueprint->IsDead || !blueprint->IsValid);
}

TEST_F(ManagementRingTest, BuildingInformationPausesUntilItsPopupCloses) {
    GameBuilding* tower = Tower();
    ASSERT_NE(tower, nullptr);
    Select(tower);
    GameBuildComponent* button = panel->upgradeButton.Get();
    ASSERT_NE(button, nullptr);
    panel->OnClickInfo(button);
    // A fatal check, because the lines below read index 0 of the recorded requests.
    ASSERT_EQ(RecordingPopups::opened.size(), 1u);
    EXPECT_EQ(RecordingPopups::opened[0].id, tower->BuildingInfo.id);
    EXPECT_TRUE(manager->IsPaused);
    // A second request while paused opens nothing.
    panel->OnClickInfo(button);
    EXPECT_EQ(RecordingPopups::opened.size(), 1u);
    // Running the stored callback is what ends the pause, with no frame needed in between.
    RecordingPopups::closers[0]();
    EXPECT_FALSE(manager->IsPaused);
}

TEST_F(ManagementRingTest, ACaveShowsTheMonstersItStillHolds) {
    const platform::Vector2 at = FreeCell().ToVector();
    // This overload returns the general magic type, so the cast confirms that the id really
    // produced a cave with a monster list.
    auto* cave = dynamic_cast<MonsterCaveMagic*>(
        manager->CreateMagic(Team::None, {at.x, at.y, 0.0f}, "mg_monster_cave"));
    ASSERT_NE(cave, nullptr);
    cave->interactionMode = int(Mode::Info);
    // Replaces whatever the cave was created with by two known entries. Their first three values,
    // such as mon_a, 3 and true, must come back as the popup's id, amount and shield flag.
    cave->DataList = {
        std::make_shared<MonsterCaveMagic::RawData>(MonsterCaveMagic::RawData{"mon_a", 3, true, 0.0}),
        std::make_shared<MonsterCaveMagic::RawData>(MonsterCaveMagic::RawData{"mon_b", 1, false, 0.0})};
    Select(cave);
    // Called without a button, it acts on the selected entity, unlike the building test above,
    // which passes the upgrade button.
    panel->OnClickInfo();
    ASSERT_EQ(RecordingPopups::opened.size(), 1u);
    const RecordingPopups::Opened& shown = RecordingPopups::opened[0];
    EXPECT_EQ(shown.what, "cave");
    EXPECT_EQ(shown.id, Localization::Get("game_remain_monster"));
    ASSERT_EQ(shown.monsters.size(), 2u);
    EXPECT_EQ(shown.monsters[0].id, "mon_a");
    EXPECT_EQ(shown.monsters[0].amount, 3);
    EXPECT_TRUE(shown.monsters[0].isShield);
    EXPECT_FALSE(shown.monsters[1].isShield);
    EXPECT_TRUE(manager->IsPaused);
    RecordingPopups::closers[0]();
    EXPECT_FALSE(manager->IsPaused);
}
