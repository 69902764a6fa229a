/*
 * Walks the tutorials reachable on the bundled stages, starting from a seed set and following each
 * one's next link, and builds each template to check its root, end progress and steps. Both the
 * stage data and the templates come from the shared fixture.
 */
#include <gtest/gtest.h>

#include <set>

#include "TutorialFixture.h"
#include "masterdata/MasterData.h"

namespace {

using tutorialtest::TutorialTest;
using Type = Tutorial::TutorialType;
using TutorialTypes::Phase;

class ContentTest : public TutorialTest {
protected:
    static bool StageExists(int planet, bool special, int number) {
        return MasterData::FindStage(TutorialTypes::PlanetId(planet), number, special).has_value();
    }
};

// Every tutorial the triggers can give on the bundled stages, and every tutorial one of them chains to,
// has a template that builds and ends at progress 100.
TEST_F(ContentTest, EveryReachableTutorialHasACompleteTemplate) {
    std::set<Type> reachable{Type::Verud_Main_1_Start};
    if (StageExists(0, false, 1)) reachable.insert(Type::Verud_Main_2_Start);
    if (StageExists(0, false, 5)) reachable.insert(Type::Verud_Special_1_Start);
    if (StageExists(1, false, 7)) reachable.insert(Type::Rovodo_Special_1_Start);
    for (const TutorialTypes::Info& info : TutorialTypes::All()) {
        if (info.phase != Phase::Start && StageExists(info.planet, info.special, info.stage))
            reachable.insert(info.type);
    }
    // A floor on the seeds: if stage lookups began to fail, the loop below would otherwise pass
    // after checking almost nothing.
    EXPECT_GE(reachable.size(), 20u);

    std::set<Type> checked;
    while (!reachable.empty()) {
        const Type type = *reachable.begin();
        reachable.erase(reachable.begin());
        // Several tutorials may chain to the same one, or back to an earlier one; skipping those
        // already checked lets the loop end.
        if (!checked.insert(type).second) continue;
        const std::string path = TutorialTypes::TemplatePath(type);
        SCOPED_TRACE(path);
        platform::GameObject* made = platform::Templates::Instantiate(path);
        ASSERT_NE(made, nullptr);
        const Tutorial* tutorial = made->GetComponent<Tutorial>();
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->endProgress, 100);
        EXPECT_GT(made->GetTransform().ChildCount(), 0);
        if (tutorial->next != Type::None) reachable.insert(tutorial->next);
        platform::Object::DestroyImmediate(made);
    }
    // Building a template may log an error and still return an object, so the log is checked too.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

}  // namespace
