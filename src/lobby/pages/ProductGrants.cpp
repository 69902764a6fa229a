/*
 * Turns a paid product id into changes of the current player record, through a rules object that
 * can be replaced. Grant tries the fixed pass ids, then the package table, then the shop table,
 * and refuses an id that none of them can credit. What gets through goes on to a second step,
 * which credits the contents listed in the package rows of that id; a pass already owned stops
 * before it.
 */
#include "lobby/pages/ProductGrants.h"

#include "masterdata/MasterData.h"
#include "playerdata/UserData.h"

namespace {

constexpr const char* kPlace = "purchase";
constexpr const char* kDailyGiftPackage = "pkg_newfuel_a";

// Answers false for a type without a case and changes nothing then.
bool Credit(UserData& user, MasterElementType type, int amount) {
    switch (type) {
    case MasterElementType::Gold: user.ModifyGold(amount, kPlace); return true;
    case MasterElementType::Parts: user.ModifyParts(amount, kPlace); return true;
    case MasterElementType::Core: user.ModifyCore(amount, kPlace); return true;
    case MasterElementType::Life: user.ModifyLife(amount, kPlace); return true;
    default: return false;
    }
}

class BundledGrants : public IProductGrants {
public:
    ProductGrantResult Grant(const std::string& productId, bool countGiftPay) override {
        UserData* user = UserData::Data();
        if (user == nullptr) return ProductGrantResult::Refused;
        if (productId == "premium") {
            // Read before the pass is set; read after, a first purchase would pass for an owned
            // one.
            const bool owned = user->IsPremiumPass();
            user->SetPremiumPass(true);
            if (owned) return ProductGrantResult::Owned;
        } else if (productId == "reward_pass") {
            const bool owned = user->IsRewardPass();
            user->SetRewardPass(true);
            if (owned) return ProductGrantResult::Owned;
        } else if (productId == "season_pass") {
            user->UpdateSeasonPass();
            user->SeasonPass().isPremium = true;
        } else if (MasterData::FindPackage([&](const MasterPackage& row) { return row.Id() == productId; }).ByteBuffer()) {
            if (countGiftPay && productId == kDailyGiftPackage) user->SubGiftPay();
            user->WriteElementCheck(productId);
            user->OnBroughtPackage(productId);
        } else {
            const MasterShop row = MasterData::FindShop([&](const MasterShop& r) { return r.Id() == productId; });
            // A shop row credits amount and bonus as one sum, so 100 with a bonus of 20 gives 120.
            if (!row.ByteBuffer() || !Credit(*user, row.Type(), row.Amount() + row.Bonus())) {
                return ProductGrantResult::Refused;
            }
        }
        if (const auto& packages = MasterData::PackageList()) {
            for (const MasterPackage& row : *packages) {
                // Several rows may share the id, so the walk goes on after a match.
                if (row.Id() != productId || row.IsDaily()) continue;
                if (row.Type() == MasterElementType::PlayerSkin) {
                    user->AddSkin(row.ElementId().value_or(""));
                } else {
                    Credit(*user, row.Type(), row.Amount());
                }
            }
        }
        return ProductGrantResult::Granted;
    }
};

std::unique_ptr<IProductGrants>& Installed() {
    static std::unique_ptr<IProductGrants> grants = std::make_unique<BundledGrants>();
    return grants;
}

} // namespace

IProductGrants& ProductGrants::Current() {
    return *Installed();
}

void ProductGrants::Set(std::unique_ptr<IProductGrants> grants) {
    // The former rules are destroyed here, so a reference taken from Current earlier must not be
    // used afterwards.
    Installed() = grants ? std::move(grants) : std::make_unique<BundledGrants>();
}
