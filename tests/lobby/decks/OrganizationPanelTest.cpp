/*
 * Tests the ring menu that opens around a selected building icon. Set makes the menu follow an
 * icon, shows the overlay and puts a copy of the icon in the centre, either at once or by flying
 * it there. From then on the menu moves and closes in the frame steps, so most checks on position
 * or visibility come after Step. Adjust limits the place to the area between two optional markers,
 * and the angle and distance functions drive the ring while it opens and closes.
 */
#include "DeckFixture.h"

#include "foundation/RectTransformExtension.h"
#include "lobby/decks/DeckPanels.h"
#include "platform/math/Curve.h"

namespace {

using OrvAsset::RectTransformExtension;

class OrganizationPanelTest : public DeckTest {
protected:
    // The record comes first because the list icon takes its building from it. Initialize comes
    // last, once the slots, centre, overlay and layout it works with are assigned.
    void SetUp() override {
        DeckTest::SetUp();
        SetDeckPlayer(R"("buildingInfos":[{"id":"bd_tower","ul":true},{"id":"bd_wall","ul":true}])");
        platform::GameObject* object = platform::GameObject::Create("Menu", &canvas->GetTransform());
        platform::RectTransform::Of(*object);
        menu = object->AddComponent<OrganizationBuildingPanel>();
        platform::GameObject* ring = platform::GameObject::Create("Ring", &object->GetTransform());
        platform::RectTransform::Of(*ring);
        menu->layoutPanel = ring->AddComponent<CircleLayoutPanel>();
        // The ring's radius when folded and when fully open; the distance tests expect 20 and 120
        // at the two ends.
        menu->distanceRange = {20.0f, 120.0f};
        for (int i = 0; i < 12; ++i) {
            auto* slot = MakeSlotIcon<IconBuildingComponent>(i);
            slot->GetTransform().SetParent(&ring->GetTransform(), false);
            menu->slots.emplace_back(slot);
        }
        auto* center = MakeIcon<IconBuildingComponent>("Center");
        center->GetTransform().SetParent(&object->GetTransform(), false);
        platform::RectTransform::Of(center->GetGameObject());
        menu->centerItem = center;
        // The straight curve is stretched to run from 0 to 2, so it passes 1 halfway. The flight
        // test relies on this overshoot to show that progress is clamped.
        menu->centerItemCurve = {std::make_shared<platform::Curve>(platform::Curve::Linear(0, 0, 1, 1)), 0.0f, 2.0f, 0.5f};
        platform::GameObject* dim = platform::GameObject::Create("Overlay", &canvas->GetTransform());
        menu->overlay = dim->AddComponent<OrvAsset::UITransitionComponent>();
        listIcon = MakeIcon<IconBuildingComponent>("ListIcon");
        // Placed off the centre, so that a menu which failed to move to its icon would be noticed.
        platform::RectTransform::Of(listIcon->GetGameObject()).SetAnchoredPosition({300.0f, 200.0f});
        listIcon->Set(Player().GetBuildingInfo("bd_tower"), 1);
        // The menu closes when its icon is not selected, so the icon has to be selected before a
        // test opens the menu.
        listIcon->SetSelected(true);
        menu->Initialize(nullptr);
    }

    // The marker has no parent, so the position given is its world position.
    platform::Transform* Marker(const char* name, platform::Vector3 at) {
        platform::GameObject* object = platform::GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        return &object->GetTransform();
    }
    static platform::Vector3 World(platform::Component* c) {
        return RectTransformExtension::WorldPosition(c->GetTransform());
    }

