// The shop's Premium side with 30 purchase rows (paid and ad-paid), the day's fuel offer and two running
// time sales: one once-a-second tick of everything that ticks on it. Target: under 0.2 ms; once warm a
// tick is reported against a budget of no allocation.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/FakeShell.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterFixture.h"
#include "platform/device/Clock.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Singleton.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Toggle.h"
#include "playerdata/UserData.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "shop/ShopItemComponent.h"
#include "shop/pages/PackagePanel.h"
#include "shop/pages/ShopPanel.h"
#include "shop/pages/TimeSalePanel.h"
#include "support/AllocationCounter.h"

namespace {

// Builds the shop's panels by hand over small made-up master and user data, then refreshes them as
// one tick. ShopStage's constructor loads the data, Make creates the components that look products
// up in it, and Tick refreshes what Make stored, so they must run in that order. Product ids tie
// the parts together: the same strings appear in the master text, in the user's sale list and in
// the panels.
constexpr int kRows = 30;

// A fragment without outer braces: MasterText appends it after its last table and adds the closing
// brace itself.
constexpr const char* kSettings = R"(
    UserSetting: { Level: 1 }, MobileSetting: { MaxLife: 5, MaxHyperCell: 5 }, ContentsSetting: {},
    PriceSetting: {}, BuildingCard: {}, Renovation: {}, GameStatSetting: {}, GamePlaySetting: {},
    GamePlayerSetting: {}, GameDifficultySetting: {}, GameStageSetting: {}, EndlessModeSetting: {},
    StrongholdDefenseModeSetting: {})";

// Used both for the master rows and for the components in Make, so the two sets of ids cannot
// drift apart.
std::string RowId(int i) { return "row_" + std::to_string(i); }

std::string MasterText() {
    std::string rows;
    // Rows 0, 3, 6 and so on to 27 get price 0, which makes 10 ad rows and 20 at price 6.
    for (int i = 0; i < kRows; ++i) {
        // Every third row is paid by an ad.
        rows += R"({ Id: ")" + RowId(i) + R"(", Type: Gold, Amount: 100, Bonus: 10, BonusRatio: 10, Price: )" +
                std::to_string(i % 3 == 0 ? 0 : 6) + R"(, NameKey: "shop_gold" },)";
    }
    // Each generated row ends with a comma, so these entries can follow directly and close the
    // list without a trailing one.
    rows += R"({ Id: "pkg_newfuel_a", Type: None, Price: 1 }, { Id: "pkg_newfuel_c", Type: None, Price: 3 },
               { Id: "pkg_starter", Type: None, Price: 12 }, { Id: "pkg_golden_skin", Type: None, Price: 45 })";
    return std::string("{ Level: [{ Level: 1, NextExp: 1000 }], Shop: [") + rows + R"(],
        Package: [{ Id: "pkg_starter", Type: Gold, Amount: 5000 }, { Id: "pkg_newfuel_a", Type: Life, Amount: 3 }],
        TimeSalePackage: [{ Id: "pkg_starter", PlayTime: 1, SaleTime: 86400, ResetTime: 60 },
                          { Id: "pkg_golden_skin", PlayTime: 1, SaleTime: 86400, ResetTime: 60 }], )" +
           kSettings + "}";
}

// Creates a named child under the parent and returns its new component. RectTransform::Of is
// called for its effect on the object, before T is added, and its result is not needed.
template <class T> T* Add(platform::GameObject& parent, const char* name) {
    platform::GameObject* object = platform::GameObject::Create(name, &parent.GetTransform());
    platform::RectTransform::Of(*object);
    return object->AddComponent<T>();
}

// Holds the shell and the global state the benchmark needs for as long as it lives. The engine,
// master data, user data and templates are shared by the whole process, so only one of these may
// exist at a time.
class ShopStage {
public:
    // The engine is reset before the shell is made, and the master data is in place before the
    // user data that names its products.
    ShopStage() {
        platform::Engine::Reset();
        shell_ = std::make_unique<testsupport::FakeShell>();
        MasterData::ResetForTests();
        MasterFixture::Load(MasterText());
        // Both product ids also have a TimeSalePackage row and a panel in Make. An id changed in
        // one place must be changed in all three.
        UserData::SetData(UserData::FromJsonText(
            R"({"level": 1, "timeSaleInfos": [{"productId": "pkg_starter", "time": 5}, {"productId": "pkg_golden_skin", "time": 5}]})"));
        platform::Templates::Clear();
    }
    // The shell is released by hand because a member would otherwise be destroyed only after this
    // body, when the engine and the singletons have already been reset.
    ~ShopStage() {
        UserData::SetData(nullptr);
        platform::Templates::Clear();
        MasterData::ResetForTests();
        shell_.reset();
        platform::Engine::Reset();
        platform::SingletonRegistry::ResetAll();
    }

