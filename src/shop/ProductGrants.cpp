/*
 * Turns a paid product id into changes of the current player record. Grant picks one branch by id,
 * for a pass, the season pass, a package or a plain shop row, and then pays the matching package
 * rows; the returned ProductGrant tells the caller whether the order counts as delivered and what
 * to show. Grant keeps no track of orders, so a second call for a currency row credits it again,
 * and guarding against repeats is up to the caller.
 */
#include "shop/ProductGrants.h"

#include "masterdata/MasterData.h"
#include "playerdata/UserData.h"

namespace {

constexpr const char* kPlace = "purchase";
constexpr const char* kDailyGiftPackage = "pkg_newfuel_a";

bool Credit(UserData& user, MasterElementType type, int amount) {
    switch (type) {
    case MasterElementType::Gold: user.ModifyGold(amount, kPlace); return true;
    case MasterElementType::Parts: user.ModifyParts(amount, kPlace); return true;
    case MasterElementType::Core: user.ModifyCore(amount, kPlace); return true;
    case MasterElementType::Life: user.ModifyLife(amount, kPlace); return true;
    default: return false;
    }
}

bool IsPackage(const std::string& productId) {
    return MasterData::FindPackage([&](const MasterPackage& row) { return row.Id() == productId; }).ByteBuffer() != nullptr;
}

// The package's rows paid at purchase (daily rows are a membership's, paid day by day).
void GrantPackageRows(UserData& user, const std::string& productId, ProductGrant& grant) {
    const auto& packages = MasterData::PackageList();
    if (!packages) return;
    for (const MasterPackage& row : *packages) {
        if (row.Id() != productId || row.IsDaily()) continue;
        bool credited = false;
        if (row.Type() == MasterElementType::PlayerSkin) {
            user.AddSkin(row.ElementId().value_or(""));
            credited = true;
        } else {
            credited = Credit(user, row.Type(), row.Amount());
        }
        grant.packageRowGranted = grant.packageRowGranted || credited;
        // Listing starts at the first credited row and then stays on: for rows uncredited, Gold
        // 100, uncredited, the last two are listed.
        if (grant.packageRowGranted) grant.elements.emplace_back(row.Type(), row.ElementId(), row.Amount());
    }
}

class BundledGrants : public IProductGrants {
public:
    ProductGrant Grant(const std::string& productId, bool countGiftPay) override {
        ProductGrant grant;
        UserData* user = UserData::Data();
        if (user == nullptr || productId.empty()) return grant;
        if (productId == "premium" || productId == "reward_pass") {
            const bool premium = productId == "premium";
            // Read before the setter below, which would make it true in either case.
            const bool owned = premium ? user->IsPremiumPass() : user->IsRewardPass();
            if (premium) user->SetPremiumPass(true);
            else user->SetRewardPass(true);
            // Returning here skips GrantPackageRows, so rows bundled with the pass are not paid
            // twice.
            if (owned) {
                grant.outcome = ProductGrantOutcome::AlreadyOwned;
                return grant;
            }
        } else if (productId == "season_pass") {
            user->UpdateSeasonPass();
            user->SeasonPass().isPremium = true;
        } else if (IsPackage(productId)) {
            if (countGiftPay && productId == kDailyGiftPackage) user->SubGiftPay();
            user->WriteElementCheck(productId);
            user->OnBroughtPackage(productId);
        } else {
            const MasterShop row = MasterData::FindShop([&](const MasterShop& r) { return r.Id() == productId; });
            const int amount = row.ByteBuffer() ? row.Amount() + row.Bonus() : 0;
            // A row of a type Credit does not know leaves the outcome Unknown, and nothing is
            // credited. An amount of 100 with a bonus of 20 credits 120.
            if (!row.ByteBuffer() || !Credit(*user, row.Type(), amount)) return grant;
            grant.elements.emplace_back(row.Type(), amount);
        }
        GrantPackageRows(*user, productId, grant);
        // Reached even if no package row was credited, as for a package made of daily rows alone.
        grant.outcome = ProductGrantOutcome::Granted;
        return grant;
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
    // The former rules are destroyed here, so a reference from Current must not be kept across a
    // Set.
    Installed() = grants ? std::move(grants) : std::make_unique<BundledGrants>();
}