    OrganizationBuildingPanel* menu = nullptr;
    IconBuildingComponent* listIcon = nullptr;
};

TEST_F(OrganizationPanelTest, AdjustKeepsThePositionBetweenTheMarkers) {
    struct Case {
        const char* what;
        platform::Vector3 in, out;
    };
    menu->lbPosition = Marker("LB", {0, 0, 0});
    menu->rtPosition = Marker("RT", {100, 100, 0});
    // x and y are limited separately and z passes through: (150, 120, 3) becomes (100, 100, 3),
    // and (-10, -20, 3) becomes (0, 0, 3).
    for (const Case c : {Case{"inside", {50, 60, 3}, {50, 60, 3}}, Case{"past the upper right", {150, 120, 3}, {100, 100, 3}},
                         Case{"below the lower left", {-10, -20, 3}, {0, 0, 3}}}) {
        const platform::Vector3 got = menu->Adjust(c.in);
        EXPECT_FLOAT_EQ(got.x, c.out.x) << c.what;
        EXPECT_FLOAT_EQ(got.y, c.out.y) << c.what;
        EXPECT_FLOAT_EQ(got.z, c.out.z) << c.what;
    }
    // With both markers gone there is no limit, and a place far outside the earlier area comes
    // back unchanged.
    menu->lbPosition = nullptr;
    menu->rtPosition = nullptr;
    const platform::Vector3 free = menu->Adjust({-500, 900, 1});
    EXPECT_FLOAT_EQ(free.x, -500);
    EXPECT_FLOAT_EQ(free.y, 900);
}

TEST_F(OrganizationPanelTest, StartsHiddenAndOpensImmediatelyWithTheCopyAtTheCentre) {
    EXPECT_FALSE(menu->IsShown());
    EXPECT_FALSE(menu->GetGameObject().ActiveSelf());
    menu->Set(listIcon, true);
    EXPECT_TRUE(menu->IsShown());
    EXPECT_TRUE(menu->overlay->IsShown());
    EXPECT_EQ(menu->centerItem->DataId(), "bd_tower");
    EXPECT_FLOAT_EQ(menu->centerItem->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(menu->centerItem->GetTransform().LocalPosition().y, 0.0f);
    // The ring stands fully open: the full distance and the start angle.
    EXPECT_FLOAT_EQ(menu->layoutPanel->Distance(), 120.0f);
    EXPECT_FLOAT_EQ(menu->layoutPanel->StartAngle(), 90.0f);
    Step();
    // With no markers the menu stands on its icon.
    EXPECT_NEAR(World(menu).x, World(listIcon).x, 1e-3);
    EXPECT_NEAR(World(menu).y, World(listIcon).y, 1e-3);
}

TEST_F(OrganizationPanelTest, AnimatedOpeningFliesTheCopyToTheClampedPlaceWithTheCurveClamped) {
    const platform::Vector3 icon = World(listIcon);
    // Only the upper right marker is set. It lies 50 to the left of the icon, so x is cut to
    // icon.x - 50, and 100 above it, so y is left alone.
    menu->rtPosition = Marker("RT", {icon.x - 50, icon.y + 100, 0});
    menu->Set(listIcon, false);
    EXPECT_TRUE(menu->centerItem->IsSelected());
    // Ten frames must leave the copy strictly between start and goal; the forty that follow are
    // enough for it to arrive.
    Step(10);
    const platform::Vector3 midway = World(menu->centerItem.Get());
    EXPECT_LT(midway.x, icon.x);
    EXPECT_GT(midway.x, icon.x - 50);
    Step(40);
    // The curve rises to 2 and is clamped at 1: the copy ends on the clamped place, not beyond it.
    const platform::Vector3 end = World(menu->centerItem.Get());
    EXPECT_NEAR(end.x, icon.x - 50, 1e-2);
    EXPECT_NEAR(end.y, icon.y, 1e-2);
    // The menu follows its icon along the clamped edge.
    EXPECT_NEAR(World(menu).x, icon.x - 50, 1e-2);
}

TEST_F(OrganizationPanelTest, AFlightWhoseCentreIsDestroyedStopsQuietly) {
    menu->Set(listIcon, false);
    Step(3);
    // Destroys the centre three frames into the flight. The remaining frames must notice the empty
    // reference and not touch the copy again.
    platform::Object::Destroy(&menu->centerItem->GetGameObject());
    Step(40);
    EXPECT_FALSE(menu->centerItem);
}

TEST_F(OrganizationPanelTest, ClosesWithinAFrameWhenItsIconLosesTheSelectionAndOnAnOverlayClick) {
    menu->Set(listIcon, true);
    listIcon->SetSelected(false);
    Step();
    // The icon is let go in the first frame, while the menu itself may still be playing its hiding
    // transition; only after more frames must it be gone.
    EXPECT_EQ(menu->FollowedIcon(), nullptr);
    EXPECT_TRUE(menu->IsHiding() || !menu->IsShown());
    Step(60);
    EXPECT_FALSE(menu->IsShown());
    EXPECT_FALSE(menu->overlay->IsShown());

    // Selected again first, otherwise the lost selection could close the menu and hide whether the
    // overlay click works.
    listIcon->SetSelected(true);
    menu->Set(listIcon, true);
    menu->OnClickOverlay();
    EXPECT_EQ(menu->FollowedIcon(), nullptr);
    Step(60);
    EXPECT_FALSE(menu->IsShown());
}

TEST_F(OrganizationPanelTest, TheRingTurnsAFullCircleWhileItShowsAndHides) {
    // Showing runs from -270 to 90, which is 360 degrees and ends on the resting angle. Hiding
    // keeps turning from 90, so halfway it stands at 90 + 180 = 270.
    EXPECT_FLOAT_EQ(menu->ShowAngle(0.0f), -270.0f);
    EXPECT_FLOAT_EQ(menu->ShowAngle(1.0f), 90.0f);
    EXPECT_FLOAT_EQ(menu->HideAngle(0.5f), 270.0f);
    EXPECT_FLOAT_EQ(menu->ShowDistance(0.0f), 20.0f);
    EXPECT_FLOAT_EQ(menu->HideDistance(0.0f), 120.0f);
    EXPECT_FLOAT_EQ(menu->HideDistance(1.0f), 20.0f);
}

TEST_F(OrganizationPanelTest, TheRingShowsTheCurrentDeck) {
    // Refresh takes no index here, unlike on the slot pages, so the deck shown is the one the
    // player has made current.
    ASSERT_EQ(Player().SetBuildingDeckIndex(4), ResultCode::Success);
    ASSERT_EQ(Player().SetBuildingSlot(4, 2, "bd_wall"), ResultCode::Success);
    menu->Refresh();
    EXPECT_EQ(menu->slots[2]->DataId(), "bd_wall");
    EXPECT_EQ(menu->slots[2]->DeckIndex(), 4);
    EXPECT_FALSE(menu->slots[0]->Data().has_value());
}

}  // namespace
