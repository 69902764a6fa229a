/*
 * Shows the battle's pooled effects and holds back the resource earned by kills until its marks
 * have played. LoadRoutine turns authored ids into templates and those into pools, and
 * ReadyRoutine resets the battle's counters and adds the stage decoration. PlayResourceMark then
 * queues one credit per mark, which Process pays from the front as the times run out.
 * OnGamePreFinished pays whatever is left, and CleanUp hides the marks and lets go of the portals
 * and decoration. The credit queue holds bare pointers into the record pool, so the records must
 * outlive their place in it.
 */
#include "battle/stage/GameEffector.h"

#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/IGameStage.h"
#include "battle/stage/GameMonsterPortal.h"
#include "battle/stage/GamePathLine.h"
#include "battle/stage/GameStage.h"
#include "battle/manager/TypedTemplate.h"

namespace {

// Ordered by amount: 1, 2, 5, 10. PlayResourceMark picks from the string list below by index, so
// both lists must keep this order.
constexpr std::string_view kResourceMarks[] = {GameEffector::RESOURCE_MARK_1, GameEffector::RESOURCE_MARK_2,
                                               GameEffector::RESOURCE_MARK_5, GameEffector::RESOURCE_MARK_10};
// The same ids as strings, built once rather than at every death.
const std::string kResourceMarkIds[] = {
    std::string(GameEffector::RESOURCE_MARK_1), std::string(GameEffector::RESOURCE_MARK_2),
    std::string(GameEffector::RESOURCE_MARK_5), std::string(GameEffector::RESOURCE_MARK_10)};

} // namespace

// Dropping the action also frees what it captured, and clearing isUsing lets NextResourceMarkData
// hand the record out again.
void GameEffector::ResourceMarkData::Release() {
    time = 0.0f;
    value = 0;
    action = nullptr;
    isUsing = false;
}

// Only ids and paths are stored here; ResolveTemplates looks them up when the battle loads. Values
// missing from the params keep the defaults of the class.
void GameEffector::RegisterComponent() {
    GameScene::RegisterComponent("GameEffector", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* made = object.AddComponent<GameEffector>();
        made->largeUnitShieldScale = params.value("largeUnitShieldScale", made->largeUnitShieldScale);
        made->resourceMarkTime = params.value("resourceMarkTime", made->resourceMarkTime);
        if (const auto found = params.find("templates"); found != params.end() && found->is_object()) {
            for (const auto& [field, id] : found->items()) {
                // Entries that are not strings are skipped, which leaves their field without a
                // template id.
                if (id.is_string()) made->templateIds[field] = id.get<std::string>();
            }
        }
        for (const char* field : {"skillIndicator", "skillIndicatorInvalid", "cancelUX"}) {
            if (const auto found = params.find(field); found != params.end() && found->is_string()) {
                made->nodePaths[field] = found->get<std::string>();
            }
        }
    });
}

// The order matters: ResolveTemplates must fill the templates before MakeMarkPools reads them,
// because a mark without a template gets no pool.
platform::Routine GameEffector::LoadRoutine() {
    const GameManager* manager = Manager();
    const bool strongholdDefense = manager != nullptr && manager->GameMode == MasterGameModeType::StrongholdDefense;
    // These counts are only a head start: in stronghold defense gold marks get the ten copies that
    // resource marks get elsewhere. FindPool still creates a pool on demand.
    for (std::string_view id : kResourceMarks) Cache(std::string(id), strongholdDefense ? 1 : 10);
    for (std::string_view id : {GOLD_MARK_SMALL, GOLD_MARK_LARGE}) Cache(std::string(id), strongholdDefense ? 10 : 1);
    Cache("ingame_destroy_building", 1);
    ResolveTemplates();
    MakeMarkPools();
    MakeFlowPools();
    MakeInterfacePools();
    // Kept from an earlier load if there is one, unlike the mark pools, which are made anew.
    if (!pathLinePool) {
        if (auto line = TypedTemplate<GamePathLine>(BattleServices::Shell().LoadGameSystemPrefab(std::string(PATH_LINE_TEMPLATE)))) {
            pathLinePool = std::make_unique<OrvAsset::Pool<GamePathLine>>(
                std::move(line), &GetTransform(), 1, [](GamePathLine& made) { made.GetGameObject().SetActive(false); });
        }
    }
    // The queue goes first, since its pointers refer to records that the pool is about to destroy.
    resourceMarkDataList.clear();
    resourceMarkFront = 0;
    resourceMarkDataPool.clear();
    for (int i = 0; i < RESOURCE_MARK_DATA_POOL_SIZE; ++i) resourceMarkDataPool.push_back(std::make_unique<ResourceMarkData>());
    co_await platform::NextFrame{};
}

