// The renovation chances as the lobby widgets open them.
#include <gtest/gtest.h>

#include <string>

#include "PopupFixture.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "lobby/widgets/RenovationPanel.h"
#include "playerdata/PlayerDataServices.h"
#include "popups/InformationPlayerDataUi.h"
#include "popups/RenovationInfoPopup.h"

namespace popuptest {
namespace {

class ElementPopupsTest : public PopupTest {
protected:
    void TearDown() override {
        LobbyWidgetServices::SetRenovationInfoOpener({});
        InformationBuildingPanel::SetFusionRecipeOpener({});
        PlayerDataServices::Reset();
        PopupTest::TearDown();
    }
    static std::string FirstBuilding() {
        const auto& buildings = MasterData::BuildingList();
        return buildings && !buildings->empty() ? buildings->front().Id().value_or("") : "";
    }
};

// The widgets' info button reaches the real popup once the popups are installed, and only a log line before.
TEST_F(ElementPopupsTest, TheRenovationInfoButtonOpensTheChancesOfTheElement) {
    const std::string id = FirstBuilding();
    ASSERT_FALSE(id.empty());
    LobbyWidgetServices::Get().OpenRenovationInfo(MasterElementType::Building, id);
    Step(20);
    EXPECT_EQ(ui->GetOpenedPopup<RenovationInfoPopup>(), nullptr);

    InformationPlayerDataUi::Install();
    LobbyWidgetServices::Get().OpenRenovationInfo(MasterElementType::Building, id);
    Step(20);
    RenovationInfoPopup* popup = ui->GetOpenedPopup<RenovationInfoPopup>();
    ASSERT_NE(popup, nullptr);
    const auto chances = RenovationInfoPopup::Chances(MasterElementType::Building, id);
    ASSERT_FALSE(chances.empty());
    ASSERT_GE(popup->Components().size(), chances.size());
    EXPECT_TRUE(popup->Components()[0]->GetGameObject().ActiveSelf());
    PressBack();
    Step(20);
    EXPECT_EQ(ui->GetOpenedPopup<RenovationInfoPopup>(), nullptr);
}

}  // namespace
}  // namespace popuptest
