/*
 * Checks which turrets a weapon slot puts on the core for a weapon record, where they stand and
 * how they are set up. The fixture registers a recording turret as the template of two weapons and
 * places named mount points around a core at x = 10. A test then calls the slot's Set and reads
 * the valid turrets back from the manager, so templates and mounts have to exist before Set runs.
 */
#include "battle/manager/EntityFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/entities/GamePlayerTestData.h"
#include "battle/entities/GameWeaponSlot.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/GameTemplates.h"
#include "platform/scene/GameObject.h"
#include "masterdata/MasterData.h"
#include "playerdata/StatusBonusData.h"

using Team = GameEntity::TeamType;

namespace {

// A turret that keeps how it was configured.
class TestTurret final : public IGameMagic {
public:
    // These keep their defaults until the weapon overload of Configure runs, so a turret that was
    // only created shows an attack of 0 and no bullet.
    std::string bulletId;
    int statusAtt = 0;
    StatusBonusData bonus;
    bool configured = false;
    // Overriding one overload hides the other from name lookup; forwarding this one keeps both
    // callable on a TestTurret.
    void Configure(TeamType team) override { IGameMagic::Configure(team); }
    void Configure(const MasterWeaponStatus& status, const StatusBonusData& added, const std::string& bullet) override {
        configured = true;
        statusAtt = status.Att();
        bonus = added;
        bulletId = bullet;
    }
};

// A core at (10, 0) whose mounts stand two to its left and two to its right.
class WeaponSlotTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        for (const char* id : {"mg_wp_core_cannon", "mg_wp_core_laser"}) {
            GameTemplates::Register(GameTemplates::Kind::Magic, id,
                                    [](platform::GameObject& root) { root.AddComponent<TestTurret>(); });
        }
        platform::GameObject* core = platform::GameObject::Create("core");
        core->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        slot = core->AddComponent<GameWeaponSlot>();
        // The first number in a name is how many mounts the weapon has, the second the mount's
        // place in the order. Positions are world ones, set after parenting, and only Slot4_1 has
        // a depth, so a turret that lost it would show.
        const std::pair<const char*, platform::Vector3> mounts[] = {
            {"Slot2_1", {9.5f, 0.5f, 0.0f}}, {"Slot2_2", {10.5f, 0.5f, 0.0f}},  {"Slot4_1", {9.0f, 1.0f, -0.1f}},
            {"Slot4_2", {9.5f, -1.0f, 0.0f}}, {"Slot4_3", {10.5f, 1.0f, 0.0f}}, {"Slot4_4", {11.0f, -1.0f, 0.0f}}};
        for (const auto& [name, at] : mounts) {
            platform::GameObject* mount = platform::GameObject::Create(name, &core->GetTransform());
            mount->GetTransform().SetPosition(at);
        }
    }

    // The tests compare by index, so they count on the manager visiting the turrets in mount
    // order.
    std::vector<TestTurret*> Turrets() {
        std::vector<TestTurret*> found;
        manager->ForEachEntity([&found](GameEntity& entity) {
            if (auto* turret = dynamic_cast<TestTurret*>(&entity); turret != nullptr && turret->IsValid) {
                found.push_back(turret);
            }
        });
        return found;
    }

    static UserDataRecords::WeaponInfo Weapon(const std::string& id, bool owned = true, int enhance = 0) {
        UserDataRecords::WeaponInfo weapon;
        weapon.id = id;
        weapon.hv = owned;
        weapon.eh = enhance;
        return weapon;
    }

    GameWeaponSlot* slot = nullptr;
};

} // namespace

TEST_F(WeaponSlotTest, AFourMountWeaponGivesFourTurretsAndThoseLeftOfTheCoreFaceLeft) {
    slot->Set(*manager, Weapon("wp_core_laser", true, 2));
    const std::vector<TestTurret*> turrets = Turrets();
    ASSERT_EQ(turrets.size(), 4u);
    const platform::Vector3 expected[] = {{9.0f, 1.0f, -0.1f}, {9.5f, -1.0f, 0.0f}, {10.5f, 1.0f, 0.0f}, {11.0f, -1.0f, 0.0f}};
    StatusBonusData enhanced;
    enhanced.AddEnhance(MasterData::GetWeapon("wp_core_laser"), 2);
    for (size_t i = 0; i < turrets.size(); ++i) {
        const TestTurret& turret = *turrets[i];
        EXPECT_EQ(turret.GetTransform().Position(), expected[i]) << "mount " << i << ", depth included";
        EXPECT_EQ(turret.Team, Team::Player);
        EXPECT_EQ(turret.ActorType, GameActorType::Weapon);
        EXPECT_EQ(turret.ActorId, "wp_core_laser");
        EXPECT_EQ(turret.bulletId, "bt_wp_core_laser");
        EXPECT_EQ(turret.statusAtt, 9);
        EXPECT_EQ(turret.bonus.att, enhanced.att);
        EXPECT_TRUE(turret.TargetRageMonsterFirst);
        // Left is strictly below the core's x of 10: 9 and 9.5 look left, 10.5 and 11 do not.
        EXPECT_EQ(turret.IsLookLeft, expected[i].x < 10.0f) << "mount " << i;
    }
}

TEST_F(WeaponSlotTest, ATwoMountWeaponUsesTheTwoMountPoints) {
    slot->Set(*manager, Weapon("wp_core_cannon"));
    const std::vector<TestTurret*> turrets = Turrets();
    ASSERT_EQ(turrets.size(), 2u);
    EXPECT_EQ(turrets[0]->GetTransform().Position(), platform::Vector3(9.5f, 0.5f, 0.0f));
    EXPECT_EQ(turrets[1]->GetTransform().Position(), platform::Vector3(10.5f, 0.5f, 0.0f));
}

TEST_F(WeaponSlotTest, AWeaponNotOwnedUnknownOrWithoutAnIdIsNotMounted) {
    // A known weapon that is not owned, an owned id the master data lacks, and an owned record
    // with no id; each is checked right after its Set, so the message names the case.
    for (const UserDataRecords::WeaponInfo& weapon :
         {Weapon("wp_core_cannon", false), Weapon("wp_unknown"), Weapon("")}) {
        slot->Set(*manager, weapon);
        EXPECT_TRUE(Turrets().empty()) << "'" << weapon.id << "'";
    }
}

TEST_F(WeaponSlotTest, ThePlayersBuildChoosesTheWeapon) {
    GamePlayerTestData build;
    build.weaponId = "wp_core_cannon";
    // The player is given a pointer to this local, so the build has to outlive the Set call. Two
    // turrets tell the cannon from the four-mount laser.
    player->test = &build;
    slot->Set(*manager);
    EXPECT_EQ(Turrets().size(), 2u);
}