platform::Routine GameEffector::ReadyRoutine() {
    droppedResourced = 0;
    materialTime = 0.0f;
    const GameManager* manager = Manager();
    const auto* stage = manager != nullptr ? dynamic_cast<const GameStage*>(manager->Stage.Get()) : nullptr;
    // A stage that is not a GameStage has no such switch and gets the decoration.
    if (manager != nullptr && (stage == nullptr || !stage->disableStageFx)) {
        // Not every planet has a decoration; then there is none.
        if (IBattleShell::Template fx = BattleServices::Shell().LoadGameSystemPrefab("ingame_stage_fx_" + manager->PlanetId)) {
            fxStage = fx.Instantiate(&GetTransform());
        }
    }
    co_await platform::NextFrame{};
}

void GameEffector::Process(float deltaTime) {
    // Entries before the front are paid, and their records may already serve a newer mark further
    // back; counting them here would run that mark's time down twice.
    for (std::size_t i = resourceMarkFront; i < resourceMarkDataList.size(); ++i) {
        resourceMarkDataList[i]->time -= deltaTime;
    }
    // Paid strictly in order: a credit still waiting holds back the ones behind it.
    while (PendingCredits() > 0 && resourceMarkDataList[resourceMarkFront]->time <= 0.0f) PayFirstCredit();
    ScrollMaterials();
}

void GameEffector::OnGamePreFinished(GameResultType result) {
    if (result == GameResultType::Succeeded) ClosePortals();
    // Paid before the marks are cleared and regardless of the result. ClearResourceMarks stops the
    // particles alone and leaves the queue untouched.
    PayAllCredits();
    ClearResourceMarks();
}

void GameEffector::OnStageTimeOver() {
    for (const auto& portal : monsterPortals) {
        // The references do not own the portals, so one that is gone by now is passed over.
        if (GameMonsterPortal* p = portal.Get()) p->OnStageTimeOver();
    }
}

// Pending credits are not paid here; OnGamePreFinished does that, and the next LoadRoutine empties
// the queue.
void GameEffector::CleanUp() {
    for (MarkSlot* slot : {&gridValid, &gridInvalid, &focusEmpty, &focusValid, &focusInvalid}) ClearCurrent(*slot);
    ClearTargetMark();
    ClearSelectionMark();
    ResetMaterials();
    ClearResourceMarks();
    // The portals belong to the manager's magic pools.
    monsterPortals.clear();
    if (platform::GameObject* fx = fxStage.Get()) platform::Object::Destroy(fx);
    fxStage = nullptr;
}

// The count is read anew each time round, so marks queued by a credit during this loop are paid as
// well.
void GameEffector::PayAllCredits() {
    while (PendingCredits() > 0) PayFirstCredit();
}

void GameEffector::PayFirstCredit() {
    // Released before the credit runs, so a credit that plays new marks can reuse the record.
    ResourceMarkData* data = resourceMarkDataList[resourceMarkFront++];
    if (resourceMarkFront == resourceMarkDataList.size()) {
        resourceMarkDataList.clear();
        resourceMarkFront = 0;
    } else if (resourceMarkFront * 2 >= resourceMarkDataList.size()) {
        // Half of it paid: the paid ones go in one move, so a queue that never empties stays bounded.
        const auto paid = static_cast<std::ptrdiff_t>(resourceMarkFront);
        // With six entries and the third just paid, 3 * 2 reaches 6: three are erased and the
        // front returns to 0.
        resourceMarkDataList.erase(resourceMarkDataList.begin(), resourceMarkDataList.begin() + paid);
        resourceMarkFront = 0;
    }
    // Action and value are taken out first because Release wipes both.
    std::function<void(int)> action = std::move(data->action);
    const int value = data->value;
    data->Release();
    if (action) action(value);
}

// The pools stay in the map after being cleared, so FindPool can enlarge them again for the next
// mark.
void GameEffector::ClearResourceMarks() {
    for (std::string_view id : kResourceMarks) {
        const auto found = poolMap.find(id);
        if (found == poolMap.end() || !found->second) continue;
        found->second->ForEach([](OrvAsset::PoolableParticle& particle) { particle.Stop(); });
        found->second->Clear();
    }
}

