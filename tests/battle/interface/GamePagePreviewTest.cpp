#include "PageFixture.h"

#include <algorithm>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameBuildComponent.h"
#include "battle/interface/GameBuildPanel.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

// A named slot: a literal 0 would also read as an id.
constexpr int kFirstSlot = 0;

class GamePagePreviewTest : public PageBattleTest {
protected:
    GamePlayer* Player() const { return page->Player(); }
    bool InDeck(const std::string& id) const {
        for (int slot = 0; slot < GamePlayer::BUILDING_SLOT_COUNT; ++slot) {
            if (Player()->GetBuildingInfo(slot, 1).id == id) return true;
        }
        return false;
    }
    float RingScale() const { return manager->UIManager()->Indicator()->RingScale(); }
};

GamePlayerBuildingInfo Record(const std::string& id, int level) {
    GamePlayerBuildingInfo info;
    info.id = id;
    info.level = level;
    if (const auto status = MasterData::FindBuildingStatus(id, level)) info.master = *status;
    return info;
}

} // namespace

// The set-up made a blueprint of every deck building; a fusion building's template is its plain id, any
// other's its id and two-digit level. Blueprints are switched off until shown.
TEST_F(GamePagePreviewTest, BlueprintsAreNamedByTheirTemplates) {
    ASSERT_TRUE(StartBattle()) << Printed();
    const std::string deckId = Player()->GetBuildingInfo(kFirstSlot, 1).id;
    ASSERT_TRUE(page->buildingPreviewMap.contains(deckId));
    EXPECT_TRUE(page->buildingPreviewMap[deckId]->IsBluePrint);

    struct Case {
        std::string id;
        std::string templateName;
    };
    const Case cases[] = {{"bd_plasma_cannon", "bd_plasma_cannon"}, {"bd_basic_cannon", "bd_basic_cannon_01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_EQ(MasterData::GetBuilding(c.id).Type() == MasterBuildingType::Fusion, c.id == "bd_plasma_cannon");
        GameBuilding* blueprint = page->LoadBuildingPreview(Record(c.id, 1));
        ASSERT_NE(blueprint, nullptr);
        EXPECT_EQ(blueprint->GetGameObject().Name().rfind(c.templateName, 0), 0u) << blueprint->GetGameObject().Name();
        EXPECT_EQ(page->buildingPreviewMap[c.id].Get(), blueprint);
        EXPECT_TRUE(blueprint->IsBluePrint);
        EXPECT_FALSE(blueprint->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(page->LoadBuildingPreview(Record("bd_no_such_building", 1)), nullptr);
}

// A building outside the deck gets its blueprint on first show and keeps it; the shown one stands at the
// selected point and is put away once nothing is selected. A button that cannot be used hides the preview.
TEST_F(GamePagePreviewTest, ShowingReusesAndHides) {
    ASSERT_TRUE(StartBattle()) << Printed();
    ASSERT_TRUE(LandByTap());
    std::string outside;
    for (const char* id : {"bd_basic_cannon", "bd_dual_turret", "bd_fortress_wall", "bd_barricade"}) {
        if (!InDeck(id)) {
            outside = id;
            break;
        }
    }
    ASSERT_FALSE(outside.empty());
    page->buildingPreviewMap.erase(outside);
    page->IsSelected = true;
    page->SelectedPoint = {LandingTile().x + 3, LandingTile().y};

    page->ShowBuildingPreview(outside, 1, {});
    GameBuilding* first = page->buildingPreview.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(first->GetTransform().Position().x, page->SelectedPoint.ToVector().x);
    page->HideBuildingPreview();
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    page->ShowBuildingPreview(outside, 1, {});
    EXPECT_EQ(page->buildingPreview.Get(), first);

    GameBuildComponent& empty = *dynamic_cast<GameBuildPanel*>(manager->UIManager()->buildPanel.Get())->buildButtons.back();
    empty.Set(page, {}, {}, 11);
    page->OnPointerEnter(empty);
    EXPECT_EQ(page->buildingPreview.Get(), nullptr);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());

    page->ShowBuildingPreview(outside, 1, {});
    page->IsSelected = false;
    Frame();
    EXPECT_EQ(page->buildingPreview.Get(), nullptr);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
}

// Previewing over a selected building that carries a special product widens the range by the product's.
TEST_F(GamePagePreviewTest, AProductWidensTheRange) {
    ASSERT_TRUE(StartBattle()) << Printed();
    ASSERT_TRUE(LandByTap());
    const GamePlayerBuildingInfo record = Player()->GetBuildingInfo(kFirstSlot, 1);
    ASSERT_TRUE(record.master.ByteBuffer() != nullptr);
    ASSERT_FALSE(record.master.FixedRange());
    const auto products = MasterData::FindAllSpecialProduct([](const MasterSpecialProduct& p) { return p.Range() > 0; });
    ASSERT_TRUE(products && !products->empty());
    const MasterSpecialProduct& product = products->front();

    GameBuilding* selected = Player()->CoreEntity();
    ASSERT_NE(selected, nullptr);
    page->IsSelected = true;
    page->SelectedEntity = selected;
    page->SelectedPoint = selected->gridPoint;
    page->ShowBuildingPreview(record.id, 1, record.bonus);
    const float plain = RingScale();
    selected->SpecialProduct = product.Id().value_or("");
    page->ShowBuildingPreview(record.id, 1, record.bonus);
    EXPECT_NEAR(RingScale() - plain, product.Range() * 0.01f * 2.0f, 1e-4f);
    selected->SpecialProduct.clear();
}
