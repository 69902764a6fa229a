// The renovation chances as the lobby widgets open them, and the picture popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PopupFixture.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "lobby/widgets/RenovationPanel.h"
#include "platform/render/Sprite.h"
#include "playerdata/PlayerDataServices.h"
#include "popups/ImagePopup.h"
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

// The bundled picture popup shows the sprite it is given (a second one replaces it), and the back key closes it.
TEST_F(ElementPopupsTest, ThePicturePopupShowsItsSpriteAndClosesOnTheBackKey) {
    auto art = std::make_shared<platform::Sprite>("Sprite/Art/story_01",
                                                  std::make_shared<platform::Texture>("Sprite/Art/story_01", 64, 32));
    ImagePopup* popup = Open<ImagePopup>([art](ImagePopup* p) { p->Set(art); });
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->image.Get(), nullptr);
    EXPECT_EQ(popup->image->GetSprite(), art);
    popup->Set(nullptr);
    EXPECT_EQ(popup->image->GetSprite(), nullptr);
    PressBack();
    Step(20);
    EXPECT_EQ(ui->GetOpenedPopup<ImagePopup>(), nullptr);
}

}  // namespace
}  // namespace popuptest