// The caller must set isUsing, or the next call returns the same record. With none free the pool
// grows beyond its starting size; the records are allocated singly, so their addresses survive the
// vector's growth and the queue's pointers stay good.
GameEffector::ResourceMarkData& GameEffector::NextResourceMarkData() {
    for (const auto& data : resourceMarkDataPool) {
        if (!data->isUsing) return *data;
    }
    resourceMarkDataPool.push_back(std::make_unique<ResourceMarkData>());
    return *resourceMarkDataPool.back();
}

// The unit type sets the number of marks and isDouble the worth of each. A small monster's setting
// of 12 gives two marks of 5, or two of 10 when doubled. Fusion moves a herd monster up to the
// small setting and a small one up to the large; a large one stays at its own. Other types get a
// count of 0, so nothing is shown or credited.
void GameEffector::PlayResourceMark(MasterUnitType unitType, bool isFusion, bool isDouble, platform::Vector3 position,
                                    std::function<void(int amount)> credit) {
    const GameManager* manager = Manager();
    if (manager == nullptr) return;
    const int herd = manager->GameSetting_HerdMonsterKillResource;
    const int small = manager->GameSetting_SmallMonsterKillResource;
    const int large = manager->GameSetting_LargeMonsterKillResource;
    int count = 0;
    bool fives = true;
    if (!isFusion && unitType == MasterUnitType::Herd) {
        count = herd;
        fives = false;
    } else if (!isFusion && unitType == MasterUnitType::Small) {
        count = small / 5;
    } else if (!isFusion && unitType == MasterUnitType::Large) {
        count = large / 5;
    } else if (isFusion && (unitType == MasterUnitType::Small || unitType == MasterUnitType::Large)) {
        count = large / 5;
    } else if (isFusion && unitType == MasterUnitType::Herd) {
        count = small / 5;
    }
    // The remainder of the division is neither shown nor credited.
    const int value = fives ? (isDouble ? 10 : 5) : (isDouble ? 2 : 1);
    const std::string& id = kResourceMarkIds[fives ? (isDouble ? 3 : 2) : (isDouble ? 1 : 0)];
    for (int i = 0; i < count; ++i) {
        droppedResourced += value;
        // The result is not checked: when the effect is missing, the credit is still queued and
        // paid.
        PlayParticle(id, position);
        ResourceMarkData& data = NextResourceMarkData();
        data.time = resourceMarkTime;
        data.value = value;
        // Each mark holds its own copy, so the callback runs once per mark with that mark's value,
        // not once with the total.
        data.action = credit;
        data.isUsing = true;
        resourceMarkDataList.push_back(&data);
    }
}

void GameEffector::PlayGoldMark(int value, platform::Vector3 position) {
    const std::string large(GOLD_MARK_LARGE);
    const std::string small(GOLD_MARK_SMALL);
    // Tens first, then ones: 23 plays two large marks and three small ones. Zero or less plays
    // none.
    for (; value > 9; value -= 10) PlayParticle(large, position);
    for (; value > 0; --value) PlayParticle(small, position);
}

GamePathLine* GameEffector::ShowPath(GameEntity& entity, const std::shared_ptr<platform::Path>& path) {
    const GameManager* manager = Manager();
    // A null result is ordinary here, as when the guide is off or the entity cannot move, so
    // callers must check for it.
    if (manager == nullptr || !manager->IsMonsterPathGuideOn || !entity.IsValid || !entity.CanMove() || !pathLinePool) return nullptr;
    GamePathLine* line = pathLinePool->GetNext();
    if (line != nullptr) line->Set(path, false);
    return line;
}

GameMonsterPortal* GameEffector::CreateMonsterPortal(platform::Vector3 position) {
    GameManager* manager = Manager();
    if (manager == nullptr) return nullptr;
    GameMonsterPortal* portal = manager->CreateMagic<GameMonsterPortal>(
        GameEntity::TeamType::Monster, {position.x, position.y, 0.0f}, std::string(GameMonsterPortal::MAGIC_ID));
    // Remembered so that ClosePortals and OnStageTimeOver can reach it; the list keeps references
    // only.
    if (portal != nullptr) monsterPortals.emplace_back(portal);
    return portal;
}

void GameEffector::ClosePortals() {
    for (const auto& portal : monsterPortals) {
        if (GameMonsterPortal* p = portal.Get()) p->Close();
    }
}