    // Wires up the labels and toggles first and sets the product id last, so the row has all its
    // parts by the time it learns which product it shows.
    ShopItemComponent* Row(platform::GameObject& parent, const std::string& id) {
        auto* row = Add<ShopItemComponent>(parent, "Row");
        platform::GameObject& object = row->GetGameObject();
        row->textItemCount = Add<platform::Text>(object, "Count");
        row->textItemPrice = Add<platform::Text>(object, "Price");
        row->textBonus = Add<platform::Text>(object, "Bonus");
        row->textTime = Add<platform::Text>(object, "Time");
        row->toggleAvailable = Add<platform::Toggle>(object, "Available");
        row->toggleFree = Add<platform::Toggle>(object, "Free");
        row->toggleTime = Add<platform::Toggle>(object, "Cooling");
        row->toggleBonus = Add<platform::Toggle>(object, "BonusOn");
        row->SetProductId(id);
        return row;
    }
    // The nested row and the panel get the same id. Set comes last, once the labels and the row
    // are attached.
    PackagePanel* Package(platform::GameObject& parent, const char* id) {
        auto* panel = Add<PackagePanel>(parent, "Package");
        platform::GameObject& object = panel->GetGameObject();
        panel->textTitle = Add<LocalizationText>(object, "Title");
        panel->textLimitTime = Add<LocalizationText>(object, "Limit");
        panel->dayLabel = Add<LocalizationText>(object, "Day");
        panel->shopItemComponent = Row(object, id);
        panel->Set(id);
        return panel;
    }

    // Call once, before the first Tick, which follows the pointers set here without checking them.
    void Make() {
        platform::GameObject* root = platform::GameObject::Create("Shop");
        platform::RectTransform::Of(*root);
        shopPanel = root->AddComponent<ShopPanel>();
        shopPanel->toggleRewardPass = Add<ToggleUIComponent>(*root, "RewardPass");
        shopPanel->toggleMembershipA = Add<ToggleUIComponent>(*root, "Membership");
        for (int i = 0; i < kRows; ++i) {
            ShopItemComponent* row = Row(*root, RowId(i));
            shopPanel->shopItemComponents.emplace_back(row);
        }
        level = Add<LevelPackagePanel>(*root, "Level");
        level->packagePanel = Package(level->GetGameObject(), "pkg_newfuel_a");
        sales = Add<TimeSalePanel>(*root, "Sales");
        sales->toggleExist = Add<ToggleUIComponent>(sales->GetGameObject(), "Exist");
        // The order matters to the benchmark: pkg_starter lands in packageInfos[0], the entry it
        // checks before measuring.
        for (const char* id : {"pkg_starter", "pkg_golden_skin"}) {
            sales->packageInfos.push_back({id, Package(sales->GetGameObject(), id)});
        }
    }

    // What a second of the open page runs: the rows' own redraw, the panels' tick.
    void Tick() {
        for (const auto& row : shopPanel->shopItemComponents) row->Refresh();
        shopPanel->Refresh();
        level->Refresh();
        sales->Refresh();
    }

    // These stay null until Make has run. They only point at components that live on scene
    // objects, so nothing is deleted through them here.
    ShopPanel* shopPanel = nullptr;
    LevelPackagePanel* level = nullptr;
    TimeSalePanel* sales = nullptr;

private:
    std::unique_ptr<testsupport::FakeShell> shell_;
};

void BM_ShopPageTick(benchmark::State& state) {
    ShopStage stage;
    stage.Make();
    // Three uncounted ticks come first, so allocations made only on first use stay out of the
    // count.
    for (int i = 0; i < 3; ++i) stage.Tick();
    // A hidden sale panel could make the tick look cheaper than it is, so the run stops with an
    // error instead of giving a figure.
    if (!stage.sales->packageInfos[0].panel->GetGameObject().ActiveSelf()) {
        state.SkipWithError("the time sale did not show");
        return;
    }
    allocationcounter::FrameAllocations allocations;
    for (auto _ : state) allocations.Count([&] { stage.Tick(); });
    allocations.Report(state, "allocations", 0.0);
}
BENCHMARK(BM_ShopPageTick)->Unit(benchmark::kMicrosecond);

} // namespace
