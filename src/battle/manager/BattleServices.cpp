#include "battle/manager/BattleServices.h"

#include "battle/entities/GameEntityCommonData.h"
#include "battle/manager/BasicSceneScreen.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/IGameResultPopups.h"
#include "battle/manager/StandInBattleShell.h"
#include "battle/manager/StandInStage.h"
#include "platform/scene/Templates.h"
#include "platform/records/TextFormat.h"

namespace {

// Does nothing on purpose, so a battle can run with no lobby installed.
class StandInLobby final : public IBattleLobby {
public:
    void OnLeaveForBattle() override {}
    void CloseForBattle() override {}
    void OpenLobbyPage(bool) override {}
    void EndStageSelectionCover() override {}
    void OpenOperationStagePopup(MasterOperationContentsType) override {}
    void OpenExpeditionStagePopup(int) override {}
    void OpenCommonPopup(const std::string&, const std::string&, const std::string&) override {}
};

class StandInPlatform final : public IBattlePlatform {
public:
    void OpenShopPopup(ShopType) override {}
    void SetUserState(const std::string&, const std::string&, int) override {}
    void SetUserStateGame() override {}
};

template <class Service, class StandIn> std::unique_ptr<Service>& Slot() {
    static std::unique_ptr<Service> service = std::make_unique<StandIn>();
    return service;
}

template <class Service, class StandIn> void Install(std::unique_ptr<Service> service) {
    Slot<Service, StandIn>() = service ? std::move(service) : std::make_unique<StandIn>();
}

} // namespace

IBattleShell::Template GameTemplateShell::LoadUnitPrefab(int team, const std::string& id) {
    return GameTemplates::Find(GameTemplates::Kind::Unit, id, team);
}

IBattleShell::Template GameTemplateShell::LoadBuildingPrefab(int team, const std::string& id) {
    return GameTemplates::Find(GameTemplates::Kind::Building, id, team);
}

IBattleShell::Template GameTemplateShell::LoadBulletPrefab(const std::string& id) {
    return GameTemplates::Find(GameTemplates::Kind::Bullet, id);
}

IBattleShell::Template GameTemplateShell::LoadSkillPrefab(const std::string& id) {
    return GameTemplates::Find(GameTemplates::Kind::Skill, id);
}

IBattleShell::Template GameTemplateShell::LoadEffectPrefab(const std::string& id) {
    return GameTemplates::Find(GameTemplates::Kind::Effect, id);
}

IBattleShell::Template GameTemplateShell::LoadMagicPrefab(const std::string& id) {
    return GameTemplates::Find(GameTemplates::Kind::Magic, id);
}

IBattleShell::Template GameTemplateShell::LoadWallExtraObjectPrefab(MasterWallExtraType type) {
    // The key is the enum value's name, so a wall extra's template has to be registered under
    // exactly that name.
    return GameTemplates::Find(GameTemplates::Kind::WallExtraObject, MasterSchema::EnumNameMasterWallExtraType(type));
}

IBattleShell::Template GameTemplateShell::LoadGameSystemPrefab(const std::string& id) {
    return GameTemplates::Find(GameTemplates::Kind::GameSystem, id);
}

const GameEntityCommonData& GameTemplateShell::EntityCommonData() {
    // Read once: the entities of every battle share it.
    static const GameEntityCommonData data = GameEntityCommonData::LoadBundled();
    return data;
}

IBattleShell::PlayerSkinData GameTemplateShell::LoadPlayerSkinDataAsset(const std::string& skinId) {
    // Lander, drone and animation are looked up under one id: "ps_default" gives the player-team
    // building and the drone of that name, and the system object "ps_default_anim". Both name
    // fields are filled with the id even when no template is found.
    const auto load = [](const std::string& id) {
        return PlayerSkinData{id, GameTemplates::Find(GameTemplates::Kind::Building, id, 1), id,
                              GameTemplates::Find(GameTemplates::Kind::Drone, id),
                              GameTemplates::Find(GameTemplates::Kind::GameSystem, id + "_anim")};
    };
    PlayerSkinData data = load(skinId);
    // The default skin replaces the result only when all three templates are missing; a skin with
    // just a drone keeps it and has an empty lander. The id test avoids repeating the same lookups
    // for the default skin itself.
    if (!data.landerPrefab && !data.dronePrefab && !data.animationPrefab && skinId != DEFAULT_SKIN_ID) data = load(DEFAULT_SKIN_ID);
    return data;
}

IBattleShell& BattleServices::Shell() { return *Slot<IBattleShell, StandInBattleShell>(); }
ISceneScreen& BattleServices::Screen() { return *Slot<ISceneScreen, BasicSceneScreen>(); }
IBattleLobby& BattleServices::Lobby() { return *Slot<IBattleLobby, StandInLobby>(); }
IBattlePlatform& BattleServices::Platform() { return *Slot<IBattlePlatform, StandInPlatform>(); }
IGameStageGenerator& BattleServices::StageGenerator() {
    return *Slot<IGameStageGenerator, StandInStageGenerator>();
}

void BattleServices::SetShell(std::unique_ptr<IBattleShell> service) {
    Install<IBattleShell, StandInBattleShell>(std::move(service));
}
void BattleServices::SetScreen(std::unique_ptr<ISceneScreen> service) {
    Install<ISceneScreen, BasicSceneScreen>(std::move(service));
}
void BattleServices::SetLobby(std::unique_ptr<IBattleLobby> service) {
    Install<IBattleLobby, StandInLobby>(std::move(service));
}
void BattleServices::SetPlatform(std::unique_ptr<IBattlePlatform> service) {
    Install<IBattlePlatform, StandInPlatform>(std::move(service));
}
void BattleServices::SetStageGenerator(std::unique_ptr<IGameStageGenerator> service) {
    Install<IGameStageGenerator, StandInStageGenerator>(std::move(service));
}

IGameResultPopups& BattleServices::ResultPopups() { return *Slot<IGameResultPopups, ClosingResultPopups>(); }
void BattleServices::SetResultPopups(std::unique_ptr<IGameResultPopups> service) {
    Install<IGameResultPopups, ClosingResultPopups>(std::move(service));
}

// Destroys the installed services one after another, so references taken earlier must not be used
// afterwards. Scene changes already started by a BasicSceneScreen can still finish, as they share
// its state.
void BattleServices::Reset() {
    SetShell(nullptr);
    SetScreen(nullptr);
    SetLobby(nullptr);
    SetPlatform(nullptr);
    SetStageGenerator(nullptr);
    SetResultPopups(nullptr);
}

std::string BattleServices::StagePrefabPath(const std::string& planetId, int stageNumber, bool isSpecial) {
    // The planet id is both the folder and the file prefix, and the number is padded to two
    // digits: planet "p1" with stage 7 gives "Ingame/Stage/Prefab/p1/p1_stage_07", or
    // "p1_stage_s07" at the end for a special stage.
    return platform::Format(isSpecial ? "Ingame/Stage/Prefab/{0}/{1}_stage_s{2:00}" : "Ingame/Stage/Prefab/{0}/{1}_stage_{2:00}",
                            planetId, planetId, stageNumber);
}