IBattleShell::Template GameEffector::Load(const std::string& id) {
    auto found = templateMap.find(id);
    if (found == templateMap.end()) {
        IBattleShell::Template loaded = BattleServices::Shell().LoadGameSystemPrefab(id);
        // An empty optional is stored for a failed load, so later calls find the entry and do not
        // ask the shell again until Clear removes it.
        found = templateMap.emplace(id, loaded ? std::optional(std::move(loaded)) : std::nullopt).first;
    }
    return found->second.value_or(IBattleShell::Template());
}

// Returns the pool of the id with at least the given number of copies, creating or enlarging it: a
// pool of 1 asked for 10 grows by 9. It never shrinks one. Null means the id has no template.
GameEffector::ParticlePool* GameEffector::FindPool(const std::string& id, int size) {
    const auto found = poolMap.find(id);
    if (found != poolMap.end() && found->second) {
        ParticlePool& pool = *found->second;
        if (pool.Size() < size) pool.IncreaseSize(size - pool.Size());
        return &pool;
    }
    IBattleShell::Template maker = Load(id);
    if (!maker) return nullptr;
    auto pool = std::make_unique<ParticlePool>(TypedTemplate<OrvAsset::PoolableParticle>(std::move(maker)), &GetTransform(),
                                               size, [](OrvAsset::PoolableParticle& p) { p.GetGameObject().SetActive(false); });
    // Also replaces an entry that is present but holds no pool, which a plain insert would leave
    // as it is.
    return poolMap.insert_or_assign(id, std::move(pool)).first->second.get();
}

void GameEffector::Cache(const std::string& id, int count) {
    FindPool(id, count);
}

void GameEffector::Play(const std::string& id, platform::Vector3 position) {
    PlayParticle(id, position);
}

OrvAsset::PoolableParticle* GameEffector::PlayParticle(const std::string& id, platform::Vector3 position) {
    // An effect that was not cached beforehand gets its pool here, at the cost of loading it in
    // the middle of play.
    ParticlePool* pool = FindPool(id, 1);
    OrvAsset::PoolableParticle* particle = pool != nullptr ? pool->GetNext() : nullptr;
    if (particle == nullptr) return nullptr;
    particle->GetTransform().SetPosition({position.x, position.y, 0.0f});
    particle->PlayAndOff();
    return particle;
}

void GameEffector::ReleaseParticle(OrvAsset::PoolableParticle& particle) {
    particle.Stop();
    Release(&particle.GetGameObject());
}

void GameEffector::Clear(const std::string& id) {
    // While the pool exists, FindPool returns it without asking for the template, so a reload
    // takes effect only after ClearPool as well.
    templateMap.erase(id);
}

void GameEffector::ClearPool(const std::string& id) {
    const auto found = poolMap.find(id);
    if (found == poolMap.end()) return;
    if (found->second) found->second->Clear();
    poolMap.erase(found);
}

void GameEffector::ForEachEffect(const std::string& id, const std::function<void(OrvAsset::PoolableParticle&)>& action) {
    const auto found = poolMap.find(id);
    // Looks the pool up directly instead of through FindPool, so asking about an unused id creates
    // nothing.
    if (found != poolMap.end() && found->second) found->second->ForEach(action);
}

