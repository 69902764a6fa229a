/*
 * Runs one headless battle to its end and checks that each of the listed caster classes was seen
 * acting in at least one frame. The table of classes serves three ends: it filters the casters
 * worth watching, names them for the counts and lists what the test expects. CasterWatch ties this
 * together: Follow, called before each step, subscribes to entity activations and collects
 * casters, and Look, called after it, counts each one as acting or merely present.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BattleSession.h"
#include "HeadlessBattleTest.h"
#include "battle/casters/ChargeCasters.h"
#include "battle/casters/JumpCasters.h"
#include "battle/casters/RelocateCasters.h"
#include "battle/casters/SalamanderCaster.h"
#include "battle/casters/SpaghettiCaster.h"
#include "battle/entities/GameEntity.h"
#include "battle/manager/GameManager.h"

namespace {

// A pointer cast yields null on a mismatch instead of throwing, and it also accepts classes
// derived from T. Each instance is a plain function, so its address fits the table below.
template <class T> bool Is(const GameSkillCaster& caster) { return dynamic_cast<const T*>(&caster) != nullptr; }

struct CasterClass {
    const char* name;
    bool (*is)(const GameSkillCaster&);
};

const CasterClass kMovingClasses[] = {
    {"Caster_Beetle", &Is<Caster_Beetle>},         {"Caster_Gazelle", &Is<Caster_Gazelle>},
    {"Caster_Goat", &Is<Caster_Goat>},             {"Caster_PolarHare", &Is<Caster_PolarHare>},
    {"Caster_Shackles", &Is<Caster_Shackles>},     {"Caster_P_Cactus", &Is<Caster_P_Cactus>},
    {"Caster_Spider", &Is<Caster_Spider>},         {"Caster_P_Ladybug", &Is<Caster_P_Ladybug>},
    {"Caster_Umbrella", &Is<Caster_Umbrella>},     {"Caster_ArcticFox", &Is<Caster_ArcticFox>},
    {"Caster_Cactus", &Is<Caster_Cactus>},         {"Caster_ElfFire", &Is<Caster_ElfFire>},
    {"Caster_Ghost", &Is<Caster_Ghost>},           {"Caster_LiquidCat", &Is<Caster_LiquidCat>},
    {"Caster_Salamander", &Is<Caster_Salamander>}, {"Caster_Spaghetti", &Is<Caster_Spaghetti>},
};

// The first matching entry wins. Null means the caster is not one of the listed classes.
const char* ClassOf(const GameSkillCaster& caster) {
    for (const CasterClass& entry : kMovingClasses) {
        if (entry.is(caster)) return entry.name;
    }
    return nullptr;
}

// The spaghetti never plays a state: its special attack is a grab. The fox's leap and the cactus's hide at
// low hp play their state without a running cast.
bool Acts(const GameSkillCaster& caster) {
    if (const auto* spaghetti = dynamic_cast<const Caster_Spaghetti*>(&caster)) return spaghetti->target.Get() != nullptr;
    if (const auto* fox = dynamic_cast<const Caster_ArcticFox*>(&caster)) return fox->isCasted;
    if (const auto* cactus = dynamic_cast<const Caster_Cactus*>(&caster)) return cactus->isCasted;
    return caster.IsCasting();
}

// Every caster of a monster that enters the battle, and the moving classes seen acting.
class CasterWatch {
public:
    void Follow(GameManager& manager) {
        // A battle's start clears the manager's listeners: each start is joined anew.
        const bool started = GameManager::IsActivate && !active_;
        // started is worked out before this update, so it is true only on the change from inactive
        // to active. A manager joined while inactive is therefore joined once more when its battle
        // starts.
        active_ = GameManager::IsActivate;
        if (manager_.Get() == &manager && !started) return;
        manager_ = &manager;
        // The callback holds this, so the watch must stay in place while it is subscribed.
        activated_ = manager.OnEntityActivated().Subscribe([this](GameEntity& entity) {
            auto* caster = dynamic_cast<GameSkillCaster*>(entity.SkillCaster.Get());
            if (caster == nullptr || ClassOf(*caster) == nullptr) return;
            // An entity may be activated more than once; a second entry would count its caster
            // twice per frame.
            for (const platform::Ref<GameSkillCaster>& known : casters_) {
                if (known.Get() == caster) return;
            }
            casters_.emplace_back(caster);
        });
    }
    void Look() {
        for (const platform::Ref<GameSkillCaster>& known : casters_) {
            const GameSkillCaster* caster = known.Get();
            if (caster == nullptr) continue;
            const char* name = ClassOf(*caster);
            // Counts are frames, not casts: a caster that acts for 30 frames adds 30, and two of
            // one class add up. The name is never null here, because Follow keeps only casters
            // that ClassOf knows.
            ++(Acts(*caster) ? acted[name] : present[name]);
        }
    }

    std::map<std::string, int> acted;
    std::map<std::string, int> present;

private:
    platform::Ref<GameManager> manager_;
    bool active_ = false;
    platform::Subscription activated_;
    std::vector<platform::Ref<GameSkillCaster>> casters_;
};

class MovingCastersBattleTest : public testsupport::HeadlessBattleTest {};

} // namespace

// The alpha god's stage sends one monster of each moving caster: each of them gets to cast (the
// spaghetti to grab) before the battle ends.
TEST_F(MovingCastersBattleTest, EveryMovingCasterActsInTheBundledBattle) {
    HeadlessOptions options;
    options.planet = "n02";
    options.stage = 5;
    options.seed = 7;
    BattleSession session(options, false, out);
    ASSERT_FALSE(session.Start().has_value());
    CasterWatch watch;
    const long long budget = session.FrameBudget();
    for (long long frame = 0; frame < budget && !session.Finished(); ++frame) {
        // Following before the step lets the watch hear the entities which that step activates.
        // There may be no manager yet, and then the frame is just played.
        if (GameManager* manager = BattleSession::Manager()) watch.Follow(*manager);
        session.Step(1.0f / 60.0f);
        watch.Look();
    }
    // A battle that ran out of frames fails here without ending the test, so the classes are still
    // reported below.
    EXPECT_TRUE(session.Finished());
    for (const CasterClass& entry : kMovingClasses) {
        // A class never seen reads as 0 from both maps. The message tells a caster that never
        // entered, with 0 frames, from one that was there but did not act.
        EXPECT_GT(watch.acted[entry.name], 0) << entry.name << " (seen in " << watch.present[entry.name] << " frames)";
    }
}