// Fills only what is still empty: templates and references set in code win over authored ones, and
// a repeated load keeps those it already has.
void GameEffector::ResolveTemplates() {
    const auto resolve = [this]<class T>(const char* field, OrvAsset::ObjectTemplate<T>& maker) {
        const auto found = templateIds.find(field);
        if (maker || found == templateIds.end()) return;
        maker = TypedTemplate<T>(BattleServices::Shell().LoadGameSystemPrefab(found->second));
    };
    resolve("gridValidMark", gridValidMark);
    resolve("gridInvalidMark", gridInvalidMark);
    resolve("targetMark", targetMark);
    resolve("selectionMark", selectionMark);
    resolve("focusEmptyMark", focusEmptyMark);
    resolve("focusValidMark", focusValidMark);
    resolve("focusInvalidMark", focusInvalidMark);
    resolve("itemIndicatorPrefab", itemIndicatorPrefab);
    resolve("regionIndicatorPrefab", regionIndicatorPrefab);
    resolve("fxInvalidMarkPrefab", fxInvalidMarkPrefab);
    resolve("fxNotBuildablePrefab", fxNotBuildablePrefab);
    const auto resolveObject = [this](const char* field, OrvAsset::ObjectTemplate<platform::GameObject>& maker) {
        const auto found = templateIds.find(field);
        if (maker || found == templateIds.end()) return;
        IBattleShell::Template made = BattleServices::Shell().LoadGameSystemPrefab(found->second);
        if (!made) return;
        // These fields hold plain objects with no component type to ask for, so the template is
        // wrapped in a maker function, which keeps it alive by owning it.
        maker = OrvAsset::ObjectTemplate<platform::GameObject>(
            [made = std::move(made)](platform::Transform* parent) { return made.Instantiate(parent); });
    };
    resolveObject("fxItemTargetPrefab", fxItemTargetPrefab);
    resolveObject("fxItemValidPrefab", fxItemValidPrefab);
    resolveObject("fxItemInvalidPrefab", fxItemInvalidPrefab);
    resolve("fxLandingPointPrefab", fxLandingPointPrefab);
    resolve("fxLandingMissionPointPrefab", fxLandingMissionPointPrefab);
    // Gives null both for a field without an authored path and for a path that leads nowhere; the
    // reference then stays empty.
    const auto node = [this](std::string_view field) -> platform::GameObject* {
        const auto found = nodePaths.find(field);
        platform::Transform* transform = found != nodePaths.end() ? GetTransform().Find(found->second) : nullptr;
        return transform != nullptr ? &transform->GetGameObject() : nullptr;
    };
    if (!skillIndicator) {
        if (platform::GameObject* made = node("skillIndicator")) skillIndicator = made->GetComponent<platform::SpriteRenderer>();
    }
    if (!skillIndicatorInvalid) {
        if (platform::GameObject* made = node("skillIndicatorInvalid")) {
            skillIndicatorInvalid = made->GetComponent<platform::SpriteRenderer>();
        }
    }
    if (!cancelUX) {
        if (platform::GameObject* made = node("cancelUX")) cancelUX = &made->GetTransform();
    }
}

void GameEffector::MakeMarkPools() {
    const auto make = [this](MarkSlot& slot, const OrvAsset::ObjectTemplate<GameMark>& mark, int size) {
        // Forgotten before the pool is replaced, because the mark came from the old pool.
        slot.current = nullptr;
        if (!mark) return;
        slot.pool = std::make_unique<MarkPool>(mark, &GetTransform(), size,
                                               [](GameMark& made) { made.GetGameObject().SetActive(false); });
    };
    make(gridValid, gridValidMark, 1);
    make(gridInvalid, gridInvalidMark, 1);
    make(target, targetMark, 1);
    make(selection, selectionMark, 1);
    make(focusEmpty, focusEmptyMark, 4);
    make(focusValid, focusValidMark, 1);
    make(focusInvalid, focusInvalidMark, 1);
}

GameMark* GameEffector::NextMark(MarkSlot& slot) {
    // A slot whose template was missing has no pool, so every caller has to accept null.
    return slot.pool ? slot.pool->GetNext() : nullptr;
}

// The old mark is hidden even when no new one can be had, which leaves the slot without a current
// mark.
void GameEffector::SetCurrent(MarkSlot& slot, platform::Vector3 position) {
    ClearCurrent(slot);
    GameMark* mark = NextMark(slot);
    if (mark == nullptr) return;
    slot.current = mark;
    mark->Show(position);
}

void GameEffector::ClearCurrent(MarkSlot& slot) {
    if (GameMark* mark = slot.current.Get()) mark->Hide();
    slot.current = nullptr;
}

// Target and selection marks are never stored as current, so the pool's list of copies in use is
// the way to reach them.
void GameEffector::HideAll(const MarkSlot& slot) {
    if (slot.pool) slot.pool->ForEachUsing([](GameMark& mark) { mark.Hide(); });
}

void GameEffector::SetTargetMark(GameEntity& entity) {
    if (GameMark* mark = NextMark(target)) mark->Show(entity);
}

void GameEffector::SetTargetMark(platform::Vector3 position) {
    if (GameMark* mark = NextMark(target)) mark->Show(position);
}

void GameEffector::SetSelectionMark(GameEntity& entity) {
    if (GameMark* mark = NextMark(selection)) mark->Show(entity);
}

void GameEffector::SetSelectionMark(platform::Vector3 position) {
    if (GameMark* mark = NextMark(selection)) mark->Show(position);
}

void GameEffector::ClearTargetMark() { HideAll(target); }

void GameEffector::ClearSelectionMark() { HideAll(selection); }

int GameEffector::ShownTargetMarks() const {
    int count = 0;
    if (target.pool) {
        // A mark can still be in use while it is hiding, so those are left out of the count.
        target.pool->ForEachUsing([&count](GameMark& mark) { count += mark.IsHiding() ? 0 : 1; });
    }
    return count;
}
